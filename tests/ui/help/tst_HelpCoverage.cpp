// The help file against the program: every help context the sources hand out has its topic, and
// every command of the folder window's and the viewer's menus is named in some topic.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "support/WindowTest.h"
#include "ui/help/HelpFile.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/MainMenus.h"
#include "ui/viewer/ViewerForm.h"

using namespace duovex;

namespace {

QString InstalledHelp() {
  return QFileInfo(DUOVEX_EXE).absolutePath() + "/DUOVEX16.HLP";
}

QString SourceFolder() {
  return QDir(DUOVEX_TEST_DATA "/../../src").canonicalPath();
}

// The help contexts written in the sources: the numbers in the statements that set or show one
// (SetHelpContext, the dialog helpers that take a context, HelpContext = ...), any number given
// to SetHelpContext, and the named
// window contexts of ui/help/Help.h. File and line of the first use of each.
QMap<int, QString> SourceContexts() {
  static const QRegularExpression call(
      "\\b(SetHelpContext|ShowHelpTopic|Check|Radio|Button|Number|Named|NewButton|folderBox)\\s*"
      "\\(|\\bHelpContext\\s*=");
  static const QRegularExpression number("\\b[1-9]\\d{4}\\b");
  static const QRegularExpression small("\\bSetHelpContext\\s*\\([^,;]+,\\s*(\\d+)\\s*\\)");
  static const QRegularExpression named("constexpr\\s+int\\s+\\w+\\s*=\\s*(\\d+)\\s*;");
  QMap<int, QString> found;
  QDirIterator it(SourceFolder(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(file.readAll());
    const QString where = QDir(SourceFolder()).relativeFilePath(path);
    auto add = [&](int context, qsizetype at) {
      if (!found.contains(context))
        found[context] = QString("%1:%2").arg(where).arg(text.left(at).count('\n') + 1);
    };
    for (auto m = call.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch c = m.next();
      const qsizetype end = text.indexOf(';', c.capturedEnd());
      const QString statement = text.mid(c.capturedStart(), end - c.capturedStart());
      for (auto n = number.globalMatch(statement); n.hasNext();)
        add(n.next().captured().toInt(), c.capturedStart());
    }
    for (auto m = small.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch c = m.next();
      add(c.captured(1).toInt(), c.capturedStart());
    }
    if (where == "ui/help/Help.h")
      for (auto m = named.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch c = m.next();
        add(c.captured(1).toInt(), c.capturedStart());
      }
  }
  return found;
}

// A menu caption as the help quotes it: no "&", no trailing "...", no run-time suffix such as
// the cutoff's " (12/21/26 ...)", and the arrows set off by one blank.
QString Caption(const QAction* action) {
  QString text = action->text();
  text.remove('&');
  static const QRegularExpression suffix("\\s*\\(.*\\)$");
  text.remove(suffix);
  if (text.endsWith("...")) text.chop(3);
  static const QRegularExpression rightArrow("\\s*-->");
  static const QRegularExpression leftArrow("<--\\s*");
  text.replace(rightArrow, " -->").replace(leftArrow, "<-- ");
  return text.simplified();
}

// The captions of a menu's commands; a submenu's own caption but not its entries, which the user
// configures (Open With). Time-zone hours carry their offset as data and are left out.
void AddCaptions(const QMenu* menu, const QString& where, QMap<QString, QString>& captions) {
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator() || action->data().isValid()) continue;
    captions.insert(Caption(action), where);
  }
}

}  // namespace

class HelpCoverageTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

 private slots:
  void init() { SetUpHome(); }
  void cleanup() {
    Form.reset();
    ResetPlatform();
    ResetWindowTestState();
  }

  void everyContextInTheSourcesHasATopic() {
    THelpFile help;
    QVERIFY(help.Load(InstalledHelp()));
    const QMap<int, QString> contexts = SourceContexts();
    // The scan must see the dialogs' tables, or it proves nothing.
    for (int known : {1, 3, 10104, 20101, 30512, 41001, 50204, 60001, 70001})
      QVERIFY2(contexts.contains(known), qPrintable(QString::number(known)));
    for (auto it = contexts.begin(); it != contexts.end(); ++it) {
      const THelpTopic* topic = help.Find(it.key());
      QVERIFY2(topic && !topic->Text.isEmpty(),
               qPrintable(QString("no topic for %1 (%2)").arg(it.key()).arg(it.value())));
      QCOMPARE(topic->Context / 100, it.key() / 100);
    }
  }

  void everyMenuCommandIsNamedInTheHelp() {
    THelpFile help;
    QVERIFY(help.Load(InstalledHelp()));
    QString all;
    for (const THelpTopic& topic : help.Topics) all += topic.Title + '\n' + topic.Text + '\n';
    all = all.simplified();

    QMap<QString, QString> captions;
    Form = std::make_unique<TMainForm>();
    for (const QAction* bar : Form->menuBar()->actions())
      AddCaptions(bar->menu(), "folder window " + Caption(bar), captions);
    AddCaptions(Form->Menus->FunctionsPopup, "folder window popup", captions);
    AddCaptions(Form->Menus->TimeZonePopup, "time zone popup", captions);
    captions.insert("Cancel Link", "link popup");
    TViewerForm viewer;
    for (const QAction* bar : viewer.MainMenu->actions())
      AddCaptions(bar->menu(), "viewer " + Caption(bar), captions);
    AddCaptions(viewer.Actions.FunctionsPopup, "viewer popup", captions);
    QVERIFY(captions.size() > 60);
    QVERIFY(captions.contains("Synchronize Right -->") && captions.contains("Select Newer"));
    QVERIFY(captions.contains("Set Cutoff") && captions.contains("Differences Report"));

    QStringList missing;
    for (auto it = captions.begin(); it != captions.end(); ++it)
      if (!all.contains(it.key())) missing << QString("\"%1\" (%2)").arg(it.key(), it.value());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
  }

  // Words the help must say as the program behaves, and old wording it must no longer use.
  void theHelpSaysWhatTheControlsDo() {
    THelpFile help;
    QVERIFY(help.Load(InstalledHelp()));
    const QString fnd = help.Find(50101)->Text;
    QVERIFY(fnd.contains("\"Select Lines\""));
    QVERIFY(help.Find(50100)->Text.contains("\"Crosshatch\" is shown dimmed"));
    for (const THelpTopic& topic : help.Topics)
      QVERIFY2(!topic.Text.contains("Normal Selection"), qPrintable(topic.Title));
    QVERIFY(help.Find(6)->Text.contains("Thumbnail=1"));
    QVERIFY(help.Find(4)->Title == "Getting started");
  }

  void indexIsSortedAndSearchable() {
    THelpWindow window;
    QVERIFY(window.Open(InstalledHelp()));
    const QStringList titles = window.ShownTitles();
    QCOMPARE(titles.size(), int(window.File.Topics.size()));
    for (int i = 1; i < titles.size(); ++i)
      QVERIFY2(titles[i - 1].compare(titles[i], Qt::CaseInsensitive) <= 0, qPrintable(titles[i]));

    struct Case {
      const char* typed;
      const char* shown;   // a title kept
      const char* hidden;  // a title filtered out, or null
    } cases[] = {
        {"backups", "Backups", "Go To Line"},                      // a title
        {"  BACKUPS ", "Backups", "Go To Line"},                   // case and blanks ignored
        {"Thumbnail=1", "The settings file", "Backups"},           // a topic's text
        {"exit status", "Headless modes and exit codes", "Find"},  // every word must occur
        {"", "Backups", nullptr},                                  // all again
    };
    for (const Case& c : cases) {
      window.Search->setText(c.typed);
      const QStringList shown = window.ShownTitles();
      QVERIFY2(shown.contains(c.shown), c.typed);
      if (c.hidden) QVERIFY2(!shown.contains(c.hidden), c.typed);
    }
    QCOMPARE(window.ShownTitles().size(), titles.size());
    window.Search->setText("line #");
    QTest::keyClick(window.Search, Qt::Key_Return);
    QCOMPARE(window.Shown(), 70008);
    window.Search->setText("no such words anywhere");
    QVERIFY(window.ShownTitles().isEmpty());
    QTest::keyClick(window.Search, Qt::Key_Return);  // nothing found: the topic stays
    QCOMPARE(window.Shown(), 70008);
  }
};

DUOVEX_QTEST_MAIN(HelpCoverageTest)
#include "tst_HelpCoverage.moc"
