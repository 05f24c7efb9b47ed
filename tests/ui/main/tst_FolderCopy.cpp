// A folder copied in the folder window, by its keys: hidden entries, links and modes arrive as
// they are, whatever the display shows, and what was passed over is told once.
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainFormFixture.h"

using namespace duovex;

// Drives one copy from a populated left tree into an empty right one, so whatever is found on the
// right came from the copy. Each run builds the home folder, session and trees first, then opens
// the window, which the cleanup destroys before resetting the shared test state. The checks read
// the disk and the scripted messages, not the rows shown.
class FolderCopyTest : public QObject, public test::MainFormFixture {
  Q_OBJECT

 private slots:
  void init() {
    SetUpHome();
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    SetUpTrees({{"proj/main.c", "int main;"},
                {"proj/key.pem", "secret"},
                {"proj/.env", "TOKEN=1"},
                {"proj/.git/config", "[core]"}},
               {});
  }
  void cleanup() {
    Form.reset();
    ResetWindowTestState();
  }

  void aFolderCopyKeepsWhatTheDisplayHides() {
    chmod(Left->Path("proj/key.pem").c_str(), 0600);
    chmod(Left->Path("proj/.git").c_str(), 0700);
    // The link's target is never created, so a copy that followed the link would find nothing to
    // read.
    symlink("../missing", Left->Path("proj/current").c_str());
    mkfifo(Left->Path("proj/pipe").c_str(), 0644);
    Open(Left->Root(), Right->Root());
    QVERIFY(!ComparisonTree.ShowHidden);
    QTest::mouseClick(Form->ListBox->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, Form->ListBox->ItemRect(IndexOf("proj")).center().y()));
    // Queued before the key press, because the question comes up while the key is being handled.
    Script.Answer(mrOk);  // "Copy 1 items(s) ..."
    QTest::keyClick(Form->ListBox, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Right->Read("proj/.env"), std::string("TOKEN=1"));
    QCOMPARE(Right->Read("proj/.git/config"), std::string("[core]"));
    struct stat st;
    QCOMPARE(stat(Right->Path("proj/key.pem").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries: 0100600 becomes 0600.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(stat(Right->Path("proj/.git").c_str(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    char text[64];
    const ssize_t n = readlink(Right->Path("proj/current").c_str(), text, sizeof text);
    // readlink adds no terminating null, so its count sets the length; a failure's -1 gives an
    // empty string, which fails the comparison.
    QCOMPARE(std::string(text, n > 0 ? size_t(n) : 0), std::string("../missing"));
    QVERIFY(!Right->Exists("proj/pipe"));
    // The confirmation comes first, the note on the skipped pipe last.
    QCOMPARE(Script.Asked.size(), size_t(2));
    QCOMPARE(Script.Asked.back().Text,
             "1 file not copied:\r" + Left->Path("proj/pipe") + " (a special file)");
  }
};

DUOVEX_QTEST_MAIN(FolderCopyTest)
#include "tst_FolderCopy.moc"
