// The Session Settings dialog and its two small dialogs, driven offscreen with scripted answers
// over real temporary folders and an isolated settings file.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "core/ui/FolderList.h"
#include "core/ui/HelpContext.h"
#include "core/ui/PathEdit.h"
#include "core/ui/PickDirs.h"
#include "core/ui/SaveSession.h"
#include "fileops/ui/AnswerDialog.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SettingsFile.h"
#include "platform/qt/DialogRegistry.h"
#include "support/WindowTest.h"

using namespace duovex;

// Qt Test runs the private slots as tests, with init() before each one and cleanup() after it, so
// a test starts from the same two rules besides the default, three sessions and three folders,
// whatever the one before did. Most dialogs are shown without exec(), so the test can go on, click
// the controls and read result() afterwards. Answers to further dialogs are queued in script
// before the click that asks for them.
class tst_PickDirs : public QObject {
  Q_OBJECT

  QTemporaryDir* home = nullptr;
  // Kept apart from home, so that a listing of this folder holds just what the tests create in it.
  QTemporaryDir* folders = nullptr;
  // Platform().Messages points at this same object from init() on; the class owns it and deletes
  // it in cleanup().
  TScriptedMessages* script = nullptr;
  std::string a, b, c;  // three real folders
  // The working folder before the test, put back by cleanup().
  QString startFolder;

