// The folder window's commands that open other windows: Session Settings, the quick compare of
// the selection with its report window, and the Open With entries with their pending row. The
// real dialogs run; a polling timer acts on them from inside their own event loops.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/ui/PickDirs.h"
#include "folders/Entry.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SettingsFile.h"
#include "report/ui/ReportForm.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/MainMenus.h"

using namespace duovex;
using test::LocalTime;
using test::TempTree;

namespace {

const std::time_t Early = LocalTime(2020, 1, 1, 10, 0, 0);

// diff.txt has the same size and time on both sides, so only its contents tell it apart.
std::vector<test::TreeEntry> LeftEntries() {
  return {{"same.txt", "same", Early},
          {"diff.txt", "abc", Early},
          {"leftonly.txt", "l", Early},
          {"dir/", "", 0},
          {"dir/inner.txt", "x", Early}};
}
std::vector<test::TreeEntry> RightEntries() {
  return {{"same.txt", "same", Early},
          {"diff.txt", "abd", Early},
          {"dir/", "", 0},
          {"dir/inner.txt", "x", Early}};
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs act once condition holds, polled from whatever event loop is running then (a modal
// dialog's included). Gives up after five seconds.
void When(std::function<bool()> condition, std::function<void()> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, condition, act] {
    if (!condition() && ++*tries < 500) return;
    timer->stop();
    timer->deleteLater();
    if (*tries < 500) act();
  });
  timer->start();
}

// Acts on the Session Settings dialog once it is open; a dialog act leaves open is cancelled, so
// a failing check cannot hang the test.
void WhenSessionSettings(std::function<void(TPickDirs&)> act) {
  When([] { return qobject_cast<TPickDirs*>(QApplication::activeModalWidget()) != nullptr; },
       [act] {
         auto* dialog = qobject_cast<TPickDirs*>(QApplication::activeModalWidget());
         act(*dialog);
         if (dialog->isVisible()) dialog->reject();
       });
}

void Choose(TPickDirs& dialog, const QString& session) {
  int index = dialog.SessionChoices->findText(session);
  QVERIFY(index >= 0);
  dialog.SessionChoices->setCurrentIndex(index);
  emit dialog.SessionChoices->activated(index);
}

QAction* ActionNamed(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

QStringList RecentSessions(const TMainForm& form) {
  QStringList recent;
  bool after = false;
  for (QAction* a : form.Menus->FileMenu->actions()) {
    if (after && !a->isSeparator()) recent << a->text();
    if (a == form.Menus->ExitItem) after = true;
  }
  return recent;
}

}  // namespace

class MainFormToolsTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

  void Show() {
    Form = std::make_unique<TMainForm>();
    Form->show();
  }
  void OpenTwoFolders() { Open(Left->Root(), Right->Root()); }
  // A saved session "Work" on the fixture folders: matching files shown, all folders opened.
  void AddWorkSession() {
    TSession work;
    work.Name = "Work";
    work.LeftBaseFolder = Left->Root();
    work.RightBaseFolder = Right->Root();
    work.Filters.Add("*.*");
    work.Flags = 0x201;
    SessionList.Lines.insert(SessionList.Lines.begin(), "Work=" + work.SessionString());
  }

 private slots:
  void init() {
    SetUpHome();
    StartUp({});
    SetUpTrees(LeftEntries(), RightEntries());
  }
  void cleanup() {
    Form.reset();
    QCOMPARE(Script.Unexpected, 0);
    ResetWindowTestState();
  }

  void sessionSettingsOkLoadsTheChosenSession() {
    AddWorkSession();
    OpenTwoFolders();
    QCOMPARE(IndexOf("inner.txt"), -1);
    WhenSessionSettings([](TPickDirs& d) {
      Choose(d, "Work");
      d.OkBtn->click();
    });
    ActionNamed(Form->Menus->FileMenu, "&Session Settings...")->trigger();
    QCOMPARE(Form->windowTitle(), QString::fromUtf8("Work — Duovex"));
    // The session's display filter (matching files) and its open-all flag took effect.
    QVERIFY(Form->Menus->FilterItems[2]->isChecked());
    QVERIFY(IndexOf("inner.txt") >= 0);
    QVERIFY(IndexOf("diff.txt") >= 0);  // same size and time: matching, as far as folders tell
    QCOMPARE(IndexOf("leftonly.txt"), -1);
    QCOMPARE(RecentSessions(*Form), QStringList({"&1 Work"}));
    QCOMPARE(SessionList.Name(0), std::string("Work"));
  }

  // Cancel leaves the comparison alone, but a session saved in the dialog meanwhile still reaches
  // the recent-sessions menu.
  void sessionSettingsCancelKeepsTheComparison() {
    OpenTwoFolders();
    int rows = List().Count();
    QString caption = Form->windowTitle();
    Script.AnswerWithText(mrOk, "Mine");
    WhenSessionSettings([](TPickDirs& d) {
      d.SaveAsBtn->click();
      d.CancelBtn->click();
    });
    ActionNamed(Form->Menus->FileMenu, "&Session Settings...")->trigger();
    QCOMPARE(Form->windowTitle(), caption);
    QCOMPARE(List().Count(), rows);
    QCOMPARE(CurrentSession.Name, std::string("<untitled>"));
    QCOMPARE(RecentSessions(*Form), QStringList({"&1 Mine"}));
  }

