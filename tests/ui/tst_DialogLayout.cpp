// The small dialogs laid out from their fonts: filled with long paths and dates, none cuts a
// label, button or list entry. ctest runs this program at scale 1, 1.5 and 2 (QT_SCALE_FACTOR).
// With DUOVEX_SHOTS set, a picture of each dialog is saved there.
#include <QApplication>
#include <QtTest>

#include "core/ui/PathWarning.h"
#include "core/ui/PickDirs.h"
#include "core/ui/SaveSession.h"
#include "fileops/FileOpDialogs.h"
#include "fileops/ui/CopyWarning.h"
#include "fileops/ui/DeleteConfirm.h"
#include "fileops/ui/DeleteWarning.h"
#include "fileops/ui/RenameDlg.h"
#include "folders/ComparisonCounts.h"
#include "report/ui/ReportDlg.h"
#include "support/WindowTest.h"
#include "ui/LayoutCheck.h"
#include "ui/main/AboutBox.h"
#include "ui/main/ComparisonInfo.h"
#include "ui/options/NewPlugin.h"
#include "ui/options/NewRules.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/viewer/ViewerDialogs.h"

using namespace duovex;

namespace {

// Long paths with no spaces to wrap at, so a label that is too narrow for its font would show.
const char* LeftPath = "/home/margaret/projects/quarterly-accounts/2026/december/summary-final.ods";
const char* RightPath = "/srv/backup/margaret/quarterly-accounts/2026/december/summary-final.ods";

}  // namespace

// The message dialogs follow one order: build the message, Load it, then check the fit. Load has
// to come first because it is the filled-in text that must fit, not the empty form.
class tst_DialogLayout : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test, also after a failed one, so state left by one dialog does not influence
  // the next.
  void cleanup() { ResetWindowTestState(); }

  void copyWarning() {
    TCopyWarning dialog;
    // Two-digit months, days and hours make the dates close to their widest.
    TMessage m =
        CopyWarningMessage(RightPath, "12/21/26 11:40:00 pm", LeftPath, "12/22/26 09:05:12 am");
    dialog.Load(m);
    test::ExpectPagesFit(dialog, "CopyWarning");
  }

  void deleteWarning() {
    TDeleteWarning dialog;
    // The last part has carriage returns inside it, so this covers text with line breaks as well
    // as a long path.
    TMessage m =
        DeleteWarningMessage("Confirm Delete Readonly", LeftPath, "is READONLY.\r\rDelete anyway?");
    dialog.Load(m);
    test::ExpectPagesFit(dialog, "DeleteWarning");
  }

  void deleteConfirm() {
    TDeleteConfirm dialog;
    // Counts of several digits widen the sentence more than the usual one or two files would.
    TMessage m = DeleteConfirmMessage(1234, 56789, 3);
    dialog.Load(m);
    test::ExpectPagesFit(dialog, "DeleteConfirm");
  }

  void renameDialog() {
    TRenameDlg dialog;
    TMessage m = RenameMessage("summary-final-with-the-late-corrections.ods");
    dialog.Load(m);
    test::ExpectPagesFit(dialog, "Rename");
  }

  void pathWarning() {
    TPathWarning dialog(RightPath, "/srv/backup/margaret/quarterly-accounts");
    test::ExpectPagesFit(dialog, "PathWarning");
  }

  void saveSession() {
    // Declared before the dialog, so it is in place when the constructor runs and is destroyed
    // only after the dialog.
    test::IsolatedHome home;
    // The long first name tests the width of the list entries, and the preset name is one that the
    // list already holds.
    TSaveSession dialog({"Accounts against the backup server", "Photos"}, "Photos");
    test::ExpectPagesFit(dialog, "SaveSession");
  }

  void sessionSettings() {
    test::IsolatedHome home;
    TPickDirs dialog;
    test::ExpectPagesFit(dialog, "SessionSettings");
  }

  void reportDestination() {
    TReportDlg dialog;
    dialog.setWindowTitle("Folder Comparison Report");
    test::ExpectPagesFit(dialog, "ReportDestination");
  }

  // The three dialogs share one test and stay alive until its end, so cleanup runs once for all of
  // them.
  void viewerDialogs() {
    TGoToLine goTo;
    test::ExpectPagesFit(goTo, "GoToLine");
    TFindDialog find;
    test::ExpectPagesFit(find, "Find");
    TClipboardDlg clipboard;
    test::ExpectPagesFit(clipboard, "CopyToClipboard");
  }

  void aboutAndInfo() {
    TAboutBox about;
    test::ExpectPagesFit(about, "About");
    // The counts range from two to six digits, so both narrow and wide numbers are laid out.
    TComparisonInfo info(TComparisonCounts{123456, 7890, 12, 3456});
    test::ExpectPagesFit(info, "ComparisonInfo");
  }

  void newRulesAndPlugin() {
    test::IsolatedHome home;
    // The second name is the long one that the list has to show whole.
    TNewRules rules({"Default", "Source code without the generated folders"});
    test::ExpectPagesFit(rules, "NewRules");
    TNewPlugin plugin;
    test::ExpectPagesFit(plugin, "NewPlugin");
  }
};

DUOVEX_QTEST_MAIN(tst_DialogLayout)
#include "tst_DialogLayout.moc"