  // Makes the folder with any missing parents, so nested names such as "a/src" work, and returns
  // its absolute path without a trailing "/".
  std::string Folder(const char* name) {
    folders->path();
    QDir(folders->path()).mkpath(name);
    return (folders->path() + "/" + name).toStdString();
  }
  // A folder as the session string holds it.
  static std::string E(const std::string& folder) {
    // An unescaped "/" in a folder would read as the end of the field, so "/tmp/a" has to be
    // written "%2Ftmp%2Fa". Only "/" is handled here, so the folders passed in must hold no "%" or
    // control characters, which the session string escapes as well.
    std::string out;
    for (char ch : folder) out += ch == '/' ? std::string("%2F") : std::string(1, ch);
    return out;
  }
  std::string Settings(const std::string& key) {
    return TSettingsFile().ReadString(settings::SessionsSection, key, "<none>");
  }
  // Fills the list in memory only; nothing reaches the settings file until the code under test
  // saves the list.
  void SetSessions(const std::vector<std::string>& lines) { SessionList.Lines = lines; }
  // The names in list order, which the tests compare because saving and OK place sessions
  // differently.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < SessionList.Count(); ++i) names.push_back(SessionList.Name(i));
    return names;
  }
  static QStringList Choices(const TPickDirs& d) {
    QStringList items;
    for (int i = 0; i < d.SessionChoices->count(); ++i) items << d.SessionChoices->itemText(i);
    return items;
  }
  // Runs the dialog registered under message.Dialog, with act on it once it is open; a failed
  // check inside act closes it, so the test fails instead of hanging.
  static int RunDialog(TMessage& message, const std::function<void(QDialog*)>& act) {
    // The dialog call below blocks until the dialog closes, so the action is queued first and runs
    // from the dialog's own event loop.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) QFAIL("no dialog open");
      act(dialog);
      // A failed QVERIFY or QCOMPARE returns only from act, with the dialog still open. Closing it
      // here ends the blocking call; if act has already closed it, its result stands.
      if (dialog->isVisible()) dialog->reject();
    });
    return FindDialog(message.Dialog)(message, nullptr);
  }
  // Events are processed once so that showing and focus have taken effect before the test looks at
  // the controls.
  static void Open(TPickDirs& d) {
    d.show();
    QCoreApplication::processEvents();
  }
  // With everything selected, the insertion replaces the old filters instead of adding to them.
  static void EditFilters(TPickDirs& d, const QString& text) {
    d.Filters->setFocus();
    d.Filters->selectAll();
    d.Filters->insertPlainText(text);
  }

 private slots:
  void init() {
    startFolder = QDir::currentPath();
    home = new QTemporaryDir;
    folders = new QTemporaryDir;
    // Set before any test body runs, so that settings are read and written under the temporary
    // folder.
    setenv("DUOVEX_HOME", home->path().toLocal8Bit().constData(), 1);
    script = new TScriptedMessages;
    Platform().Messages = script;
    a = Folder("a");
    b = Folder("b");
    c = Folder("c");
    // Tests pick rules by position in this list: 0 is "<default>", 1 "Pascal" and 2 "Quick".
    RulesList.Lines = {"<default>=f30;t8;s1F40A00;mE", "Pascal=f30;t4;s2581400;m701E",
                       "Quick=f30;t8;s640501;mE"};
    // "Work" differs from "Other" in both folders, filters and rules, so a switch between them
    // shows in each control. "Other" names no rules and so gets "<default>". All the folders of
    // these two exist, so OK asks nothing about them.
    SetSessions({"Work=" + E(a) + "/" + E(b) + "/*.pas/*.dfm//Pascal",
                 "Other=" + E(b) + "/" + E(c) + "/*.txt", "<untitled>=././*.*"});
  }
  // Centred over its owner, wherever the owner was placed (as at the first start).
  void centredOverTheOwner() {
    QWidget owner;
    owner.setGeometry(120, 90, 700, 500);
    owner.show();
    TPickDirs d(&owner);
    Open(d);
    // The centre of the owner lies near (470, 340). A difference of up to 2 pixels on either axis
    // passes, since halving odd sizes rounds.
    const QPoint offset = d.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
  }
  void cleanup() {
    QCOMPARE(script->Unexpected, 0);
    // The reset comes before the deletions below, because init() pointed Platform().Messages at
    // script.
    ResetWindowTestState();
    delete script;
    // Deleting a QTemporaryDir also removes its folder from disk. The working folder may be inside
    // it, which is why the return to startFolder, an absolute path, still has to follow.
    delete folders;
    delete home;
    unsetenv("DUOVEX_HOME");
    QDir::setCurrent(startFolder);  // a focused folder list enters its folder
  }

  // No test step loads CurrentSession here, so the dialog falls back to the first line of the
  // list.
  void opensTheFirstSessionWhenNothingWasLoaded() {
    TPickDirs d;
    Open(d);
    QCOMPARE(d.windowTitle(), QString("Session Settings"));
    QCOMPARE(Choices(d), QStringList({"Work", "Other", "<untitled>"}));
    QCOMPARE(d.SessionChoices->currentText(), QString("Work"));
    QCOMPARE(d.DirectoryListBox1->Folder(), a);
    QCOMPARE(d.DirectoryListBox2->Folder(), b);
    QCOMPARE(d.Path1->text(), QString::fromStdString(a));
    QCOMPARE(d.Filters->toPlainText(), QString("*.pas\n*.dfm"));
    QCOMPARE(d.RulesPick->currentText(), QString("Pascal"));
    QVERIFY(d.StartupCheck->isChecked());
    QVERIFY(d.OkBtn->isDefault());
    QVERIFY(!d.Modified());
    for (QPushButton* on : {d.NewBtn, d.DeleteBtn, d.OkBtn, d.CancelBtn, d.SaveAsBtn})
      QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    // These three act on pending edits, so they stay disabled until a control is changed; the edit
    // tests below check the reverse state.
    for (QPushButton* off : {d.SaveBtn, d.UseUntitledBtn, d.DiscardBtn})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    QCOMPARE(QApplication::focusWidget(), d.SessionChoices);
  }

  void controlsCarryTheirHelpContexts() {
    // A path field shares the number of the folder list it belongs to, and OK gives the same
    // number as the dialog itself, 3.
    TPickDirs d;
    const std::pair<QWidget*, int> table[] = {{&d, 3},
                                              {d.SessionChoices, 10101},
                                              {d.NewBtn, 10102},
                                              {d.DeleteBtn, 10103},
                                              {d.DirectoryListBox1, 10104},
                                              {d.Path1, 10104},
                                              {d.DirectoryListBox2, 10105},
                                              {d.Filters, 10109},
                                              {d.AllFilesBtn, 10110},
                                              {d.RulesPick, 10111},
                                              {d.SaveBtn, 10115},
                                              {d.SaveAsBtn, 10116},
                                              {d.UseUntitledBtn, 10117},
                                              {d.DiscardBtn, 10118},
                                              {d.OkBtn, 3}};
    for (auto [widget, context] : table) QCOMPARE(HelpContextOf(widget), context);
    int shown = 0;
    HelpHandler = [&](int context) { shown = context; };
    Open(d);
    d.RulesPick->setFocus();
    // The key goes to the dialog, yet the number expected is that of the focused rules box: the
    // focus decides which help is shown.
    QTest::keyClick(&d, Qt::Key_F1);
    // The handler holds a reference to the local variable shown, so it must be removed before this
    // method returns.
    HelpHandler = nullptr;
    QCOMPARE(shown, 10111);
  }

  void aLoadedSessionIsCopiedAndOnlyOkHandsTheChoiceOver() {
    CurrentSession.LoadFromList(0);
    TPickDirs d;
    Open(d);
    QCOMPARE(d.SessionChoices->currentText(), QString("Work"));
    d.SessionChoices->setCurrentIndex(1);
    // In Qt, setCurrentIndex() does not emit activated(), which stands for a choice made by the
    // user, so the test emits it.
    emit d.SessionChoices->activated(1);
    QCOMPARE(d.DirectoryListBox1->Folder(), b);
    QCOMPARE(d.Filters->toPlainText(), QString("*.txt"));
    QCOMPARE(d.RulesPick->currentText(), QString("<default>"));
    // The choice has only reached the dialog's working copy; CurrentSession changes with the click
    // on OK below.
    QCOMPARE(CurrentSession.Name, std::string("Work"));
    QVERIFY(!d.Modified());
    d.OkBtn->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(CurrentSession.Name, std::string("Other"));
    QCOMPARE(CurrentSession.RightBaseFolder, c);
    // OK moves the chosen session to the top: Work, Other, <untitled> becomes Other, Work,
    // <untitled>. The keys in the settings file follow the same order.
    QCOMPARE(Names(), std::vector<std::string>({"Other", "Work", "<untitled>"}));
    TStringList saved;
    TSettingsFile().ReadSection(settings::SessionsSection, saved);
    QCOMPARE(saved.Lines, Names());
  }

  void dialogCancelChangesNothing() {
    CurrentSession.LoadFromList(0);
    TPickDirs d;
    Open(d);
    // The signal's argument alone selects the session, so the box's own index need not change
    // first.
    emit d.SessionChoices->activated(1);
    d.CancelBtn->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(CurrentSession.Name, std::string("Work"));
    QCOMPARE(Names(), std::vector<std::string>({"Work", "Other", "<untitled>"}));
  }

  // The numbers are the case labels of the switch in the test that follows; a new row needs a case
  // there.
  void editingMarksModifiedAndLocksTheChoice_data() {
    QTest::addColumn<int>("edit");
    QTest::newRow("left folder") << 0;
    QTest::newRow("filters") << 1;
    QTest::newRow("rules") << 2;
    QTest::newRow("all files") << 3;
    QTest::newRow("typed path") << 4;
    QTest::newRow("exclude") << 5;
  }
  void editingMarksModifiedAndLocksTheChoice() {
    QFETCH(int, edit);
    TPickDirs d;
    Open(d);
    switch (edit) {
      case 0:
        // c is neither folder of "Work", so picking it is a real change.
        d.DirectoryListBox1->PickFolder(c);
        break;
      case 1:
        EditFilters(d, "*.cpp");
        break;
      case 2:
        // "Work" starts with "Pascal" at 1. Unlike the session choice, this box counts a change of
        // index as an edit without activated() being emitted.
        d.RulesPick->setCurrentIndex(2);
        break;
      case 3:
        d.AllFilesBtn->click();
        break;
      case 4:
        QTest::keyClicks(d.Path2, "x");
        break;
      case 5:
        d.ExcludesBtn->menu()->actions().first()->trigger();
        break;
    }
    QVERIFY(d.Modified());
    // While edits are pending, the session cannot be switched and the dialog cannot be left by OK
    // or Cancel: the edits must first be saved, used untitled or discarded.
    for (QWidget* off : {static_cast<QWidget*>(d.SessionChoices), static_cast<QWidget*>(d.NewBtn),
                         static_cast<QWidget*>(d.DeleteBtn), static_cast<QWidget*>(d.OkBtn),
                         static_cast<QWidget*>(d.CancelBtn)})
      QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    for (QPushButton* on : {d.SaveBtn, d.UseUntitledBtn, d.DiscardBtn})
      QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    // Enter now goes to Use Untitled, since the disabled OK can no longer be the default button.
    QVERIFY(d.UseUntitledBtn->isDefault());
    QVERIFY(!d.OkBtn->isDefault());
    if (edit == 3) {
      QCOMPARE(d.Filters->toPlainText(), QString("*.*"));
      QCOMPARE(QApplication::focusWidget(), d.RulesPick);
    }
    if (edit == 4) QCOMPARE(d.DirectoryListBox2->Folder(), b);  // typed, not applied yet
    if (edit == 5) QCOMPARE(d.Filters->toPlainText(), QString("*.pas\n*.dfm\n-.git/"));
    // Escape is no way out while edits are pending.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // Discard reloads the stored session into all the controls, including a typed path that never
    // reached the folder list, and makes OK available again.
    d.DiscardBtn->click();
    QVERIFY(!d.Modified());
    QCOMPARE(d.DirectoryListBox1->Folder(), a);
    QCOMPARE(d.DirectoryListBox2->Folder(), b);
    QCOMPARE(d.Filters->toPlainText(), QString("*.pas\n*.dfm"));
    QCOMPARE(d.RulesPick->currentText(), QString("Pascal"));
    QVERIFY(d.OkBtn->isEnabled());
  }

  void saveKeepsTheNameOfAnEditedSessionInPlace() {
    TPickDirs d;
    Open(d);
    emit d.SessionChoices->activated(1);
    d.DirectoryListBox1->PickFolder(c);
    // The empty lines are dropped when the text becomes filters, so just "*.h" and "*.cpp" are
    // stored.
    EditFilters(d, "*.h\n\n*.cpp\n");
    d.RulesPick->setCurrentIndex(2);
    d.SaveBtn->click();
    // Save keeps "Other" at its second place; only the later OK moves it to the top.
    QCOMPARE(Names(), std::vector<std::string>({"Work", "Other", "<untitled>"}));
    // After the filters come "//", the rules name, "/", the empty left offset, "/" and the empty
    // right offset, which gives "//Quick//".
    QCOMPARE(Settings("Other"), E(c) + "/" + E(c) + "/*.h/*.cpp//Quick//");
    QVERIFY(!d.Modified());
    QCOMPARE(d.WorkingSession().Name, std::string("Other"));
    d.OkBtn->click();
    QCOMPARE(CurrentSession.Name, std::string("Other"));
    QCOMPARE(CurrentSession.Filters.Lines, std::vector<std::string>({"*.h", "*.cpp"}));
    QCOMPARE(Names(), std::vector<std::string>({"Other", "Work", "<untitled>"}));
  }

  void emptiedFiltersMeanAllFiles() {
    TPickDirs d;
    Open(d);
    EditFilters(d, "\n  \n");
    // Copies the controls into the working session. Lines that are empty or hold only blanks are
    // no filters, and with none left "*.*" is put in, so the list does not end up empty.
    d.ApplyControls();
    QCOMPARE(d.WorkingSession().Filters.Lines, std::vector<std::string>({"*.*"}));
  }

  void saveStaysDisabledForTheUntitledSession() {
    SetSessions(
        {"<untitled>=" + E(a) + "/" + E(b) + "/*.*", "Work=" + E(a) + "/" + E(b) + "/*.pas"});
    TPickDirs d;
    Open(d);
    QCOMPARE(d.SessionChoices->currentText(), QString("<untitled>"));
    // This edit would enable Save for a named session; here only Use Untitled becomes available.
    d.DirectoryListBox2->PickFolder(c);
    QVERIFY(!d.SaveBtn->isEnabled());
    QVERIFY(d.UseUntitledBtn->isEnabled());
  }

  void useUntitledStoresTheEditsFirstAndUsesThem() {
    SetSessions({"Work=" + E(a) + "/" + E(b) + "/*.pas", "<untitled>=././*.*"});
    CurrentSession.LoadFromList(0);
    TPickDirs d;
    Open(d);
    d.DirectoryListBox2->PickFolder(c);
    d.UseUntitledBtn->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(CurrentSession.Name, std::string("<untitled>"));
    QCOMPARE(CurrentSession.RightBaseFolder, c);
    // The edited session is stored as "<untitled>" and moved to the top, in place of the old
    // untitled line, while "Work" keeps its own folders.
    QCOMPARE(Names(), std::vector<std::string>({"<untitled>", "Work"}));
    // The rules are the default and there are no offsets, so the string ends after the filters.
    QCOMPARE(Settings("<untitled>"), E(a) + "/" + E(c) + "/*.pas");
    QCOMPARE(Settings("Work"), E(a) + "/" + E(b) + "/*.pas");
  }

  void saveAsStoresANewNameFirstWithEqualsReplaced() {
    TPickDirs d;
    Open(d);
    d.DirectoryListBox1->PickFolder(c);
    // A list line is "name=value", so an "=" inside the name would end it early; each one is
    // replaced by "-", giving "a-b-c".
    script->AnswerWithText(mrOk, "a=b=c");
    d.SaveAsBtn->click();
    QCOMPARE(script->Asked.back().Dialog, std::string("TSaveSession"));
    // The dialog is offered the existing names, but no name is proposed.
    QCOMPARE(script->Asked.back().Input, std::string());
    QCOMPARE(script->Asked.back().Fields,
             std::vector<std::string>({"Work", "Other", "<untitled>"}));
    // The new name goes first and drops the untitled first line (there is none here).
    QCOMPARE(Names(), std::vector<std::string>({"a-b-c", "Work", "Other", "<untitled>"}));
    QCOMPARE(d.SessionChoices->currentText(), QString("a-b-c"));
    QCOMPARE(Settings("a-b-c"), E(c) + "/" + E(b) + "/*.pas/*.dfm//Pascal//");
    // "Work" keeps the text it was given, ending in "//Pascal"; a string written from a session
    // ends in "//Pascal//", as the line above shows.
    QCOMPARE(Settings("Work"), E(a) + "/" + E(b) + "/*.pas/*.dfm//Pascal");
    QVERIFY(!d.Modified());
    QVERIFY(d.OkBtn->isEnabled());
  }

  void saveAsAnExistingNameReplacesItInPlace() {
    TPickDirs d;
    Open(d);
    EditFilters(d, "*.md");
    script->AnswerWithText(mrOk, "Other");
    d.SaveAsBtn->click();
    QCOMPARE(Names(), std::vector<std::string>({"Work", "Other", "<untitled>"}));
    QCOMPARE(d.SessionChoices->currentIndex(), 1);
    // The folders and rules come from "Work", the session being edited, and replace all that
    // "Other" held, not just its filters.
    QCOMPARE(Settings("Other"), E(a) + "/" + E(b) + "/*.md//Pascal//");
  }

  void saveAsCancelledOrEmptyStoresNothing() {
    TPickDirs d;
    Open(d);
    EditFilters(d, "*.md");
    script->Answer(mrCancel);
    d.SaveAsBtn->click();
    // OK with an empty name counts as a refusal just as Cancel does, and the edits stay pending.
    script->AnswerWithText(mrOk, "");
    d.SaveAsBtn->click();
    QCOMPARE(Names(), std::vector<std::string>({"Work", "Other", "<untitled>"}));
    QVERIFY(d.Modified());
  }

  void newStoresTheShownSessionAsUntitled() {
    TPickDirs d;
    Open(d);
    d.NewBtn->click();
    // The copy of "Work" replaces the untitled line where it stands, so the order is unchanged.
    QCOMPARE(Names(), std::vector<std::string>({"Work", "Other", "<untitled>"}));
    QCOMPARE(Settings("<untitled>"), E(a) + "/" + E(b) + "/*.pas/*.dfm//Pascal//");
    QCOMPARE(d.SessionChoices->currentText(), QString("<untitled>"));
    QCOMPARE(QApplication::focusWidget(), d.DirectoryListBox1);
  }

  void deleteAsksAndShowsTheFirstSession() {
    TPickDirs d;
    Open(d);
    script->Answer(mrNo);
    d.DeleteBtn->click();
    QCOMPARE(script->LastText(), std::string("Delete the \"Work\" session?"));
    QCOMPARE(script->Asked.back().Buttons, unsigned(mbYes | mbNo));
    QCOMPARE(script->Asked.back().Kind, mkConfirmation);
    QCOMPARE(SessionList.Count(), 3);
    script->Answer(mrYes);
    d.DeleteBtn->click();
    QCOMPARE(Names(), std::vector<std::string>({"Other", "<untitled>"}));
    QCOMPARE(Settings("Work"), std::string("<none>"));
    // After a deletion the dialog shows the session that is now first.
    QCOMPARE(d.SessionChoices->currentText(), QString("Other"));
    QCOMPARE(d.DirectoryListBox1->Folder(), b);
  }

  void deletingTheOnlySessionLeavesTheUntitledDefault() {
    SetSessions({"Work=" + E(a) + "/" + E(b) + "/*.pas"});
    TPickDirs d;
    Open(d);
    script->Answer(mrYes);
    d.DeleteBtn->click();
    // The list is not left empty: deleting its last session puts a default untitled line in its
    // place.
    QCOMPARE(SessionList.Lines, std::vector<std::string>({"<untitled>=././*.*"}));
    QCOMPARE(Settings("<untitled>"), std::string("././*.*"));
    QCOMPARE(Choices(d), QStringList({"<untitled>"}));
    // A relative folder is handed back as written, not turned into an absolute path.
    QCOMPARE(d.DirectoryListBox1->Folder(), std::string("."));
    QCOMPARE(d.Filters->toPlainText(), QString("*.*"));
  }

  void aSessionMissingFromTheListIsStoredAsUntitled() {
    CurrentSession.LoadFromList(0);
    // The name is changed only in CurrentSession, so the list has no line for it.
    CurrentSession.Name = "Gone";
    TPickDirs d;
    Open(d);
    QCOMPARE(d.SessionChoices->currentText(), QString("<untitled>"));
    // Opening the dialog is enough to store the session, over the untitled line already in the
    // list; no button has been clicked.
    QCOMPARE(Settings("<untitled>"), E(a) + "/" + E(b) + "/*.pas/*.dfm//Pascal//");
  }

  void aRulesNameNoLongerListedLeavesRulesPickUnchanged() {
    SetSessions({"Work=" + E(a) + "/" + E(b) + "/*.pas//Quick",
                 "Old=" + E(a) + "/" + E(b) + "/*.pas//Gone"});
    TPickDirs d;
    Open(d);
    QCOMPARE(d.RulesPick->currentText(), QString("Quick"));
    emit d.SessionChoices->activated(1);
    QCOMPARE(d.RulesPick->currentText(), QString("Quick"));
    // The box cannot show "Gone" and stays at "Quick", but the session keeps its own name, so
    // looking at it does not change its rules.
    QCOMPARE(d.WorkingSession().TextRules.Name, std::string("Gone"));
  }

  void okWithAMissingFolderTakesTheReplacementUntitled() {
    std::string missing = c + "/gone/deeper";
    SetSessions({"Work=" + E(missing) + "/" + E(b) + "/*.pas"});
    TPickDirs d;
    Open(d);
    QCOMPARE(d.DirectoryListBox1->Folder(), missing);
    // Only the left folder is missing, so one answer is enough. It is queued before the click,
    // because OK asks at once.
    script->AnswerWithText(mrOk, a);
    d.OkBtn->click();
    QCOMPARE(script->Asked.size(), size_t(1));
    QCOMPARE(script->Asked[0].Dialog, std::string("TPathWarning"));
    QCOMPARE(script->Asked[0].Fields[0], missing);
    // The folder proposed is the nearest existing parent: neither "gone" nor "deeper" exists, so
    // it is c.
    QCOMPARE(script->Asked[0].Input, c);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // With a replaced folder the session is no longer the stored "Work", so it goes on as
    // "<untitled>".
    QCOMPARE(CurrentSession.Name, std::string("<untitled>"));
    QCOMPARE(CurrentSession.LeftBaseFolder, a);
  }

  void cancelledReplacementKeepsTheDialogOpen() {
    SetSessions({"Work=" + E(c + "/gone") + "/" + E(b) + "/*.pas"});
    TPickDirs d;
    Open(d);
    script->Answer(mrCancel);
    d.OkBtn->click();
    QVERIFY(d.isVisible());
    // Nothing was handed over: CurrentSession is still as it was before the dialog opened.
    QCOMPARE(CurrentSession.Name, std::string());
    d.reject();
  }

  void theStartupCheckWritesItsOption() {
    TPickDirs d;
    Open(d);
    d.StartupCheck->setChecked(false);
    // The option is no part of a session, so changing it neither marks the session modified nor
    // locks the choice.
    QVERIFY(!d.Modified());
    d.OkBtn->click();
    // The default passed is true, so the check holds only if false was really stored.
    QVERIFY(!TSettingsFile().ReadBool(settings::DirectoryWindow, settings::AutoPickKey, true));
  }

  void pathWarningShowsTheFolderAndReturnsTheEdit() {
    TMessage m;
    m.Dialog = "TPathWarning";
    m.Fields = {"/no/such/folder"};
    // Input carries the proposal in and the user's path out; Fields holds the missing folder.
    m.Input = "/no";
    int answer = RunDialog(m, [](QDialog* w) {
      QCOMPARE(w->windowTitle(), QString("Path Not Found"));
      QCOMPARE(w->findChild<TPathLabel*>("MissingFolder")->Path(), QString("/no/such/folder"));
      QVERIFY(!w->findChild<QLabel*>("Icon")->pixmap().isNull());
      auto* edit = w->findChild<QLineEdit*>("NewPath");
      QCOMPARE(edit->text(), QString("/no"));
      auto* ok = w->findChild<QPushButton*>("OkBtn");
      QVERIFY(ok->isDefault());
      // The focus is on OK and not on the path, so Enter takes the proposal straight away.
      QCOMPARE(w->focusWidget(), ok);
      QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
      edit->setText("/tmp");
      QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrOk));
    QCOMPARE(m.Input, std::string("/tmp"));

    // The run above left "/tmp" here, so the proposal is set again to show that closing the window
    // leaves it alone.
    m.Input = "/no";
    QCOMPARE(RunDialog(m, [](QDialog* w) { w->close(); }), int(mrCancel));
    QCOMPARE(m.Input, std::string("/no"));

    // A proposal named in Latin-1 shows decoded; taken unchanged, it keeps its bytes.
    m.Input = "/caf\xE9";
    answer = RunDialog(m, [](QDialog* w) {
      QCOMPARE(w->findChild<QLineEdit*>("NewPath")->text(), QString::fromUtf8("/café"));
      QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrOk));
    // The byte E9 alone is not valid UTF-8. Had the shown text been converted back, the path would
    // hold the bytes C3 A9 and name another folder.
    QCOMPARE(m.Input, std::string("/caf\xE9"));
  }

  void saveSessionOffersTheNamesAndReturnsTheText() {
    TMessage m;
    m.Dialog = "TSaveSession";
    m.Fields = {"Work", "Other"};
    int answer = RunDialog(m, [](QDialog* dialog) {
      auto* w = qobject_cast<TSaveSession*>(dialog);
      QVERIFY(w);
      QCOMPARE(w->windowTitle(), QString("Save Session"));
      QCOMPARE(w->SessionName->count(), 2);
      QCOMPARE(w->SessionName->currentText(), QString());
      QCOMPARE(HelpContextOf(w->SessionName), 41001);
      QTest::keyClicks(w->SessionName, "Mine");
      QTest::keyClick(w, Qt::Key_Return);
    });
    QCOMPARE(answer, int(mrOk));
    QCOMPARE(m.Input, std::string("Mine"));
  }

  // DUOVEX_SHOW=seconds keeps the dialog on screen for a look (run under a display server).
  void showForALook() {
    // An unset or unreadable variable gives 0, and the test is skipped.
    const int seconds = qEnvironmentVariableIntValue("DUOVEX_SHOW");
    if (!seconds) QSKIP("set DUOVEX_SHOW to look at the dialog");
    TPickDirs d;
    d.show();
    // Half the time is spent before the folder change and half after it: with DUOVEX_SHOW=4, 2
    // seconds each. The small dialogs below stay 2 seconds each.
    QTest::qWait(seconds * 500);
    d.DirectoryListBox2->PickFolder(c);
    QTest::qWait(seconds * 500);
    d.reject();
    for (const char* name : {"TPathWarning", "TSaveSession"}) {
      TMessage m;
      m.Dialog = name;
      m.Fields = {c + "/gone/deeper/still", "Work"};
      m.Input = c;
      // The action only waits; RunDialog then closes the dialog, so nobody has to.
      RunDialog(m, [seconds](QDialog*) { QTest::qWait(seconds * 500); });
    }
  }

  void folderListShowsHiddenFoldersOnlyOnTheWay() {
    std::string hidden = Folder(".hidden/inner");
    TFolderList list;
    list.SetFolder(hidden);
    QCOMPARE(list.Folder(), hidden);
    QCOMPARE(list.currentItem()->text(0), QString("inner"));
    // Two steps up from "inner": first ".hidden", then the folder that holds a, b and c. There
    // ".hidden" is listed because it leads to the chosen folder.
    QTreeWidgetItem* parent = list.currentItem()->parent()->parent();
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->text(0);
    QCOMPARE(names, QStringList({".hidden", "a", "b", "c"}));
    // Created after SetFolder(), so it counts only the change made below.
    QSignalSpy changed(&list, &TFolderList::FolderChanged);
    list.setCurrentItem(parent->child(1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.Folder(), a);
  }

  // A path typed or pasted: its folder names complete, Enter shows it in the tree without closing
  // the dialog, and one not applied yet is taken by Use Untitled; "~" is the home folder.
  void typedPathsCompleteAndApply() {
    Folder("a/src");
    Folder("a/sub");
    Folder("a/.hidden");
    const QString base = folders->path();
    QCOMPARE(TPathEdit::Completions(base + "/a/s"),
             QStringList({base + "/a/src", base + "/a/sub"}));
    QCOMPARE(TPathEdit::Completions(base + "/a/"),
             QStringList({base + "/a/src", base + "/a/sub"}));  // hidden ones only asked for
    QCOMPARE(TPathEdit::Completions(base + "/a/.h"), QStringList({base + "/a/.hidden"}));
    QCOMPARE(TPathEdit::Completions("no slash"), QStringList());

    TPickDirs d;
    Open(d);
    d.Path1->setFocus();
    d.Path1->selectAll();
    QTest::keyClicks(d.Path1, base + "/a/sr");
    QVERIFY(d.Modified());
    // The popup appears from the event loop, so the check is repeated until it shows or times out.
    QTRY_VERIFY(d.Path1->completer()->popup()->isVisible());
    QCOMPARE(d.Path1->completer()->currentCompletion(), base + "/a/src");
    // While open, the popup would receive the keys that follow, and Enter could choose from it
    // instead of applying the path.
    d.Path1->completer()->popup()->hide();
    QTest::keyClicks(d.Path1, "c/");
    QTest::keyClick(d.Path1, Qt::Key_Return);
    QVERIFY(d.isVisible());
    QCOMPARE(d.DirectoryListBox1->Folder(), a + "/src");  // the trailing "/" dropped
    QCOMPARE(d.Path1->text(), QString::fromStdString(a + "/src"));

    d.Path2->setText(QString::fromStdString(c));  // pasted, not applied
    // In Qt, setText() does not emit textEdited(), so the signal is sent by hand to make the text
    // count as the user's.
    emit d.Path2->textEdited(d.Path2->text());
    d.UseUntitledBtn->click();
    QCOMPARE(CurrentSession.LeftBaseFolder, a + "/src");
    QCOMPARE(CurrentSession.RightBaseFolder, c);

    // A path field on its own, without a dialog; it hides the member of the same name.
    TPathEdit home;
    home.setText("~/x/");
    QCOMPARE(home.TypedFolder(), (QDir::homePath() + "/x").toStdString());
  }

  // A folder named in Latin-1 shows as such in the folder list and the path label, and keeps its
  // bytes as the folder chosen.
  void latin1FolderNamesShowDecoded() {
    const std::string latin1 = folders->path().toStdString() + "/caf\xE9";
    // Made with mkdir() because Folder() goes through QDir, which would write the name in the file
    // system's encoding and not as this single byte.
    QVERIFY(mkdir(latin1.c_str(), 0755) == 0);
    SetSessions({"Work=" + E(latin1) + "/" + E(b) + "/*.*", "<untitled>=././*.*"});
    {
      // The inner block destroys the dialog before the folder is removed.
      TPickDirs d;
      Open(d);
      QCOMPARE(d.DirectoryListBox1->Folder(), latin1);
      QCOMPARE(d.DirectoryListBox1->currentItem()->text(0), QString::fromUtf8("café"));
      QVERIFY2(d.Path1->text().endsWith(QString::fromUtf8("/café")), qPrintable(d.Path1->text()));
      // The text shows "é", but an unedited field returns the original bytes, so the session still
      // finds the folder.
      QCOMPARE(d.Path1->TypedFolder(), latin1);  // untouched, the path keeps its bytes
    }
    rmdir(latin1.c_str());  // QDir cannot name it
  }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
DUOVEX_QTEST_MAIN(tst_PickDirs)
#include "tst_PickDirs.moc"