  void autoPickOpensSessionSettingsOverTheShownWindow() {
    AddWorkSession();
    StartMode = StartNone;
    bool windowShown = false;
    int rowsBefore = -1;
    WhenSessionSettings([&](TPickDirs& d) {
      windowShown = Form->isVisible() && !Form->FirstActivation;
      rowsBefore = List().Count();
      Choose(d, "Work");
      d.OkBtn->click();
    });
    Show();
    QTRY_COMPARE(Form->windowTitle(), QString::fromUtf8("Work — Duovex"));
    QVERIFY(windowShown);
    QCOMPARE(rowsBefore, 0);
    QVERIFY(IndexOf("same.txt") >= 0);
  }

  void quickCompareReportsTheSelection() {
    OpenTwoFolders();
    QCOMPARE(Row("diff.txt").Status, uint8_t(0));
    Form->Commands->SelectAllClick();
    QString status;
    std::vector<std::string> lines;
    bool windowDisabled = false;
    TReportForm& report = ReportForm();
    When([&] { return report.isVisible() && report.CancelBtn->text() == "Close"; },
         [&] {
           status = report.Status->text();
           lines = report.Lines();
           windowDisabled = !Form->isEnabled();
           report.CancelBtn->click();
         });
    Form->Menus->QuickCompareItem->trigger();
    QVERIFY(!report.isVisible());
    QVERIFY(Form->isEnabled());
    QVERIFY(windowDisabled);
    QCOMPARE(status, QString("File mismatch(es)"));
    auto has = [&](const std::string& text) {
      return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    // same.txt, diff.txt and dir/inner.txt (the collapsed folder is walked).
    QVERIFY(has("Total of 3 files compared"));
    QVERIFY(has("2 matching files found"));
    QVERIFY(has("Mismatched Files:"));
    QVERIFY(has("   diff.txt"));
    QVERIFY(has("Missing Files/Folders:"));
    QCOMPARE(Row("diff.txt").Status, uint8_t(2));
  }

  void openWithListsSendToAndMakesThePendingRow() {
    std::string copied = Home->path().toStdString() + "/launched.txt";
    {
      TSettingsFile ini;
      ini.WriteString("Send To", "Copy", "cp %f " + copied);
      ini.WriteString("Send To", "Nothing", "true");
    }
    StartUp({});
    OpenTwoFolders();
    Click("dir");
    QVERIFY(!Form->Menus->OpenWithItem->isVisible());
    Click("diff.txt", Qt::NoModifier, 2);
    QVERIFY(Form->Menus->OpenWithItem->isVisible());
    QMenu* menu = Form->Menus->OpenWithItem->menu();
    QVERIFY(menu);
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    QCOMPARE(items, QStringList({"Copy", "Nothing", "Internal Text Viewer"}));
    QVERIFY(Form->Menus->PopupOpenWith->menu());
    QCOMPARE(Form->Menus->PopupOpenWith->menu()->actions().size(), 3);

    // The right side is active: its file goes first.
    ActionNamed(menu, "Copy")->trigger();
    QVERIFY(Form->PendingRow.Pending());
    QTRY_COMPARE(FileText(copied), std::string("abd"));

    // The external program changed the file; the row is re-read once the program is active again.
    Right->Write("diff.txt", "abd and more");
    QCOMPARE(Row("diff.txt").Status, uint8_t(0));
    QEvent activate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activate);
    QCOMPARE(Row("diff.txt").Status, uint8_t(2));
    QVERIFY(!Form->PendingRow.Pending());
  }

  // A plugin that cannot be loaded is reported in a box, from the menu and from a double-click.
  void missingPluginIsReported() {
    TSettingsFile().WriteString("Plugins", "absent", "txt");
    StartUp({});
    OpenTwoFolders();
    Click("same.txt");
    QCOMPARE(Form->Menus->OpenWithItem->text(), QString("Open &With absent"));
    Script.Answer(mrOk);
    Form->Menus->OpenWithItem->trigger();
    QCOMPARE(Script.LastText(), std::string("Plugin absent not found"));
    QCOMPARE(Script.Asked.back().Kind, mkError);
    Script.Answer(mrOk);
    QTest::mouseDClick(Form->ListBox->viewport(), Qt::LeftButton, Qt::NoModifier,
                       Form->ListBox->ItemRect(IndexOf("same.txt")).center());
    QCOMPARE(Script.Asked.size(), size_t(2));
    QCOMPARE(Script.LastText(), std::string("Plugin absent not found"));
    QVERIFY(!Form->PendingRow.Pending());
  }
};

DUOVEX_QTEST_MAIN(MainFormToolsTest)
#include "tst_MainFormTools.moc"
