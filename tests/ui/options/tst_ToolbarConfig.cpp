// The configurable toolbar and "Toolbar Properties" driven offscreen, with the settings file in a
// temporary folder.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/ui/HelpContext.h"
#include "platform/SettingsFile.h"
#include "platform/StringList.h"
#include "support/WindowTest.h"
#include "ui/help/Help.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/ToolbarConfig.h"
#include "ui/options/ToolbarControl.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

// A bar of A, B, C (B after a spacer) and D hidden at design.
struct Bar {
  QMainWindow window;
  TToolbarControl* Toolbar;
  std::vector<std::unique_ptr<QAction>> Actions;

  Bar() {
    Toolbar = new TToolbarControl("TestToolbar");
    const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogOpenButton, QStyle::SP_BrowserReload,
                                            QStyle::SP_ArrowUp, QStyle::SP_ArrowDown};
    int i = 0;
    for (const char* name : {"A", "B", "C", "D"})
      Actions.push_back(std::make_unique<QAction>(QApplication::style()->standardIcon(icons[i++]),
                                                  QString("Hint ") + name));
    Toolbar->AddButton("ABtn", Actions[0].get());
    Toolbar->AddSpacer();
    Toolbar->AddButton("BBtn", Actions[1].get());
    Toolbar->AddButton("CBtn", Actions[2].get());
    Toolbar->AddButton("DBtn", Actions[3].get(), false);
    window.setCentralWidget(new QWidget);
    Toolbar->InstallIn(&window);
    Toolbar->Loaded();
    window.resize(400, 300);
  }
  // Left (or top on a vertical bar) of each button, -1 when hidden.
  QList<int> Along() const {
    QList<int> result;
    const bool horizontal = Toolbar->Layout().Horizontal();
    for (QToolButton* b : Toolbar->Buttons())
      result << (b->isHidden() ? -1 : horizontal ? b->x() : b->y());
    return result;
  }
};

QStringList Texts(QListWidget* list) {
  QStringList result;
  for (int i = 0; i < list->count(); ++i) result << list->item(i)->text();
  return result;
}

