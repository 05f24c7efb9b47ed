// The help file, its topics by context number, the help window and F1, offscreen.
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include "core/ui/HelpContext.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/WindowTest.h"
#include "ui/help/Help.h"
#include "ui/help/HelpFile.h"
#include "ui/help/HelpWindow.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

// The help file as the build installs it beside the program.
QString InstalledHelp() {
  return QFileInfo(DUOVEX_EXE).absolutePath() + "/DUOVEX16.HLP";
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  void parsingAndLookup() {
    THelpFile file;
    file.Parse(
        "preamble ignored\r\n"
        "@1 Contents\r\n"
        "; a comment\r\n"
        "\r\n"
        "First line\r\n"
        "second line.\r\n"
        "\r\n"
        "@20100  General page \n"
        "- one [[20101]]\n"
        "- two [[999]]\n"
        "after <b>\n"
        "@20101 Control\n"
        "@20101 Duplicate\n"
        "text\n");
    QCOMPARE(int(file.Topics.size()), 4);
    QCOMPARE(file.Contents()->Title, QString("Contents"));
    QCOMPARE(file.Topics[0].Text, QString("First line\nsecond line."));
    QCOMPARE(file.Topics[1].Title, QString("General page"));
    struct Case {
      int context;
      int found;  // 0: none
    } cases[] = {{20101, 20101}, {20105, 20100}, {20100, 20100}, {20201, 0}, {1, 1}, {7, 0}};
    for (const Case& c : cases) {
      const THelpTopic* topic = file.Find(c.context);
      QCOMPARE(topic ? topic->Context : 0, c.found);
    }
    QCOMPARE(file.Find(20101)->Title, QString("Control"));  // the first of a number wins
    const QString html = file.Html(file.Topics[1]);
    QVERIFY(html.contains("<li>one <a href=\"topic:20101\">Control</a></li>"));
    QVERIFY(html.contains("<li>two topic 999</li></ul><p>after &lt;b&gt;</p>"));
  }

  void installedFileCoversEveryContext() {
    THelpFile file;
    QVERIFY2(file.Load(InstalledHelp()), qPrintable(InstalledHelp()));
    QCOMPARE(file.Contents()->Context, 1);
    QList<int> contexts{3,     10101, 10102, 10103, 10104, 10105, 10109, 10110, 10111, 10115, 10116,
                        10117, 10118, 31001, 40201, 40301, 40501, 41001, 45001, 60001, 70001};
    // Every control of the options and rules dialogs' pages.
    for (int page : {201, 202, 203, 204, 205, 206, 301, 302, 303, 304, 305, 501, 502})
      for (int control = 1; control <= 99; ++control) contexts << page * 100 + control;
    for (int context : contexts) {
      const THelpTopic* topic = file.Find(context);
      QVERIFY2(topic && !topic->Text.isEmpty(), qPrintable(QString::number(context)));
      QCOMPARE(topic->Context / 100, context / 100);
    }
    // Every link leads to a topic of its own.
    static const QRegularExpression link("\\[\\[(\\d+)\\]\\]");
    for (const THelpTopic& topic : file.Topics)
      for (auto it = link.globalMatch(topic.Text); it.hasNext();) {
        const int target = it.next().captured(1).toInt();
        QVERIFY2(file.Find(target) && file.Find(target)->Context == target,
                 qPrintable(QString("%1 -> %2").arg(topic.Context).arg(target)));
      }
  }

  void windowShowsTopicsAndFollowsLinks() {
    THelpWindow window;
    QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));  // closing the main window ends the run
    QVERIFY(window.Open(InstalledHelp()));
    QVERIFY(window.ShowTopic(10109));
    QVERIFY(window.Text->toPlainText().startsWith("Filters"));
    QCOMPARE(window.Index->currentItem()->text(), QString("Filters"));
    QVERIFY(!window.ShowTopic(12345));  // no topic: the contents, with a note
    QCOMPARE(window.Shown(), 1);
    QVERIFY(window.Note->text().contains("12345"));
    emit window.Text->anchorClicked(QUrl("topic:45001"));
    QCOMPARE(window.Shown(), 45001);
    window.BackBtn->click();
    QCOMPARE(window.Shown(), 1);
    window.BackBtn->click();
    QCOMPARE(window.Shown(), 10109);
    QVERIFY(!window.BackBtn->isEnabled());
    window.ShowTopic(45001);
    test::Shot(&window, "HelpWindow");
    window.ShowContents();
    test::Shot(&window, "HelpContents");
  }

  void f1ShowsTheTopicOfTheFocusedControl() {
    SetHelpFilePath(InstalledHelp());
    InstallHelp();
    QDialog dialog;
    SetHelpContext(&dialog, 3);
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QGroupBox("Left", &dialog);
    SetHelpContext(group, 10104);
    auto* inner = new QLineEdit(group);
    (new QVBoxLayout(group))->addWidget(inner);
    auto* plain = new QLineEdit(&dialog);
    layout->addWidget(group);
    layout->addWidget(plain);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    struct Case {
      QWidget* focus;
      int shown;
    } cases[] = {{inner, 10104}, {plain, 3}};
    for (const Case& c : cases) {
      c.focus->setFocus();
      QTest::keyClick(c.focus, Qt::Key_F1);
      QVERIFY(HelpWindow() && HelpWindow()->isVisible());
      QCOMPARE(HelpWindow()->Shown(), c.shown);
      // Over a modal dialog the help is modal itself, or it could take no input.
      QCOMPARE(HelpWindow()->windowModality(), Qt::ApplicationModal);
    }
    // Dialogs that ask for the help of their focus reach the same window.
    HelpHandler(41001);
    QCOMPARE(HelpWindow()->Shown(), 41001);
    UninstallHelp();
    QVERIFY(!HelpHandler);
  }

  // The viewer runs as a modal dialog; help opened over it must leave it taking input. Keys are
  // sent through the window system, where a modal window blocks the others.
  void helpOverTheViewerIsModeless() {
    SetHelpFilePath(InstalledHelp());
    InstallHelp();
    test::ViewerFixture f;
    TViewerForm& viewer = f.OpenTexts(test::Numbered(10), test::Numbered(10));
    viewer.hide();
    viewer.setWindowModality(Qt::ApplicationModal);  // as exec() shows it
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.Display.GoToItem(2, true);
    viewer.ListBox->setFocus();
    QTest::keyClick(viewer.windowHandle(), Qt::Key_F1);
    QVERIFY(HelpWindow() && HelpWindow()->isVisible());
    QCOMPARE(HelpWindow()->Shown(), ViewerWindowHelp);
    QTest::keyClick(viewer.windowHandle(), Qt::Key_Right);
    QCOMPARE(viewer.Layout.CurrentSide(), sdRight);
    QCOMPARE(HelpWindow()->windowModality(), Qt::NonModal);
    // The help takes input as well.
    HelpWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(HelpWindow()));
    HelpWindow()->Search->setFocus();
    for (char c : {'z', 'q'}) QTest::keyClick(HelpWindow()->windowHandle(), c);
    QCOMPARE(HelpWindow()->Search->text(), QString("zq"));
    // A dialog over the viewer still gets a modal help.
    QDialog dialog(&viewer);
    SetHelpContext(&dialog, 41001);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
    QCOMPARE(HelpWindow()->Shown(), 41001);
    QCOMPARE(HelpWindow()->windowModality(), Qt::ApplicationModal);
    UninstallHelp();
  }

  void missingFileIsReported() {
    TScriptedMessages script;
    Platform().Messages = &script;
    SetHelpFilePath("/nonexistent/DUOVEX16.HLP");
    QVERIFY(!ShowHelpContents());
    QVERIFY(!ShowHelpTopic(3));
    ResetPlatform();
    QCOMPARE(int(script.Asked.size()), 2);
    QCOMPARE(script.Asked[0].Kind, mkError);
    QVERIFY(QString::fromStdString(script.LastText()).contains("/nonexistent/DUOVEX16.HLP"));
    SetHelpFilePath({});
    QCOMPARE(HelpFilePath(),
             QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + "/DUOVEX16.HLP");
    UninstallHelp();
  }
};

DUOVEX_QTEST_MAIN(HelpTest)
#include "tst_Help.moc"
