// Saving from the file viewer: the exact text of each side with its own terminator, backups and
// their questions, merge output, form files, a full disk, closing with edits, Save As, and
// starting an external application on a side.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "ViewerTestSupport.h"
#include "core/SettingsKeys.h"
#include "platform/FormConverter.h"
#include "platform/SettingsFile.h"
#include "support/WindowTest.h"
#include "ui/viewer/ViewerControls.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// Numbered lines with extra lines after some of them.
QByteArray WithExtras(int n, const char* term, std::map<int, QByteArray> extras) {
  QByteArray text;
  for (int i = 1; i <= n; ++i) {
    text += "line " + QByteArray::number(i) + term;
    if (extras.count(i)) text += extras[i] + term;
  }
  return text;
}

QByteArray FormImage(const char* caption) {
  std::string bytes;
  const std::string text = std::string("object Form1: TForm1\n  Left = 10\n  Caption = '") +
                           caption + "'\n  Top = 20\nend\n";
  // The form is written as text and converted, so two images made with different captions differ
  // in the Caption line alone once shown as text again.
  FormTextToBinary(text, bytes, false);
  // The length is passed along with the pointer because a binary form may hold zero bytes, at
  // which a plain C string would end.
  return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

}  // namespace

// Most tests follow one path: open two texts, mark rows, queue the answers to the coming questions
// in f->Script, save, then compare the files on disk byte for byte. Answers have to be queued
// before the call that asks, in the order of the questions; Script.Asked records what was asked.
class ViewerSaveTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ViewerFixture> f;

  // Marks the row of the item with this line number on side.
  void Mark(TSide side, int line, TRowMark mark) {
    // The line number counts in the text of the given side, extra lines included, and is turned
    // into a list item first. A failing QVERIFY leaves only this helper, not the test that called
    // it.
    const int item = f->ItemOfLine(side, line);
    QVERIFY(item >= 0);
    f->Select({item});
    // Edit is given no row; it works on the selection made just above.
    f->Form->Commands.Edit(mark);
  }

 private slots:
  // Qt Test runs init before and cleanup after each test function, so no file, queued answer or
  // form passes from one test to the next.
  void init() { f = std::make_unique<ViewerFixture>(); }
  void cleanup() { f.reset(); }

  void savingWritesTheMarkedTextWithEachSidesTerminator() {
    const QByteArray left = WithExtras(20, "\n", {{5, "only left"}});
    const QByteArray right = WithExtras(20, "\r\n", {{15, "only right"}});
    TViewerForm& form = f->OpenTexts(left, right);
    const int onlyLeft = f->ItemOfLine(sdLeft, 6);
    QCOMPARE(form.Document.Comparison().RowKind(form.Display.ItemRow(onlyLeft)), skLeftOnly);
    f->Select({onlyLeft});
    form.Actions.CopyRightAct->trigger();
    Mark(sdLeft, 11, rmDeleteLeft);  // "line 10", after the extra line
    QVERIFY(form.Actions.BackupAct->isChecked());
    // Both sides are modified, the right by the copy and the left by the deletion, so two
    // questions come: the left file first, then the right.
    f->Script.Answer(mrYes);
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    QCOMPARE(f->Script.Asked.size(), size_t(2));
    QCOMPARE(f->Script.Asked[0].Text, "Save changes to " + f->Path("left.txt") + "?");
    QCOMPARE(f->Script.Asked[1].Text, "Save changes to " + f->Path("right.txt") + "?");
    QCOMPARE(f->Read(f->Path("left.txt")),
             WithExtras(20, "\n", {{5, "only left"}}).replace("line 10\n", ""));
    // "only left" came from a file with LF but must end in CR LF here: a copied line takes the
    // terminator of the side it goes to.
    QCOMPARE(f->Read(f->Path("right.txt")),
             WithExtras(20, "\r\n", {{5, "only left"}, {15, "only right"}}));
    // The tilde goes in front of the extension, and the backups hold the texts as they were before
    // the save.
    QCOMPARE(f->Read(f->Path("left.~txt")), left);
    QCOMPARE(f->Read(f->Path("right.~txt")), right);
    QVERIFY(form.Document.Saved());
    // Reloaded and aligned again: no marks remain.
    QVERIFY(!form.Document.Side(sdLeft).Modified && !form.Document.Side(sdRight).Modified);
    QVERIFY(!form.Actions.SaveAct->isEnabled());
  }

  void answeringNoWritesNothing() {
    TViewerForm& form = f->OpenTexts(Numbered(10), Numbered(9));
    Mark(sdLeft, 10, rmDeleteLeft);
    f->Script.Answer(mrNo);
    form.Saving.Save(false);
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(10));
    // After a No the document is neither saved nor reloaded, so the mark and the Modified flag
    // stay.
    QVERIFY(!form.Document.Saved());
    QVERIFY(form.Document.Side(sdLeft).Modified);
  }

  void savingReadmeMakesItsBackupWithoutExtension() {
    TViewerForm& form = f->Open(f->Write("README", Numbered(5)), f->Write("other", Numbered(4)));
    Mark(sdLeft, 5, rmDeleteLeft);
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    // With no extension to put the tilde in front of, it goes at the end of the name.
    QCOMPARE(f->Read(f->Path("README~")), Numbered(5));
    QCOMPARE(f->Read(f->Path("README")), Numbered(4));
  }

  // Two files that differ in one line are the same after copying that line across and saving,
  // whatever else they hold.
  void copyingTheOnlyDifferenceMakesTheFilesEqual() {
    // The length 4 is needed because the literal has a NUL as its second byte. The body mixes what
    // could be lost on the way: a NUL, lines of 70000 and 65527 bytes, one CR LF among LF lines, a
    // 0x1A byte inside a line, 33000 short lines and a last line without a terminator.
    QByteArray body = QByteArray("n\0l\n", 4) + QByteArray(70000, 'x') + "\n" +
                      QByteArray(65527, 'y') + "\nq\r\nz\x1A" + "w\n";
    for (int i = 0; i < 33000; ++i) body += "l" + QByteArray::number(i) + "\n";
    body += "end";
    TViewerForm& form = f->OpenTexts("old\n" + body, "new\n" + body);
    Mark(sdLeft, 1, rmCopyRight);
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    // The expected text is exactly the left file, so every byte of the right body has to survive
    // the save, the odd CR LF and the missing final newline included.
    QCOMPARE(f->Read(f->Path("right.txt")), "old\n" + body);
  }

  // NULs are bytes of their lines: a line that holds one matches itself across LF and CR LF, one
  // that differs after it is a difference, and a line copied across keeps them byte for byte.
  void nulsAreKeptByteForByte() {
    // The lengths are given because the literals contain NULs. The left lines take 4 + 3 + 2 = 9
    // bytes, the right ones 5 + 4 + 3 = 12 with the additional CR on each.
    const QByteArray left("a\0b\nx\0\n\0\n", 9), right("a\0c\r\nx\0\r\n\0\r\n", 12);
    TViewerForm& form = f->OpenTexts(left, right);
    const TTextComparison& c = form.Document.Comparison();
    // The first lines agree up to the NUL and differ only in the "b" and "c" behind it, so a
    // comparison that stopped at the NUL would wrongly find a match.
    QCOMPARE(c.RowKind(form.Display.ItemRow(f->ItemOfLine(sdLeft, 1))), skDifferent);
    QCOMPARE(c.RowKind(form.Display.ItemRow(f->ItemOfLine(sdLeft, 2))), skMatch);
    QCOMPARE(c.RowKind(form.Display.ItemRow(f->ItemOfLine(sdLeft, 3))), skMatch);
    Mark(sdLeft, 1, rmCopyRight);
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    // Only "c" became "b"; the line has the CR LF of the right side although it was copied from an
    // LF file.
    QCOMPARE(f->Read(f->Path("right.txt")), QByteArray("a\0b\r\nx\0\r\n\0\r\n", 12));
    QCOMPARE(f->Read(f->Path("left.txt")), left);
  }

  // Saving through a symbolic link: the backup holds the old text, the target the new one, and
  // the link stays a link.
  void savingThroughALinkKeepsTheOldTextInTheBackup() {
    const std::string target = f->Write("target.txt", Numbered(5));
    const std::string link = f->Path("link.txt");
    QCOMPARE(symlink(target.c_str(), link.c_str()), 0);
    TViewerForm& form = f->Open(link, f->Write("other", Numbered(4)));
    QVERIFY(form.Actions.BackupAct->isChecked());
    Mark(sdLeft, 5, rmDeleteLeft);
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    // The backup is named after the link that was opened, not after its target.
    QCOMPARE(f->Read(f->Path("link.~txt")), Numbered(5));
    struct stat st {};
    // lstat looks at the name itself, where stat would follow a link. A backup that was itself a
    // link to the target would show the new text, so it must be a regular file.
    QCOMPARE(lstat(f->Path("link.~txt").c_str(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(lstat(link.c_str(), &st), 0);
    QVERIFY(S_ISLNK(st.st_mode));
    QCOMPARE(f->Read(target), Numbered(4));
  }

  void aReadOnlyOldBackupIsReplacedOnlyOnYes() {
    TViewerForm& form = f->OpenTexts(Numbered(5), Numbered(4));
    const std::string backup = f->Write("left.~txt", "old backup\n");
    chmod(backup.c_str(), 0444);
    Mark(sdLeft, 5, rmDeleteLeft);
    f->Script.Answer(mrYes);
    // Yes accepts the save, and Cancel then answers the question about the read-only backup. The
    // result of that second question is what SaveModified returns, with both files untouched.
    f->Script.Answer(mrCancel);
    QCOMPARE(form.Saving.SaveModified(sdLeft, false), int(mrCancel));
    QCOMPARE(f->Script.LastText(),
             std::string("Existing backup file is readonly.  Replace anyway?"));
    QCOMPARE(f->Read(backup), QByteArray("old backup\n"));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
    // The second attempt starts over, so the save question needs its Yes again before the one for
    // the backup.
    f->Script.Answer(mrYes);
    f->Script.Answer(mrYes);
    QCOMPARE(form.Saving.SaveModified(sdLeft, false), int(mrYes));
    QCOMPARE(f->Read(backup), Numbered(5));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(4));
  }

  void aBackupThatCannotBeMadeAsks() {
    TViewerForm& form = f->OpenTexts(Numbered(5), Numbered(4));
    // The directory has something in it, so removing it as an empty directory fails as well.
    QDir(f->Dir.path()).mkpath("left.~txt/inside");  // an old "backup" no unlink removes
    Mark(sdLeft, 5, rmDeleteLeft);
    f->Script.Answer(mrYes);    // save changes
    f->Script.Answer(mrRetry);  // cannot delete: retry
    f->Script.Answer(mrNo);     // cannot delete: no
    QCOMPARE(form.Saving.SaveModified(sdLeft, false), int(mrNo));
    QCOMPARE(f->Script.Asked[1].Text,
             "Cannot delete old backup file.  Save anyway?" + f->Path("left.~txt"));
    QCOMPARE(f->Script.Asked[1].Kind, mkWarning);
    // Three questions: the save, the failed deletion, and the same deletion question again after
    // Retry.
    QCOMPARE(f->Script.Asked.size(), size_t(3));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));

    // Clearing the record makes the indexes start at 0 again, so Asked[2] below is the third
    // question of this second attempt.
    f->Script.Asked.clear();
    f->Script.Answer(mrYes);  // save changes
    f->Script.Answer(mrYes);  // cannot delete: save anyway
    // Going on after the failed deletion leaves the directory under the backup's name, so creating
    // the backup fails too and asks its own question.
    f->Script.Answer(mrYes);  // cannot create: save anyway
    QCOMPARE(form.Saving.SaveModified(sdLeft, false), int(mrYes));
    QCOMPARE(f->Script.Asked[2].Text,
             "Cannot create backup file.  Save anyway?\r" + f->Path("left.~txt"));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(4));
  }

  void mergeOutputReceivesTheText() {
    const std::string merged = f->Write("merged.txt", "<<<<<<< conflict\n");
    TViewerForm& form =
        f->Open(f->Write("left.txt", Numbered(5)), f->Write("right.txt", Numbered(4)), merged);
    Mark(sdLeft, 5, rmDeleteLeft);
    // Backups are switched on here, so the absence of "merged.~txt" below comes from the merge
    // output and not from the setting.
    QVERIFY(form.Actions.BackupAct->isChecked());
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    QCOMPARE(f->Script.Asked.size(), size_t(1));
    QCOMPARE(f->Script.Asked[0].Text, "Write the left side to " + merged + "?");
    QCOMPARE(f->Read(merged), Numbered(4));
    // With a merge output the edited text goes there, and the compared file keeps its old content.
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
    QVERIFY(!QFile::exists(f->Dir.filePath("merged.~txt")));  // the caller keeps its own backup
    QVERIFY(form.Document.Saved());
  }

  // Edits on both sides: one question naming the current side, one side written, and closing
  // after it asks nothing more.
  void mergeOutputWritesOneSideOfTwoEdited() {
    const QByteArray conflict = "<<<<<<< conflict\n";
    const struct {
      const char* Name;
      int Answer;
      QByteArray Merged;
    } cases[] = {{"yes", mrYes, Numbered(4) + "line 5\n"}, {"no", mrNo, conflict}};
    for (const auto& c : cases) {
      const std::string merged = f->Write("merged.txt", conflict);
      TViewerForm& form =
          f->Open(f->Write("left.txt", Numbered(5)), f->Write("right.txt", Numbered(4)), merged);
      Mark(sdLeft, 5, rmDeleteLeft);
      Mark(sdLeft, 5, rmCopyRight);
      Mark(sdLeft, 1, rmDeleteLeft);
      QVERIFY(form.Document.Side(sdLeft).Modified && form.Document.Side(sdRight).Modified);
      form.Layout.SetCurrentSide(sdRight);
      // Both cases share one fixture, so the questions of the first pass have to be cleared before
      // they are counted in the second.
      f->Script.Asked.clear();
      f->Script.Answer(c.Answer);
      form.Saving.Save(false);
      QCOMPARE(f->Script.Asked.size(), size_t(1));
      const std::string& question = f->Script.Asked[0].Text;
      QVERIFY2(question.find("Both sides have edits") == 0, c.Name);
      QVERIFY2(question.find("Write the right side (the current one) to " + merged + "?") !=
                   std::string::npos,
               c.Name);
      QVERIFY2(f->Read(merged) == c.Merged, c.Name);
      QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
      QVERIFY(!QFile::exists(f->Dir.filePath("merged.~txt")));
      QCOMPARE(form.Document.Saved(), c.Answer == mrYes);
      if (c.Answer == mrYes) {
        // No answer is queued here, and the unchanged count below shows that closing asked
        // nothing.
        QVERIFY(form.Saving.CanClose());  // the other side's edits went with the reload
        QCOMPARE(f->Script.Asked.size(), size_t(1));
      }
    }
  }

  void aFormFileIsWrittenBackInBinary() {
    TViewerForm& form =
        f->Open(f->Write("a.dfm", FormImage("one")), f->Write("b.dfm", FormImage("two")));
    QVERIFY(form.Document.Side(sdRight).IsFormFile);
    // The two forms differ in one line, so the loop has one row to find; -1 left over means that
    // the captions were not seen as different.
    int item = -1;
    for (int i = 0; i < form.Display.ItemCount(); ++i)
      if (form.Document.Comparison().RowKind(form.Display.ItemRow(i)) != skMatch) item = i;
    QVERIFY(item >= 0);
    f->Select({item});
    form.Actions.CopyRightAct->trigger();
    f->Script.Answer(mrYes);
    form.Saving.Save(false);
    // The row was copied as text, yet the file must equal the converted image of "one" byte for
    // byte.
    QCOMPARE(f->Read(f->Path("b.dfm")), FormImage("one"));
    QCOMPARE(f->Read(f->Path("b.~dfm")), FormImage("two"));
  }

  void aFullDiskLeavesTheOriginal() {
    if (geteuid() != 0) QSKIP("the disk-full case needs root to mount a 64 KB tmpfs");
    const QString disk = f->Dir.filePath("disk");
    QDir().mkpath(disk);
    if (mount("tmpfs", disk.toLocal8Bit().data(), "tmpfs", 0, "size=64k") != 0)
      QSKIP("no tmpfs could be mounted here");
    // The 900 lines come to 37690 bytes: 38 fixed characters and a newline each, plus 2590 digits.
    // One copy fits into the 65536 bytes of the disk, but a second one beside it, 75380 bytes
    // together, does not.
    QByteArray big;
    for (int i = 0; i < 900; ++i)
      big += "a line of text to fill the small disk " + QByteArray::number(i) + "\n";
    const std::string left = (disk + "/big.txt").toStdString();
    {
      // The block closes the file, and so flushes it, before the viewer opens it.
      QFile out(QString::fromStdString(left));
      out.open(QIODevice::WriteOnly);
      out.write(big);
    }
    // Without a backup the new text is what overflows the disk; with one, a second full copy is
    // wanted as well. The original has to survive both ways.
    for (bool backups : {false, true}) {
      TViewerForm& form = f->Open(left, f->Write("other.txt", "x\n"));
      form.Actions.BackupAct->setChecked(backups);
      f->Select({0});
      form.Actions.CopyLeftAct
          ->trigger();  // "x" replaces the first line: the new text needs a new file
      f->Script.Asked.clear();
      f->Script.Answer(mrYes);
      form.Saving.Save(false);
      QCOMPARE(f->Script.Asked.back().Text, std::string("Error saving file\r\rDisk full"));
      QCOMPARE(f->Read(left), big);
      QVERIFY(form.Document.Saved());
      QVERIFY(form.Document.Side(sdLeft).Modified);  // the edits are still there to try again
    }
    umount2(disk.toLocal8Bit().data(), MNT_DETACH);
  }

  void saveAsWritesTheNewNameWithoutBackup() {
    TViewerForm& form = f->OpenTexts(Numbered(5), Numbered(4));
    const std::string target = f->Path("copy.txt");
    form.AskFileName = [&](const QString&, const std::string& start, bool save) {
      return save && start == f->Path("left.txt") ? target : std::string();
    };
    Mark(sdLeft, 5, rmDeleteLeft);
    form.Saving.Save(true);
    QVERIFY(f->Script.Asked.empty());
    QCOMPARE(f->Read(target), Numbered(4));
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
    QVERIFY(!QFile::exists(QString::fromStdString(f->Path("copy.~txt"))));
    // The side now belongs to the new name, while "left.txt" keeps its old text.
    QCOMPARE(form.Document.Side(sdLeft).FileName, target);
  }

  void closingOffersTheModifiedSides() {
    TViewerForm& form = f->OpenTexts(Numbered(5), Numbered(4));
    Mark(sdLeft, 5, rmDeleteLeft);
    // Cancel keeps the window open with its edits; the No below closes it and drops them.
    f->Script.Answer(mrCancel);
    form.reject();
    QVERIFY(form.isVisible());
    f->Script.Answer(mrNo);
    form.Actions.BackupAct->setChecked(false);
    form.reject();
    QVERIFY(!form.isVisible());
    QCOMPARE(f->Read(f->Path("left.txt")), Numbered(5));
    // The settings are read back after the window closed, and the "?" default tells a key that was
    // never written from one that was. The backup choice is stored although the edits were
    // dropped.
    TSettingsFile ini;
    QCOMPARE(ini.ReadString(settings::ViewerWindow, settings::MakeBackupsKey, "?"),
             std::string("0"));
    QCOMPARE(ini.ReadString(settings::ViewerWindow, settings::FontKey, "?"),
             std::string("Courier New;9"));
    QCOMPARE(ini.ReadString(settings::ViewerWindow, settings::ThumbnailKey, "?"), std::string("?"));
  }

  void refreshAsksBeforeLosingEdits() {
    TViewerForm& form = f->OpenTexts(Numbered(5), Numbered(4));
    Mark(sdLeft, 5, rmDeleteLeft);
    f->Script.Answer(mrNo);
    form.Commands.Refresh();
    QCOMPARE(f->Script.LastText(), std::string("Lose modifications?"));
    QVERIFY(form.Document.Side(sdLeft).Modified);
    f->Script.Answer(mrYes);
    form.Commands.Refresh();
    QVERIFY(!form.Document.Side(sdLeft).Modified);
  }

  void openWithStartsTheSidesFileAtItsLine() {
    const std::string log = f->Path("args");
    // The script prints one argument per line into a ".tmp" file and then renames it, so once the
    // log exists under its final name it is complete.
    const std::string program = f->Write(
        "showargs", QByteArray("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"") + log.c_str() +
                        ".tmp\"\nmv \"" + log.c_str() + ".tmp\" \"" + log.c_str() + "\"\n");
    chmod(program.c_str(), 0755);
    // SendToList is shared by the whole program, so its content is kept here and put back at the
    // end.
    const TStringList saved = SendToList;
    SendToList.Clear();
    SendToList.Add("Edit=" + program + " %f -n%l");
    TViewerForm& form = f->OpenTexts(Numbered(10), Numbered(10));
    QVERIFY(form.Actions.OpenWithItem->isVisible());
    QCOMPARE(form.Actions.OpenWithItem->text(), QString("Open &With Edit"));
    form.Display.GoToItem(6, true);
    form.Layout.SetCurrentSide(sdRight);
    form.Actions.OpenWithItem->trigger();
    // The program runs on its own, so its log is polled for up to 200 waits of 10 ms, about two
    // seconds.
    for (int i = 0; i < 200 && !QFile::exists(QString::fromStdString(log)); ++i) QTest::qWait(10);
    QCOMPARE(f->Read(log), QByteArray(f->Path("right.txt").c_str()) + "\n-n7\n");

    // Two tools give a submenu; plugins are never listed in the viewer.
    SendToList.Add("View=view %f");
    const TStringList plugins = PluginList;
    PluginList.Add("Hex=bin");
    TViewerForm& second = f->OpenTexts(Numbered(3), Numbered(3));
    QCOMPARE(second.Actions.OpenWithItem->text(), QString("Open &With"));
    QVERIFY(second.Actions.OpenWithItem->menu());
    QStringList captions;
    for (QAction* a : second.Actions.OpenWithItem->menu()->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{"Edit", "View"}));
    QVERIFY(second.Actions.PopupOpenWithItem->menu());
    // With no tool listed the menu item is hidden.
    SendToList.Clear();
    TViewerForm& none = f->OpenTexts(Numbered(3), Numbered(3));
    QVERIFY(!none.Actions.OpenWithItem->isVisible());
    PluginList = plugins;
    SendToList = saved;
  }
};

DUOVEX_QTEST_MAIN(ViewerSaveTest)
#include "tst_ViewerSave.moc"