// Drops item sourceIndex of source onto the row targetRow of target (-1: below the last row)
// through the list's own drag handlers (the offscreen platform has no drag session).
bool DragDrop(TToolbarList* source, int sourceIndex, TToolbarList* target, int targetRow) {
  source->setCurrentRow(sourceIndex);
  auto* dialog = static_cast<TToolbarConfig*>(source->window());
  QMimeData mime;
  mime.setData(TToolbarConfig::MimeType,
               QByteArray::number(reinterpret_cast<quintptr>(dialog)) + ":" +
                   QByteArray::number(source == dialog->OnToolbarList ? 0 : 1) + ":" +
                   QByteArray::number(sourceIndex));
  QPoint pos = targetRow < 0 ? QPoint(5, target->viewport()->height() - 2)
                             : target->visualItemRect(target->item(targetRow)).center();
  QDragMoveEvent move(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  target->dragMoveEvent(&move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(pos, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  target->dropEvent(&drop);
  return drop.isAccepted();
}

}  // namespace

class ToolbarConfigTest : public QObject {
  Q_OBJECT

  QTemporaryDir Home;

 private slots:
  void init() {
    qputenv("DUOVEX_HOME", Home.path().toLocal8Bit());
    QFile::remove(Home.filePath("DUOVEX16.INI"));
  }

  void designedLayoutWithoutSettings() {
    Bar bar;
    QCOMPARE(bar.Along(), (QList<int>{0, 33, 55, -1}));
    QCOMPARE(bar.Toolbar->height(), 26);
    QCOMPARE(bar.Toolbar->Buttons()[0]->y(), 2);
  }

  void storedLayoutAppliesOnLoad() {
    TSettingsFile ini;
    ini.WriteString("TestToolbar", "Align", "3");
    ini.WriteString("TestToolbar", "dbtn", "0");
    ini.WriteString("TestToolbar", "ABtn", "22");
    ini.WriteString("TestToolbar", "Missing", "44");
    Bar bar;
    QCOMPARE(bar.Along(), (QList<int>{22, -1, -1, 0}));
    QCOMPARE(bar.Toolbar->width(), 27);
    QCOMPARE(bar.Toolbar->Buttons()[3]->x(), 2);
    // A left bar sits in the left column of the window's content.
    auto* grid = qobject_cast<QGridLayout*>(bar.window.centralWidget()->layout());
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(bar.Toolbar), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QPoint(column, row), QPoint(0, 1));
  }

  void dialogShowsTheBar() {
    Bar bar;
    TToolbarConfig dialog(bar.Toolbar);
    QCOMPARE(dialog.windowTitle(), QString("Toolbar Properties"));
    QVERIFY(dialog.font().bold());
    QVERIFY(dialog.Position[1]->isChecked());
    QCOMPARE(Texts(dialog.OnToolbarList), (QStringList{"Hint A", "spacer", "Hint B", "Hint C"}));
    QCOMPARE(Texts(dialog.AvailableList), (QStringList{"spacer", "Hint D"}));
    // Items vary in height: a button item is the tallest button plus 2, a spacer the spacer
    // size plus 2, but never lower than its text (a 13-pixel row cut "spacer" in half).
    QCOMPARE(dialog.OnToolbarList->visualItemRect(dialog.OnToolbarList->item(0)).height(), 24);
    QCOMPARE(dialog.OnToolbarList->visualItemRect(dialog.OnToolbarList->item(1)).height(),
             std::max(13, dialog.OnToolbarList->fontMetrics().height() + 2));
    dialog.OnToolbarList->setCurrentRow(2);
    test::Shot(&dialog, "ToolbarConfig");
    bar.window.show();
    test::Shot(&bar.window, "ToolbarTop");
    bar.Toolbar->ApplyConfig(alLeft, {0, SpacerItem, 1, 2, 3});
    test::Shot(&bar.window, "ToolbarLeft");
  }

  void draggingBetweenAndWithinLists() {
    Bar bar;
    TToolbarConfig dialog(bar.Toolbar);
    dialog.show();
    TToolbarList* on = dialog.OnToolbarList;
    TToolbarList* available = dialog.AvailableList;
    // The available spacer is an unlimited supply.
    QVERIFY(DragDrop(available, 0, on, 0));
    QVERIFY(DragDrop(available, 0, on, 0));
    QCOMPARE(Texts(on), (QStringList{"spacer", "spacer", "Hint A", "spacer", "Hint B", "Hint C"}));
    QCOMPARE(Texts(available), (QStringList{"spacer", "Hint D"}));
    QCOMPARE(on->currentRow(), 0);
    // A button dropped onto the available spacer is refused; below it, accepted.
    QVERIFY(!DragDrop(on, 4, available, 0));
    QVERIFY(DragDrop(on, 4, available, -1));
    QCOMPARE(Texts(available), (QStringList{"spacer", "Hint D", "Hint B"}));
    QCOMPARE(available->currentRow(), 2);
    // A spacer returned to the available list just leaves the toolbar.
    QVERIFY(DragDrop(on, 0, available, 0));
    QCOMPARE(Texts(available), (QStringList{"spacer", "Hint D", "Hint B"}));
    // Within a list: onto another row moves there; the last row below the end is refused.
    QVERIFY(DragDrop(available, 1, on, 0));
    QCOMPARE(Texts(on), (QStringList{"Hint D", "spacer", "Hint A", "spacer", "Hint C"}));
    QVERIFY(DragDrop(on, 0, on, 4));
    QCOMPARE(Texts(on), (QStringList{"spacer", "Hint A", "spacer", "Hint C", "Hint D"}));
    QCOMPARE(on->currentRow(), 4);
    QVERIFY(!DragDrop(on, 4, on, -1));
    QVERIFY(!DragDrop(available, 0, available, 1));
    // Nothing reached the bar yet.
    QCOMPARE(bar.Along(), (QList<int>{0, 33, 55, -1}));
  }

  // Insert adds after the toolbar's current entry, Delete takes the current one off, Ctrl+Up and
  // Ctrl+Down move within a list; the neighbour of what left becomes current.
  void keysAddRemoveAndMove() {
    Bar bar;
    TToolbarConfig dialog(bar.Toolbar);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    TToolbarList* on = dialog.OnToolbarList;
    TToolbarList* available = dialog.AvailableList;
    on->setFocus();
    on->setCurrentRow(2);
    QTest::keyClick(on, Qt::Key_Delete);  // Hint B off
    QCOMPARE(Texts(on), (QStringList{"Hint A", "spacer", "Hint C"}));
    QCOMPARE(Texts(available), (QStringList{"spacer", "Hint D", "Hint B"}));
    QCOMPARE(on->currentRow(), 2);
    QTest::keyClick(on, Qt::Key_Up);
    QTest::keyClick(on, Qt::Key_Delete);  // a spacer just leaves
    QCOMPARE(Texts(on), (QStringList{"Hint A", "Hint C"}));
    QCOMPARE(Texts(available), (QStringList{"spacer", "Hint D", "Hint B"}));
    QTest::keyClick(on, Qt::Key_Insert);  // not from the toolbar list
    QCOMPARE(on->count(), 2);
    on->setCurrentRow(0);
    available->setFocus();
    available->setCurrentRow(1);
    QTest::keyClick(available, Qt::Key_Delete);  // not from the available list
    QCOMPARE(available->count(), 3);
    QTest::keyClick(available, Qt::Key_Insert);  // D after A, then B after D
    QTest::keyClick(available, Qt::Key_Insert);
    QCOMPARE(Texts(on), (QStringList{"Hint A", "Hint D", "Hint B", "Hint C"}));
    QCOMPARE(Texts(available), (QStringList{"spacer"}));
    QTest::keyClick(available, Qt::Key_Insert);  // the spacer supply stays
    QCOMPARE(Texts(on), (QStringList{"Hint A", "Hint D", "Hint B", "spacer", "Hint C"}));
    QCOMPARE(Texts(available), (QStringList{"spacer"}));
    on->setFocus();
    QCOMPARE(on->currentRow(), 3);
    QTest::keyClick(on, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(on, Qt::Key_Down, Qt::ControlModifier);  // already last
    QCOMPARE(Texts(on), (QStringList{"Hint A", "Hint D", "Hint B", "Hint C", "spacer"}));
    on->setCurrentRow(1);
    QTest::keyClick(on, Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(on, Qt::Key_Up, Qt::ControlModifier);  // already first
    QCOMPARE(Texts(on), (QStringList{"Hint D", "Hint A", "Hint B", "Hint C", "spacer"}));
    QCOMPARE(on->currentRow(), 0);
    QCOMPARE(bar.Along(), (QList<int>{0, 33, 55, -1}));  // nothing reached the bar yet
    QTest::keyClick(on, Qt::Key_Return);                 // OK
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(bar.Along(), (QList<int>{22, 44, 66, 0}));
  }

  void applyOkAndCancel() {
    Bar bar;
    {
      TToolbarConfig dialog(bar.Toolbar);
      dialog.show();
      QVERIFY(DragDrop(dialog.OnToolbarList, 1, dialog.AvailableList, 0));  // spacer out
      dialog.Position[2]->setChecked(true);
      dialog.ApplyBtn->click();
      QCOMPARE(bar.Along(), (QList<int>{0, 22, 44, -1}));
      QVERIFY(DragDrop(dialog.OnToolbarList, 0, dialog.AvailableList, 1));  // A out
      dialog.CancelBtn->click();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Cancel keeps what "&Apply" did: the bar and its section.
    QCOMPARE(bar.Along(), (QList<int>{0, 22, 44, -1}));
    TSettingsFile ini;
    QCOMPARE(ini.ReadInteger("TestToolbar", "Align", 0), 2);
    QCOMPARE(ini.ReadInteger("TestToolbar", "CBtn", -1), 44);
    QCOMPARE(ini.ReadString("TestToolbar", "DBtn", "none"), std::string("none"));
    {
      TToolbarConfig dialog(bar.Toolbar);
      dialog.show();
      QVERIFY(dialog.Position[2]->isChecked());
      QVERIFY(DragDrop(dialog.AvailableList, 1, dialog.OnToolbarList, 0));  // D first
      dialog.Position[4]->setChecked(true);
      dialog.OkBtn->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(bar.Along(), (QList<int>{22, 44, 66, 0}));
    QCOMPARE(bar.Toolbar->Buttons()[0]->x(), 2);
    // The next start reads the same layout back.
    Bar next;
    QCOMPARE(next.Along(), bar.Along());
    QCOMPARE(next.Toolbar->Layout().Align, int(alRight));
  }

  void resetDefaultsThroughConfigure() {
    Bar bar;
    bar.Toolbar->ApplyConfig(alLeft, {3});
    QCOMPARE(bar.Along(), (QList<int>{-1, -1, -1, 0}));
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TToolbarConfig*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(Texts(dialog->OnToolbarList), (QStringList{"Hint D"}));
      dialog->ResetBtn->click();
    });
    bar.Toolbar->Configure();
    QCOMPARE(bar.Along(), (QList<int>{0, 33, 55, -1}));
    QCOMPARE(bar.Toolbar->Layout().Align, int(alTop));
    QCOMPARE(bar.Toolbar->height(), 26);
    TStringList keys;
    TSettingsFile().ReadSection("TestToolbar", keys);
    QVERIFY(keys.Empty());
  }

  void viewerToolbarIsConfigurable() {
    test::ViewerFixture fixture;
    TSettingsFile ini;
    ini.WriteString("ViewerToolbar", "Align", "2");
    ini.WriteString("ViewerToolbar", "ReportBtn", "0");
    ini.WriteString("ViewerToolbar", "NextBtn", "60");
    TViewerForm& form = fixture.OpenTexts("a\nb\n", "a\nc\n");
    TToolbarControl* bar = form.ViewerToolbar;
    QCOMPARE(bar->objectName(), QString("ViewerToolbar"));
    QVERIFY(bar->Button("ReportBtn")->isVisible());
    QCOMPARE(bar->Button("NextBtn")->x(), 60);
    QVERIFY(bar->Button("OpenBtn")->isHidden());
    auto top = [&form](QWidget* w) { return w->mapTo(&form, QPoint()).y(); };
    QVERIFY(top(bar) > top(form.ListBox));  // at the bottom of the text area
    test::Shot(&form, "ViewerToolbarBottom");
    // "Configure Toolbar..." in the toolbar's popup opens the dialog on this bar; Reset Defaults
    // brings back the designed bar with Report hidden.
    QVERIFY(form.Actions.ToolbarPopup->actions().contains(form.Actions.ConfigureToolbarAct));
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TToolbarConfig*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(Texts(dialog->OnToolbarList),
               (QStringList{"Produce a differences report", "Next difference"}));
      dialog->ResetBtn->click();
    });
    form.Actions.ConfigureToolbarAct->trigger();
    QVERIFY(bar->Button("ReportBtn")->isHidden());
    QVERIFY(bar->Button("OpenBtn")->isVisible());
    QCOMPARE(bar->Button("OpenBtn")->x(), 0);
    QTRY_VERIFY(top(bar) < top(form.ListBox));
    test::Shot(&form, "ViewerToolbarTop");
  }

  void mainWindowToolbarAndHelp() {
    test::IsolatedHome home;
    TScriptedMessages script;
    Platform().Messages = &script;
    Platform().ProcessMessages = [] { QCoreApplication::processEvents(); };
    SetHelpFilePath(QFileInfo(DUOVEX_EXE).absolutePath() + "/DUOVEX16.HLP");
    InstallHelp();
    QTemporaryDir left, right;
    CurrentSession = TSession();
    CurrentSession.Filters.Add("*.*");
    SessionList.Clear();
    SessionList.Add("<untitled>=././*.*");
    StartMode = StartTwoFolders;
    FirstArgument = left.path().toStdString();
    SecondArgument = right.path().toStdString();
    TSettingsFile ini;
    ini.WriteString("MainToolbar", "Align", "3");
    ini.WriteString("MainToolbar", "ExitBtn", "0");
    ini.WriteString("MainToolbar", "sessionbtn", "22");
    {
      TMainForm form;
      form.show();
      QTRY_VERIFY(!form.FirstActivation);
      TToolbarControl* bar = form.MainToolbar;
      QVERIFY(bar->Button("ExitBtn")->isVisible());
      QCOMPARE(bar->Button("SessionBtn")->y(), 22);
      QVERIFY(bar->Button("RefreshBtn")->isHidden());
      QTRY_VERIFY(bar->mapTo(&form, QPoint()).x() < form.ListBox->mapTo(&form, QPoint()).x());
      test::Shot(&form, "MainToolbarLeft");
      // The View menu's "Configure Toolbar..." opens the dialog on the bar.
      QMenu* viewMenu = form.menuBar()->actions()[4]->menu();
      QAction* configure = viewMenu->actions().last();
      QCOMPARE(configure->text(), QString("Configure T&oolbar..."));
      QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TToolbarConfig*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(Texts(dialog->OnToolbarList), (QStringList{"Exit program", "Session settings"}));
        dialog->ResetBtn->click();
      });
      configure->trigger();
      QVERIFY(bar->Button("ExitBtn")->isHidden());
      QCOMPARE(bar->Button("RefreshBtn")->isHidden(), false);
      QTRY_VERIFY(bar->mapTo(&form, QPoint()).y() < form.ListBox->mapTo(&form, QPoint()).y());
      test::Shot(&form, "MainToolbarTop");

      // Help Topics shows the contents; F1 in the window its own topic.
      QMenu* helpMenu = form.menuBar()->actions().last()->menu();
      helpMenu->actions()[0]->trigger();
      QVERIFY(HelpWindow() && HelpWindow()->isVisible());
      QCOMPARE(HelpWindow()->Shown(), HelpContentsContext);
      form.activateWindow();
      QTest::keyClick(form.ListBox, Qt::Key_F1);
      QCOMPARE(HelpWindow()->Shown(), FolderWindowHelp);
    }
    UninstallHelp();
    ResetPlatform();
    QCOMPARE(int(script.Asked.size()), 0);
  }
};

DUOVEX_QTEST_MAIN(ToolbarConfigTest)
#include "tst_ToolbarConfig.moc"
