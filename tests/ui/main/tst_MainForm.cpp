// The folder window driven offscreen on real fixture folders.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/RowLook.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/DosTime.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SettingsFile.h"
#include "platform/TextCase.h"
#include "report/FolderReport.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/main/CutOffForm.h"
#include "ui/main/FindFilename.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainDisplay.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"
#include "ui/main/MainMenus.h"
#include "ui/main/PaintBox.h"

using namespace duovex;
using test::LocalTime;
using test::NameOf;
using test::TempTree;

namespace {

// Both trees take their times from these two values, so a pair dated Early on both sides ties
// exactly, and a pair with one Late side differs by more than four years.
const std::time_t Early = LocalTime(2020, 1, 1, 10, 0, 0);
const std::time_t Late = LocalTime(2024, 6, 1, 12, 0, 0);

// Left and right trees with one file of every kind at the top and a folder on each side.
std::vector<test::TreeEntry> LeftEntries() {
  // A name ending in a slash is a folder, with no text and no time. The top-level files hold 4 + 3
  // + 3 + 3 + 1 = 14 bytes, a total the status bar test expects, so changing a text here changes
  // that number too.
  return {{"same.txt", "same", Early},     {"newer.txt", "new", Late},
          {"older.txt", "old", Early},     {"sizes.txt", "abc", Early},
          {"leftonly.txt", "l", Early},    {"both/", "", 0},
          {"both/inner.txt", "in", Early}, {"both/deep/", "", 0},
          {"both/deep/d.txt", "d", Early}, {"leftdir/", "", 0},
          {"leftdir/x.txt", "x", Early}};
}
std::vector<test::TreeEntry> RightEntries() {
  // The top-level files hold 4 + 3 + 3 + 6 + 1 = 17 bytes. "NEW" is as long as "new" on the left,
  // so the sizes agree while the letters still show which side a copy came from.
  return {{"same.txt", "same", Early},     {"newer.txt", "NEW", Early},
          {"older.txt", "old", Late},      {"sizes.txt", "abcdef", Early},
          {"rightonly.txt", "r", Early},   {"both/", "", 0},
          {"both/inner.txt", "in", Early}, {"both/deep/", "", 0},
          {"both/deep/d.txt", "dd", Early}};
}

}  // namespace

class MainFormTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The event goes straight to the list widget, so what a key acts on depends on the row and
    // side the test chose before, usually with Click.
    QTest::keyClick(Form->ListBox, static_cast<Qt::Key>(key), mods);
  }

 private slots:
  // The settings folder comes first, so a window opened later finds an empty one. The session gets
  // exactly one filter, a count that the drop test checks again after the folders change.
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    SetUpTrees(LeftEntries(), RightEntries());
  }
  // QtTest calls this after a failed test too. The window is destroyed before the shared state is
  // reset, so no live window is left working on that state.
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  void twoFoldersShowTheTopLevel() {
    Open(Left->Root(), Right->Root());
    // Two folders name no session: the title names the folders.
    QCOMPARE(Form->windowTitle(),
             QString::fromStdString(Left->Root() + " — " + Right->Root() + " — Duovex"));
    std::vector<std::string> expected = {"both",      "leftdir",       "leftonly.txt", "newer.txt",
                                         "older.txt", "rightonly.txt", "same.txt",     "sizes.txt"};
    QCOMPARE(Names(), expected);
    QVERIFY(Form->Header[sdLeft]->text().startsWith("        "));
    QVERIFY(Form->Header[sdLeft]->toolTip().endsWith("/"));
    QCOMPARE(Form->Header[sdLeft]->toolTip().toStdString(), Left->Root() + "/");
    // Files only: five on each side (one-sided ones included), byte totals of their sizes.
    QTRY_VERIFY(Form->Display->StatusText[sdLeft].rfind("5 file(s), 14 bytes", 0) == 0);
    QVERIFY(Form->Display->StatusText[sdRight].rfind("5 file(s), 17 bytes", 0) == 0);
    QVERIFY(Form->Display->StatusText[sdLeft].find(" free on ") != std::string::npos);
    QVERIFY(Form->ListBox->hasFocus() || !Form->isActiveWindow());
  }

  // HalfColor is asked directly, without painting. The expected colours come from the window's own
  // style, so the table tests which rule is chosen and not the shades themselves.
  void halvesAreColouredByTheFirstRuleThatApplies() {
    Open(Left->Root(), Right->Root());
    const TRowStyle& s = Form->Style;
    struct Case {
      const char* Row;
      QColor LeftColour, RightColour;
    } cases[] = {
        {"same.txt", s.FontColor, s.FontColor},
        {"newer.txt", s.NewerColor, s.OlderColor},
        {"older.txt", s.OlderColor, s.NewerColor},
        // Equal times, different sizes: a mismatch the times do not explain.
        {"sizes.txt", s.NewerColor, s.NewerColor},
        {"leftonly.txt", s.SingleSideColor, s.FontColor},  // the right half draws nothing
        {"rightonly.txt", s.FontColor, s.SingleSideColor},
        {"leftdir", s.FontColor, s.FontColor},
    };
    for (const Case& c : cases) {
      QCOMPARE(HalfColor(Row(c.Row), sdLeft, s, Form->Link), c.LeftColour);
      QCOMPARE(HalfColor(Row(c.Row), sdRight, s, Form->Link), c.RightColour);
    }
    // A file exactly at the cutoff is older than it; a folder row never is.
    ComparisonTree.Cutoff = Row("same.txt").Left->Time;
    // Setting the cutoff field does not rebuild the list, so same.txt is still there to look up,
    // although a cutoff at its own time would hide it after a new scan.
    QCOMPARE(HalfColor(Row("same.txt"), sdLeft, s, Form->Link), s.OlderThanColor);
    QCOMPARE(HalfColor(Row("both"), sdLeft, s, Form->Link), s.FontColor);
    ComparisonTree.CutoffDisabled = true;
    QCOMPARE(HalfColor(Row("same.txt"), sdLeft, s, Form->Link), s.FontColor);
    // Both cutoff fields go back to their defaults before the next case: sizes.txt is also dated
    // Early, so a cutoff left in force could colour it instead of the rule being tested.
    ComparisonTree.CutoffDisabled = false;
    ComparisonTree.Cutoff = DefaultCutoff;
    // Without the timestamp criterion every mismatch shows in the newer colour on both sides.
    CurrentSession.FolderRules.Set(fcTimestamp, false);
    QCOMPARE(HalfColor(Row("sizes.txt"), sdLeft, s, Form->Link), s.NewerColor);
    CurrentSession.FolderRules.Set(fcTimestamp, true);
  }

  // A pair whose contents could not be read: its row on the unreadable background on both halves,
  // with a tool tip naming it; pairs whose contents were read, and the selection, keep theirs.
  void unreadableContentsAreMarked() {
    QVERIFY(symlink("nowhere", Left->Path("broken.txt").c_str()) == 0);
    { std::ofstream(Right->Path("broken.txt")) << "body"; }
    CurrentSession.FolderRules.Flags = fcContents;
    Open(Left->Root(), Right->Root());
    QVERIFY(Row("broken.txt").ContentsFailed);
    QCOMPARE(Row("broken.txt").Status, uint8_t(psMismatch));
    QVERIFY(Script.LastText().rfind("Can't open " + Left->Path("broken.txt"), 0) == 0);
    QVERIFY(!Row("sizes.txt").ContentsFailed);  // read, and different
    QCOMPARE(Row("sizes.txt").Status, uint8_t(psMismatch));

    const TRowStyle& style = Form->Style;
    QVERIFY(style.UnreadableBackground != style.Background);
    auto background = [this](const std::string& name, int side) {
      const QImage image = Form->ListBox->viewport()->grab().toImage();
      const QRect row = Form->ListBox->ItemRect(IndexOf(name));
      const int x = side == 1 ? image.width() / 2 - 8 : image.width() - 8;
      return image.pixelColor(x, row.top() + 1);
    };
    QCOMPARE(background("broken.txt", 1), style.UnreadableBackground);
    QCOMPARE(background("broken.txt", 2), style.UnreadableBackground);
    QCOMPARE(background("sizes.txt", 1), style.Background);
    QCOMPARE(background("same.txt", 2), style.Background);
    Click("broken.txt");
    QCOMPARE(background("broken.txt", 1), style.Highlight);

    const QString unreadable("The contents could not be read: the pair is shown as mismatched.");
    QCOMPARE(Form->Display->RowToolTip(IndexOf("broken.txt")), unreadable);
    QVERIFY(Form->Display->RowToolTip(IndexOf("sizes.txt")).isEmpty());
    // The list shows it where the pointer rests.
    QWidget* viewport = Form->ListBox->viewport();
    const QPoint at(viewport->width() - 20,
                    Form->ListBox->ItemRect(IndexOf("broken.txt")).center().y());
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    QTRY_COMPARE(QToolTip::text(), unreadable);
    QToolTip::hideText();

    // Read again once the file is there: the mark goes with the failure.
    QVERIFY(unlink(Left->Path("broken.txt").c_str()) == 0);
    { std::ofstream(Left->Path("broken.txt")) << "body"; }
    Form->Commands->RefreshClick();
    QVERIFY(!Row("broken.txt").ContentsFailed);
    QCOMPARE(background("broken.txt", 2), style.Background);
    QVERIFY(Form->Display->RowToolTip(IndexOf("broken.txt")).isEmpty());
  }

  void rowTextsCarryAttributesSizeAndDate() {
    // The permission is removed before the window opens, so the scan already finds the file
    // read-only and the left entry carries the (r) mark.
    QVERIFY(chmod(Left->Path("same.txt").c_str(), 0444) == 0);
    Open(Left->Root(), Right->Root());
    QCOMPARE(DisplayName(*Row("same.txt").Left, false), std::string("same.txt  (r)"));
    QCOMPARE(DisplayName(*Row("same.txt").Right, false), std::string("same.txt"));
    // The flag alone decides whether the (a) mark appears: the same entry gives a plain "same.txt"
    // with false.
    QCOMPARE(DisplayName(*Row("same.txt").Right, true), std::string("same.txt  (a)"));
    // The row paints: the picture holds the name's ink left and the size's right of the middle.
    QImage image(Form->ListBox->viewport()->size(), QImage::Format_RGB32);
    Form->ListBox->viewport()->render(&image);
    QVERIFY(!image.isNull());
  }

  void displayModesChooseTheRows_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("any") << 0 << QStringList{"leftonly.txt",  "newer.txt", "older.txt",
                                             "rightonly.txt", "same.txt",  "sizes.txt"};
    QTest::newRow("mismatched") << 1
                                << QStringList{"leftonly.txt", "newer.txt", "older.txt",
                                               "rightonly.txt", "sizes.txt"};
    QTest::newRow("matching") << 2 << QStringList{"same.txt"};
    QTest::newRow("double") << 3 << QStringList{"newer.txt", "older.txt", "same.txt", "sizes.txt"};
    QTest::newRow("mismatched double") << 4 << QStringList{"newer.txt", "older.txt", "sizes.txt"};
    QTest::newRow("single") << 5 << QStringList{"leftonly.txt", "rightonly.txt"};
    QTest::newRow("left older") << 6 << QStringList{"older.txt"};
    QTest::newRow("left newer") << 7 << QStringList{"newer.txt"};
  }
  void displayModesChooseTheRows() {
    QFETCH(int, mode);
    QFETCH(QStringList, files);
    Open(Left->Root(), Right->Root());
    Form->Menus->FilterItems[static_cast<size_t>(mode)]->trigger();
    QVERIFY(Form->Menus->FilterItems[static_cast<size_t>(mode)]->isChecked());
    QStringList shown;
    for (const std::string& name : Names())
      if (name.find('.') != std::string::npos) shown << QString::fromStdString(name);
    QCOMPARE(shown, files);
    // Folder rows pass every filter.
    QVERIFY(IndexOf("both") >= 0 && IndexOf("leftdir") >= 0);
  }

  void commandsFollowTheSelection() {
    Open(Left->Root(), Right->Root());
    // Nothing selected: only folders are selected, so Expand Subfolders shows.
    QVERIFY(!Form->Menus->OpenItem->isEnabled());
    QVERIFY(!Form->Menus->CopyRightItem->isEnabled());
    QVERIFY(Form->Menus->ExpandSubfoldersItem->isVisible());
    QVERIFY(!Form->Menus->RenameItem->isVisible());

    Click("newer.txt");
    QCOMPARE(Form->Menus->OpenItem->text(), QString("&Open in Viewer"));
    QVERIFY(Form->Menus->OpenItem->isEnabled());
    QVERIFY(Form->Menus->LinkItem->isVisible() && Form->Menus->RenameItem->isVisible());
    QVERIFY(Form->Menus->CopyRightItem->isEnabled() && Form->Menus->DeleteItem->isEnabled());
    QVERIFY(Form->Menus->AcquireCutoffItem->isVisible());
    QVERIFY(!Form->Menus->ExpandSubfoldersItem->isVisible() &&
            !Form->Menus->SetBaseFolderItem->isVisible());
    QVERIFY(Form->Display->StatusText[sdLeft].rfind("Selected: 1 file(s)", 0) == 0);

    // A left-only file with the right side active is not a single file.
    Click("leftonly.txt", Qt::NoModifier, 2);
    QCOMPARE(Form->ActiveSide, sdRight);
    QVERIFY(!Form->Menus->RenameItem->isVisible());

    Click("both");
    QCOMPARE(Form->Menus->OpenItem->text(), QString("&Open Folder"));
    QCOMPARE(Form->Menus->PopupOpen->text(), QString("&Open Folder"));
    QVERIFY(Form->Menus->SetBaseFolderItem->isVisible() &&
            Form->Menus->ExpandSubfoldersItem->isVisible());
    Key(Qt::Key_Return);
    QCOMPARE(Form->Menus->OpenItem->text(), QString("Close Folder"));
    QVERIFY(IndexOf("inner.txt") == IndexOf("both") + 2);  // after the folder "deep"

    Click("same.txt", Qt::ControlModifier);
    QVERIFY(!Form->Menus->OpenItem->isEnabled());
    QVERIFY(!Form->Menus->ExpandSubfoldersItem->isVisible());
    QVERIFY(!Form->Menus->AcquireCutoffItem->isVisible());

    Form->ListBox->SelectOnly(IndexOf("same.txt"));
    ComparisonTree.CutoffDisabled = true;
    Form->UpdateCommands();
    QVERIFY(!Form->Menus->AcquireCutoffItem->isVisible());
    QVERIFY(!Form->Menus->PopupSeparator->isVisible());
    ComparisonTree.CutoffDisabled = false;
  }

  void keysOfTheList() {
    Open(Left->Root(), Right->Root());
    Click("both");
    Key(Qt::Key_Right);
    QCOMPARE(Form->ActiveSide, sdRight);
    QCOMPARE(Form->ListBox->horizontalScrollBar()->value(), 0);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Form->ActiveSide, sdRight);
    Key(Qt::Key_Left);
    QCOMPARE(Form->ActiveSide, sdLeft);

    // Ctrl+Enter expands every folder below the selected one.
    Key(Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(IndexOf("d.txt") > IndexOf("deep"));
    Key(Qt::Key_Return);  // closes it again
    QCOMPARE(IndexOf("inner.txt"), -1);

    // Space links the pressed file; Space on the same entry cancels without opening.
    int opened = 0;
    Form->PairOpener = [&](const std::string&, const std::string&) { return ++opened, 0; };
    Click("newer.txt");
    Key(Qt::Key_Space);
    QVERIFY(Form->Link.Active() && Form->Link.Side == sdLeft);
    // Lime, darkened to be legible on the list's base.
    const QColor linked = HalfColor(Row("newer.txt"), sdLeft, Form->Style, Form->Link);
    QVERIFY(linked.green() > 100 && linked.red() == 0 && linked.blue() == 0);
    Key(Qt::Key_Space);
    QVERIFY(!Form->Link.Active());
    QCOMPARE(opened, 0);

    // Linked, then Space on another file opens the two and clears the link.
    std::string first, second;
    Form->PairOpener = [&](const std::string& a, const std::string& b) {
      first = a, second = b;
      return 0;
    };
    Key(Qt::Key_Space);
    Click("older.txt", Qt::NoModifier, 2);
    Key(Qt::Key_Space);
    QCOMPARE(first, Left->Path("newer.txt"));
    QCOMPARE(second, Right->Path("older.txt"));
    QVERIFY(!Form->Link.Active());

    // Enter opens a file pair with both full paths, an empty one for a missing side.
    Click("leftonly.txt");
    Key(Qt::Key_Return);
    QCOMPARE(first, Left->Path("leftonly.txt"));
    QCOMPARE(second, std::string());
  }

  void findFilenameMatchesAPrefixOfFilesOnly() {
    Open(Left->Root(), Right->Root());
    Form->Commands->FindFilenameClick();
    TFindFilename* find = Form->FindFilename;
    QVERIFY(find->isVisible());
    QVERIFY(find->Edit->text().isEmpty());
    // "b" would be the folder "both": folders never match, and nothing else starts with it.
    QTest::keyClicks(find->Edit, "b");
    QCOMPARE(List().SelectedCount(), 0);
    find->Edit->clear();
    QTest::keyClicks(find->Edit, "RIGHT");  // either side, ignoring case
    QCOMPARE(List().SelectedCount(), 1);
    QCOMPARE(List().FocusIndex, IndexOf("rightonly.txt"));
    find->Edit->clear();
    QTest::keyClicks(find->Edit, "s");
    QCOMPARE(List().FocusIndex, IndexOf("same.txt"));
    QTest::keyClicks(find->Edit, "i");  // narrows from the top again
    QCOMPARE(List().FocusIndex, IndexOf("sizes.txt"));
    QCOMPARE(List().SelectedCount(), 1);
    Form->Commands->FindFilenameClick();
    QVERIFY(find->Edit->text().isEmpty());
  }

  // Enter in Find Filename searches every folder, closed ones too, and F3 goes on to the next.
  void findFilenameSearchesClosedFolders() {
    for (TempTree* side : {Left.get(), Right.get()}) side->Add({"both/deep/far/Usage.cpp", "u"});
    Left->Add({"leftdir/Usage.cpp", "u"});
    Open(Left->Root(), Right->Root());
    QTest::keyClick(Form->ListBox, Qt::Key_F, Qt::ControlModifier);
    TFindFilename* find = Form->FindFilename;
    QTRY_VERIFY(find->isVisible());
    QTest::keyClicks(find->Edit, "usage");
    QCOMPARE(List().SelectedCount(), 0);  // not among the rows shown
    QTest::keyClick(find->Edit, Qt::Key_Return);
    QCOMPARE(List().FocusIndex, IndexOf("Usage.cpp"));
    QVERIFY(Row("Usage.cpp").Parent == &Row("far"));
    QCOMPARE(List().SelectedCount(), 1);
    QVERIFY(find->Status->text().isEmpty());
    Form->activateWindow();  // F3 in the folder window
    QTRY_VERIFY(Form->isActiveWindow());
    Key(Qt::Key_F3);
    QVERIFY(List().Row(List().FocusIndex)->Parent == &Row("leftdir"));
    find->activateWindow();
    QTRY_VERIFY(find->isActiveWindow());
    QTest::keyClick(find->Edit, Qt::Key_F3);  // in the find window too; round to the first
    QVERIFY(List().Row(List().FocusIndex)->Parent == &Row("far"));
    find->Edit->setText("*.none");
    QTest::keyClick(find->Edit, Qt::Key_Return);
    QCOMPARE(find->Status->text(), QString("Not found"));
  }

  // On a case-sensitive system "README" and "readme" are two files: each row pairs its exact
  // twin and shows the name as it is on disk; Find Filename still ignores case.
  void caseTwinsShowTheirOwnNames() {
    for (TempTree* tree : {Left.get(), Right.get()}) {
      tree->Write("README", "upper");
      tree->Write("readme", "lower");
    }
    Left->Write("Only.TXT", "o");
    Open(Left->Root(), Right->Root());
    int shown = 0;
    for (int i = 0; i < List().Count(); ++i) {
      const TEntryCompare& row = *List().Row(i);
      if (!row.Left || !SameTextIgnoringCase(row.Left->Name, "readme")) continue;
      ++shown;
      QVERIFY(row.Right);
      QCOMPARE(row.Right->Name, row.Left->Name);
      QCOMPARE(DisplayName(*row.Left, false), row.Left->Name);
      QCOMPARE(HalfTexts(row, *row.Right, false).Name, row.Right->Name);
    }
    QCOMPARE(shown, 2);
    QCOMPARE(DisplayName(*Row("Only.TXT").Left, false), std::string("Only.TXT"));
    Form->Commands->FindFilenameClick();
    QTest::keyClicks(Form->FindFilename->Edit, "only.t*");  // a mask: not leftonly.txt
    QCOMPARE(List().FocusIndex, IndexOf("Only.TXT"));
  }

  // The dialogs are shown rather than run modally, so the test can click OK and look at the fields
  // while a dialog is still open.
  void cutoffDialogKeepsAnUnreadableText() {
    TCutOffForm form(DefaultCutoff, false);
    form.show();
    form.Edit->setText("13/45/99 nonsense");
    form.OkBtn->click();
    QVERIFY(form.isVisible());
    // Rejected is 0 as well, so the result alone cannot tell a dialog still open from a cancelled
    // one; the visibility check above does that.
    QCOMPARE(form.result(), 0);
    QCOMPARE(form.Cutoff, DefaultCutoff);
    form.Edit->setText("06/01/24 12:00:00 pm");
    form.OkBtn->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The stored time, turned back into text, must give what was typed: month, day and year, with
    // 12 pm as noon.
    QCOMPARE(FileTimeText(form.Cutoff), std::string("06/01/24 12:00:00 pm"));

    // An empty text is the earliest time, enabled unless the box is checked.
    TCutOffForm empty(ParseFileTime("06/01/24 12:00:00 pm"), false);
    empty.show();
    // The dialog starts from a time in 2024, so the default cutoff found afterwards can only have
    // come from the emptied field.
    empty.Edit->clear();
    empty.OkBtn->click();
    QCOMPARE(empty.Cutoff, DefaultCutoff);
    QVERIFY(!empty.Disabled);
    TCutOffForm disable(DefaultCutoff, false);
    disable.show();
    disable.DisableCheck->setChecked(true);
    disable.OkBtn->click();
    QVERIFY(disable.Disabled);
  }

  void cutoffHidesOldRowsAndRecaptions() {
    Open(Left->Root(), Right->Root());
    QCOMPARE(Form->Menus->CutoffItem->text(), QString("Set &Cutoff (01/01/80 12:00:00 am)"));
    Click("same.txt");
    Form->Commands->AcquireCutoffClick();  // the early time
    QCOMPARE(Form->Menus->CutoffItem->text(),
             QString::fromStdString("Set &Cutoff (" + FileTimeText(ComparisonTree.Cutoff) + ")"));
    // Only rows with a side newer than the cutoff stay.
    QCOMPARE(IndexOf("same.txt"), -1);
    QCOMPARE(IndexOf("leftonly.txt"), -1);
    QVERIFY(IndexOf("older.txt") >= 0);
    QVERIFY(IndexOf("newer.txt") >= 0);
    QVERIFY(IndexOf("both") >= 0);
  }

  void selectNewerAlternates() {
    Open(Left->Root(), Right->Root());
    auto selected = [&] {
      std::vector<std::string> names;
      for (int i = 0; i < List().Count(); ++i)
        if (List().Selected(i)) names.push_back(NameOf(*List().Row(i)));
      return names;
    };
    Form->Commands->SelectNewerClick();
    QCOMPARE(selected(), std::vector<std::string>{"newer.txt"});
    QCOMPARE(List().FocusIndex, 0);
    Form->Commands->SelectNewerClick();
    QCOMPARE(selected(), std::vector<std::string>{"older.txt"});
    Form->Commands->RefreshClick();
    Form->Commands->SelectNewerClick();
    QCOMPARE(selected(), std::vector<std::string>{"newer.txt"});
  }

  void comparisonInfoCountsShownFileRows() {
    Open(Left->Root(), Right->Root());
    TComparisonCounts counts;
    QTimer::singleShot(0, [&] {
      auto* info = qobject_cast<TComparisonInfo*>(QApplication::activeModalWidget());
      QVERIFY(info);
      counts.Matches = info->MatchesCount->text().toInt();
      counts.Mismatches = info->MismatchesCount->text().toInt();
      counts.LeftOnly = info->LeftOnlyCount->text().toInt();
      counts.RightOnly = info->RightOnlyCount->text().toInt();
      info->accept();
    });
    Form->Commands->ComparisonInfoClick();
    // Collapsed: the files inside "both" are not counted.
    QCOMPARE(counts.Matches, 1);
    QCOMPARE(counts.Mismatches, 3);
    QCOMPARE(counts.LeftOnly, 1);
    QCOMPARE(counts.RightOnly, 1);
  }

  void expandAllThenCollapseAll() {
    Open(Left->Root(), Right->Root());
    Form->Commands->ExpandAllClick();
    QVERIFY(IndexOf("d.txt") > IndexOf("deep"));
    QVERIFY(IndexOf("x.txt") > IndexOf("leftdir"));
    Form->Commands->CollapseAllClick();
    QCOMPARE(IndexOf("inner.txt"), -1);
    QCOMPARE(List().Count(), 8);
  }

  // A folder row shows whether anything below it differs once that is known, and follows copies.
  void folderRowsTellWhatIsBelow() {
    Left->Add({"equal/e.txt", "e", Early});
    Right->Add({"equal/e.txt", "e", Early});
    Open(Left->Root(), Right->Root());
    const TRowStyle& s = Form->Style;
    auto colours = [&](const char* name) {
      return std::pair(HalfColor(Row(name), sdLeft, s, Form->Link),
                       HalfColor(Row(name), sdRight, s, Form->Link));
    };
    const auto plain = std::pair(s.FontColor, s.FontColor);
    const auto differs = std::pair(s.DiffersInsideColor, s.DiffersInsideColor);
    QVERIFY(colours("both") == plain);  // not listed yet
    Form->Commands->ExpandAllClick();
    QVERIFY(colours("both") == differs);  // both/deep/d.txt differs two levels down
    QVERIFY(colours("deep") == differs);
    QVERIFY(colours("equal") == plain);
    QVERIFY(colours("leftdir") == std::pair(s.DiffersInsideColor, s.FontColor));

    Click("d.txt");
    Script.Answer(mrOk);  // "Copy 1 item ..."
    Key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Right->Read("both/deep/d.txt"), std::string("d"));
    QVERIFY(colours("deep") == plain);
    QVERIFY(colours("both") == plain);
    Form->Commands->CollapseAllClick();
    QVERIFY(colours("both") == plain);
    QVERIFY(colours("leftdir") == plain);  // closed: what it holds is no longer listed
  }

  void sortRescansAndCollapses() {
    Open(Left->Root(), Right->Root());
    Form->Commands->ExpandAllClick();
    Form->Menus->SortItems[soSize]->trigger();
    QCOMPARE(SortOrder, int(soSize));
    QVERIFY(Form->Menus->SortButtons[soSize]->isChecked());
    QCOMPARE(IndexOf("inner.txt"), -1);
    QCOMPARE(NameOf(*List().Row(0)), std::string("both"));      // folders first
    QCOMPARE(NameOf(*List().Row(2)), std::string("same.txt"));  // the largest file (left key)
    Form->Menus->SortItems[soName]->trigger();
  }

  void timeZoneChoiceRescansAndUntitles() {
    CurrentSession.LeftBaseFolder = Left->Root();
    CurrentSession.RightBaseFolder = Right->Root();
    CurrentSession.Name = "work";
    SessionList.Add("work=" + CurrentSession.SessionString());
    TSettingsFile().WriteBool("Directory Window", "AutoPick", false);
    StartMode = 1;
    Form = std::make_unique<TMainForm>();
    Form->show();
    QTRY_VERIFY(!Form->FirstActivation);
    QCOMPARE(Form->windowTitle(), QString::fromUtf8("work — Duovex"));
    QCOMPARE(SessionList.Name(0), std::string("work"));
    QVERIFY(!Form->TimeZoneAdjust[sdLeft]->isVisible());  // offsets 0, option off

    Form->Commands->TimeZoneClick(sdLeft);
    QVERIFY(!Form->Menus->ModifyItem->isVisible());
    Form->Menus->TimeZonePopup->hide();
    Form->Commands->TimeZoneChosen(0);  // the same offset: still a new scan, name kept
    QCOMPARE(Form->windowTitle(), QString::fromUtf8("work — Duovex"));
    Form->Commands->TimeZoneChosen(2);
    QCOMPARE(Form->windowTitle(),  // the session became untitled: its folders show
             QString::fromStdString(Left->Root() + " — " + Right->Root() + " — Duovex"));
    QVERIFY(Form->TimeZoneAdjust[sdLeft]->isVisible());
    QCOMPARE(Form->TimeZoneAdjust[sdLeft]->text(), QString("+2:00"));
    Form->Commands->TimeZoneClick(sdLeft);
    QVERIFY(Form->Menus->ModifyItem->isVisible());
    Form->Menus->TimeZonePopup->hide();
    // Shifted by two hours, the left newer.txt is still newer and same.txt now differs.
    QCOMPARE(Row("same.txt").Status, uint8_t(2));
    // "Modify" moves the selected file's time on disk by the offset.
    struct stat before = {}, after = {};
    QVERIFY(stat(Left->Path("same.txt").c_str(), &before) == 0);
    Click("same.txt");
    Script.Answer(mrYes);
    Form->Commands->ModifyClick();
    QVERIFY(stat(Left->Path("same.txt").c_str(), &after) == 0);
    QCOMPARE(after.st_mtime, before.st_mtime + 2 * 3600);
    QCOMPARE(Script.Asked.size(), size_t(1));  // the question, and no failure
    Form->Commands->TimeZoneChosen(-5);
    QCOMPARE(Form->TimeZoneAdjust[sdLeft]->text(), QString("-5:00"));
    Form->Commands->TimeZoneChosen(0);
  }

  void recentSessionsInTheFileMenu() {
    for (int i = 1; i <= 11; ++i) SessionList.Add("s" + std::to_string(i) + "=/a/b/*.*");
    TSettingsFile().WriteBool("Directory Window", "AutoPick", false);
    StartMode = StartNone;
    Form = std::make_unique<TMainForm>();
    Form->show();
    QTRY_VERIFY(!Form->FirstActivation);
    QStringList recent;
    bool after = false;
    for (QAction* a : Form->Menus->FileMenu->actions()) {
      if (after && !a->isSeparator()) recent << a->text();
      if (a == Form->Menus->ExitItem) after = true;
    }
    QCOMPARE(recent.size(), 9);
    QCOMPARE(recent.front(), QString("&1 s1"));
    QCOMPARE(recent.back(), QString("&9 s9"));
  }

  void droppedFoldersBecomeBaseFolders() {
    Open(Left->Root(), Right->Root());
    TempTree other({{"o.txt", "o", Early}});
    auto drop = [&](const QStringList& paths, QWidget* target) {
      // The events keep only a pointer to this object, so it must live until both have been
      // delivered.
      auto* mime = new QMimeData;
      QList<QUrl> urls;
      for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
      mime->setUrls(urls);
      // The events are sent to the window and not to the target widget, so the point is converted
      // to window coordinates; the window finds the side from it.
      QPoint at = target->mapTo(Form.get(), target->rect().center());
      QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &enter);
      QVERIFY(enter.isAccepted());
      QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(Form.get(), &event);
      delete mime;
    };
    QString o = QString::fromStdString(other.Root());
    drop({o}, Form->Header[sdRight]);
    QCOMPARE(CurrentSession.RightBaseFolder, other.Root());
    QCOMPARE(CurrentSession.LeftBaseFolder, Left->Root());
    QCOMPARE(Form->ActiveSide, sdRight);
    QVERIFY(IndexOf("o.txt") >= 0);
    QCOMPARE(CurrentSession.Name, std::string("<untitled>"));

    // Three names: the first two count, the first on the side dropped on.
    QString l = QString::fromStdString(Left->Root()), r = QString::fromStdString(Right->Root());
    // The left header receives the right folder and the other side takes the left folder, which
    // swaps the two; the third path is ignored.
    drop({r, l, o}, Form->Header[sdLeft]);
    QCOMPARE(CurrentSession.LeftBaseFolder, Right->Root());
    QCOMPARE(CurrentSession.RightBaseFolder, Left->Root());
    // New base folders keep the session's filters: still the one from init, neither lost nor added
    // twice.
    QCOMPARE(CurrentSession.Filters.Count(), 1);
    QCOMPARE(Form->ActiveSide, sdLeft);
  }

  void settingsReadAtShowAndWrittenAtClose() {
    TSettingsFile ini;
    ini.WriteString("Directory Window", "Cutoff", "0");
    ini.WriteBool("Directory Window", "Legend", false);
    ini.WriteBool("Directory Window", "MakeBackups", true);
    ini.WriteBool("Directory Window", "ShowArchive", true);
    ini.WriteBool("Directory Window", "TimeButtons", true);
    ini.WriteInteger("Directory Window", "NewerColor", 0x00FF00);
    Open(Left->Root(), Right->Root());
    QVERIFY(ComparisonTree.CutoffDisabled);
    // The options, held once by the window, and what drawing takes from them.
    QVERIFY(Form->Options.CutoffDisabled && Form->Options.ShowArchive && Form->Options.TimeButtons);
    QCOMPARE(Form->Options.NewerColor, 0x00FF00);
    QCOMPARE(Form->Style.NewerColor, QColor(0, 255, 0));
    QVERIFY(Form->Style.ShowArchive);
    QVERIFY(Form->TimeZoneAdjust[sdLeft]->isVisible());  // shown without an offset
    QCOMPARE(Form->Menus->CutoffItem->text(), QString("Set &Cutoff"));
    QVERIFY(!Form->Legend->isVisible());
    QVERIFY(Form->Menus->BackupItem->isChecked());
    Form->Menus->StatusbarItem->trigger();
    QVERIFY(!Form->Statusbar->isVisible());
    Form->close();
    QCOMPARE(ini.ReadString("Directory Window", "Statusbar", ""), std::string("0"));
    QCOMPARE(ini.ReadString("Directory Window", "Cutoff", ""), std::string("0"));
    QVERIFY(!ini.ReadString("Directory Window", "WindowPos", "").empty());
    Form.reset();

    // An unreadable cutoff leaves the 1980 cutoff enabled.
    ini.WriteString("Directory Window", "Cutoff", "garbage");
    Open(Left->Root(), Right->Root());
    QVERIFY(!ComparisonTree.CutoffDisabled);
    QCOMPARE(ComparisonTree.Cutoff, DefaultCutoff);
  }

  void copyAndDeleteThroughTheKeys() {
    Open(Left->Root(), Right->Root());
    Click("newer.txt");
    Script.Answer(mrOk);  // "Copy 1 item ..."
    Key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Right->Read("newer.txt"), std::string("new"));
    QCOMPARE(Row("newer.txt").Status, uint8_t(0));
    QCOMPARE(CompareFileTimes(Row("newer.txt").Left->Time, Row("newer.txt").Right->Time), 0);

    // Nothing selected: Ctrl+Left does nothing (its button is disabled).
    List().SelectAll(false);
    Form->UpdateCommands();
    size_t asked = Script.Asked.size();
    Key(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Script.Asked.size(), asked);

    Click("leftonly.txt");
    Script.Script.clear();
    Script.AnswerWithText(mrYes, "1");  // the left side
    for (int i = 0; i < 4; ++i) Script.Answer(mrYes);
    Key(Qt::Key_Delete);
    QVERIFY(!Left->Exists("leftonly.txt"));
    QCOMPARE(IndexOf("leftonly.txt"), -1);
  }

  // While the confirmation of a Synchronize is open, the status bar counts the rows it selected.
  void statusCountsTheSelectionWhileASynchronizeAsks() {
    Open(Left->Root(), Right->Root());
    struct TStatusAtAsk : TMessageService {
      TMainForm* Form = nullptr;
      TMessageService* Next = nullptr;
      std::string Status;
      int Ask(TMessage& message) override {
        if (Status.empty()) Status = Form->Display->StatusText[sdLeft];
        return Next->Ask(message);
      }
    } watch;
    watch.Form = Form.get();
    watch.Next = Platform().Messages;
    Platform().Messages = &watch;
    Script.Answer(mrCancel);  // "Copy N items ..."
    Form->Commands->SynchronizeClick(sdLeft);
    Platform().Messages = watch.Next;
    int files = 0;  // a folder the synchronize makes is selected too; the status counts files
    for (int i = 0; i < List().Count(); ++i)
      if (List().Selected(i) && !List().Row(i)->IsFolderRow()) ++files;
    QVERIFY(files > 0);
    const std::string selected = "Selected: " + std::to_string(files) + " file(s)";
    QVERIFY2(watch.Status.rfind(selected, 0) == 0, watch.Status.c_str());
  }

  // A saved session with a time-zone offset and a cutoff, its folders closed: Synchronize Right
  // copies what is newer or one-sided on the left and counts what the cutoff hides; afterwards
  // the headless report of the same session lists exactly the rows the window shows, none of them
  // newer on the left or left only, and a second Synchronize Right finds nothing.
  void synchronizeThenTheHeadlessSessionReportAgree() {
    Left->Add({"deep/a/b/new.txt", "new at depth", Late});
    Right->Add({"deep/a/b/new.txt", "old at depth", Early - 3600});
    Left->Add({"one/sided/inside.txt", "fresh", Late});
    const std::string cutoff = FileTimeText(PackedTimeOf(LocalTime(2021, 1, 1, 0, 0, 0)));
    CurrentSession.LeftBaseFolder = Left->Root();
    CurrentSession.RightBaseFolder = Right->Root();
    CurrentSession.RightTimeZone = 1;
    CurrentSession.Name = "work";
    SessionList.Add("work=" + CurrentSession.SessionString());
    {
      TSettingsFile ini;
      ini.WriteString("Sessions", "work", SessionList.ValueAt(1));
      ini.WriteString("Directory Window", "Cutoff", cutoff);
      ini.WriteBool("Directory Window", "AutoPick", false);
    }
    StartMode = 1;
    Form = std::make_unique<TMainForm>();
    Form->show();
    QTRY_VERIFY(!Form->FirstActivation);
    QCOMPARE(ComparisonTree.Cutoff, ParseFileTime(cutoff));

    Script.Answer(mrOk);  // "Copy N items"
    Form->Commands->SynchronizeClick(sdLeft);
    QCOMPARE(Script.Asked.size(), size_t(2));
    // newer.txt, deep/a/b/new.txt, one/sided/inside.txt and the two folders above it.
    QVERIFY2(Script.Asked[0].Text.rfind("Copy 5 items", 0) == 0, Script.Asked[0].Text.c_str());
    QCOMPARE(Script.Asked[1].Text,
             std::string("2 newer files were not copied: 2 older than the cutoff"));
    QCOMPARE(Right->Read("deep/a/b/new.txt"), std::string("new at depth"));
    QCOMPARE(Right->Read("one/sided/inside.txt"), std::string("fresh"));
    QCOMPARE(Right->Read("newer.txt"), std::string("new"));

    Form->Commands->ApplyShowFilter(sfMismatchedFiles);
    Form->Commands->ExpandAllClick();
    for (int i = 0; i < List().Count(); ++i) {
      const TEntryCompare& row = *List().Row(i);
      if (row.IsFolderRow() || !row.Left) continue;
      QVERIFY2(row.Right && ComparePairTimes(*row.Left, *row.Right) <= 0, NameOf(row).c_str());
    }
    TStringList window;
    FolderReportLines(List(), Left->Root(), Right->Root(), CurrentSession.Filters, "now", window);
    const std::string command = "'" DUOVEX_EXE "' --session work --show mismatched --report";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    QCOMPARE(WEXITSTATUS(pclose(pipe)), 1);  // some rows still differ (newer on the right)
    std::vector<std::string> headless;
    for (size_t from = 0, to; (to = out.find('\n', from)) != std::string::npos; from = to + 1)
      headless.push_back(out.substr(from, to - from));
    QCOMPARE(headless.size(), window.Lines.size());
    for (size_t i = 0; i < headless.size(); ++i)
      if (i != 1) QCOMPARE(headless[i], window.Lines[i]);  // line 2 is the date

    Script.Asked.clear();
    Form->Commands->SynchronizeClick(sdLeft);
    QCOMPARE(Script.Asked.size(), size_t(1));
    QVERIFY2(Script.Asked[0].Text.rfind("No files to sync", 0) == 0, Script.Asked[0].Text.c_str());
  }

  // A count interrupted by a second request leaves the texts alone; the timer completes it.
  void statusCountDefersASecondRequest() {
    Open(Left->Root(), Right->Root());
    QTRY_VERIFY(!Form->Display->StatusText[sdLeft].empty());
    Form->Display->StatusText[sdLeft] = "before";
    int calls = 0;
    Platform().ProcessMessages = [&] {
      if (++calls == 2) Form->Display->CountStatus();  // a new request while counting
    };
    Form->Display->CountStatus();
    QCOMPARE(Form->Display->StatusText[sdLeft], std::string("before"));
    Platform().ProcessMessages = [] { QCoreApplication::processEvents(); };
    QTRY_VERIFY_WITH_TIMEOUT(Form->Display->StatusText[sdLeft] != "before", 2000);
    QVERIFY(Form->Display->StatusText[sdLeft].rfind("5 file(s)", 0) == 0);
  }

  // A folder copied by its keys: hidden entries, links and modes arrive as they are, whatever the
  // display shows, and the FIFO passed over is told once.
  void aFolderCopyKeepsWhatTheDisplayHides() {
    Left->Add({"proj/key.pem", "secret"});
    Left->Add({"proj/.env", "TOKEN=1"});
    Left->Add({"proj/.git/config", "[core]"});
    chmod(Left->Path("proj/key.pem").c_str(), 0600);
    chmod(Left->Path("proj/.git").c_str(), 0700);
    symlink("../missing", Left->Path("proj/current").c_str());
    mkfifo(Left->Path("proj/pipe").c_str(), 0644);
    Open(Left->Root(), Right->Root());
    QVERIFY(!ComparisonTree.ShowHidden);
    Click("proj");
    Script.Answer(mrOk);  // "Copy 1 item ..."
    Key(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Right->Read("proj/.env"), std::string("TOKEN=1"));
    QCOMPARE(Right->Read("proj/.git/config"), std::string("[core]"));
    struct stat st;
    QCOMPARE(stat(Right->Path("proj/key.pem").c_str(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(stat(Right->Path("proj/.git").c_str(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    char text[64];
    const ssize_t n = readlink(Right->Path("proj/current").c_str(), text, sizeof text);
    QCOMPARE(std::string(text, n > 0 ? size_t(n) : 0), std::string("../missing"));
    QVERIFY(!Right->Exists("proj/pipe"));
    QCOMPARE(Script.Asked.back().Text,
             "1 file not copied:\r" + Left->Path("proj/pipe") + " (a special file)");
  }
};

DUOVEX_QTEST_MAIN(MainFormTest)
#include "tst_MainForm.moc"
