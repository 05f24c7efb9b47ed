// The main window options driven offscreen over the process-wide lists and an isolated settings
// file: filling, OK/Apply/Cancel, the restart rule, the rules, plugins and Open With pages.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "platform/SettingsFile.h"
#include "support/WindowTest.h"
#include "ui/options/MainProperties.h"
#include "ui/options/NewPlugin.h"
#include "ui/options/NewRules.h"
#include "ui/options/OptionsTestSupport.h"

using namespace duovex;

// Drives TMainProperties through its widgets and callbacks, then compares the options it was
// given, the process-wide lists and the settings file with what should have reached them. The
// tests share Running, Restarts and Script, and init rebuilds these together with the global
// lists. A test changes Running before it calls Dialog(), works the controls, and reads the stored
// text back with Key(). An answer for a message box has to be queued in Script before the click
// that raises the box.
class tst_MainProperties : public QObject {
  Q_OBJECT

  std::unique_ptr<test::IsolatedHome> Home;
  TScriptedMessages Script;
  TMainOptions Running;
  // Takes one entry for each call of Applied, so a comparison checks how often the options were
  // applied as well as the flag passed each time.
  std::vector<bool> Restarts;

  std::unique_ptr<TMainProperties> Dialog() {
    auto dialog = std::make_unique<TMainProperties>(Running, QColor(Qt::white));
    dialog->Applied = [this](bool restart) { Restarts.push_back(restart); };
    return dialog;
  }
  static std::string Key(const char* section, const char* key) {
    return TSettingsFile().ReadString(section, key, "<none>");
  }
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }

 private slots:
  void init() {
    Home = std::make_unique<test::IsolatedHome>();
    Script = TScriptedMessages();
    // The platform keeps a pointer to the member, so the line above resets Script by assigning to
    // it in place.
    Platform().Messages = &Script;
    Restarts.clear();
    Running = TMainOptions();
    Running.FontText = "Arial;9";
    Running.ReportFont = "Arial;10";
    // Red is in the low byte and blue in the third: 255 is red, 8421504 is 0x808080 grey and
    // 16711680 is 0xFF0000 blue. The combo boxes must find these values in their palette.
    Running.NewerColor = 255;
    Running.OlderColor = 8421504;
    Running.OlderThanColor = 0x123456;  // not in the palette
    Running.SingleSideColor = 16711680;
    // The list is process-wide, so rules added or deleted by one test would otherwise shift the
    // row numbers the next one relies on.
    RulesList.Lines.clear();
    for (const auto& set : settings::BuiltInRulesSets)
      RulesList.Add(std::string(set.Name) + "=" + set.Rules);
    PluginList.Lines = {"Viewer=txt", "<default>=*"};
    SendToList.Lines = {"Edit=ed %f"};
    // The session refers to its rules by name; ApplyReloadsTheSessionRules needs this one to match
    // the entry it changes.
    CurrentSession.TextRules.Name = "Pascal";
  }
  void cleanup() {
    ResetWindowTestState();
    // Must happen before the next init: assigning a new IsolatedHome over an old one would set
    // DUOVEX_HOME first and then let the old destructor unset it.
    Home.reset();
  }

  void ControlsShowTheRunningValues() {
    Running.ShowHidden = true;
    Running.ConfirmView = false;
    // Font text is family, size, style and colour parted by semicolons; the empty third field
    // means no style, and the colour is what ComboBox1 shows.
    Running.FontText = "Arial;9;;$0080";  // maroon
    auto d = Dialog();
    QVERIFY(d->ShowHidden->isChecked() && !d->ConfirmView->isChecked() && d->AutoPick->isChecked());
    QCOMPARE(Items(d->RulesList), QStringList({"<default>", "Pascal", "C-C++", "Quick"}));
    QVERIFY(!d->ModifyRulesBtn->isEnabled() && !d->DeleteRulesBtn->isEnabled());
    QCOMPARE(d->ComboBox1->currentIndex(), 1);
    QCOMPARE(d->ComboBox2->currentIndex(), 9);
    QCOMPARE(d->ComboBox3->currentIndex(), 7);
    // A colour outside the palette leaves its box without a selection, which OK later takes as
    // "keep the old value".
    QCOMPARE(d->ComboBox4->currentIndex(), -1);
    QCOMPARE(d->ComboBox5->currentIndex(), 12);
    QCOMPARE(d->Sample->font().family(), QString("Arial"));
    QCOMPARE(d->Sample->font().pointSize(), 9);
    QCOMPARE(Items(d->InstalledPlugins), QStringList({"Viewer=txt", "<default>=*"}));
    QCOMPARE(d->ExternalAppsEdit->toPlainText(), QString("Edit=ed %f"));
  }

  void OkAppliesAndWritesCancelDiscards() {
    {
      auto d = Dialog();
      d->ShowArchive->setChecked(true);
      d->ComboBox2->setCurrentIndex(2);
      d->ComboBox1->setCurrentIndex(4);
      // "Bare" has no command and OK would refuse it, but Cancel doesn't check the memo; the final
      // Unexpected count confirms that no message came up.
      d->ExternalAppsEdit->setPlainText("Edit=ed %f\n\n   \nView=less %f\nBare\n");
      d->CancelBtn->click();
      QCOMPARE(d->result(), int(QDialog::Rejected));
    }
    QVERIFY(!Running.ShowArchive);
    QCOMPARE(Running.NewerColor, 255);
    QCOMPARE(SendToList.Count(), 1);
    // Cancel doesn't even create the settings file.
    QVERIFY(!QFile::exists(Home->Ini()));
    QVERIFY(Restarts.empty());

    auto d = Dialog();
    d->ShowArchive->setChecked(true);
    d->ComboBox2->setCurrentIndex(2);
    d->ComboBox1->setCurrentIndex(4);  // navy
    d->ExternalAppsEdit->setPlainText("Edit=ed %f\n\n   \nView=less %f\n");
    d->OkBtn->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QVERIFY(Running.ShowArchive);
    QCOMPARE(Running.NewerColor, 0x008000);
    QCOMPARE(Running.OlderThanColor, 0x123456);  // no selection: unchanged
    QCOMPARE(Running.FontText, std::string("Arial;9;;$800000"));
    QCOMPARE(Restarts, std::vector<bool>{false});
    QCOMPARE(SendToList.Lines, (std::vector<std::string>{"Edit=ed %f", "View=less %f"}));
    const char* w = settings::DirectoryWindow;
    QCOMPARE(Key(w, "ShowArchive"), std::string("1"));
    // Colours are written in decimal: palette entry 2 is 0x008000, hence 32768, and the untouched
    // 0x123456 becomes 1193046.
    QCOMPARE(Key(w, "NewerColor"), std::string("32768"));
    QCOMPARE(Key(w, "OlderThanColor"), std::string("1193046"));
    QCOMPARE(Key(w, "Font"), std::string("Arial;9;;$800000"));
    QCOMPARE(Key(w, "ReportFont"), std::string("Arial;10"));
    QCOMPARE(Key(settings::SendToSection, "View"), std::string("less %f"));
    QCOMPARE(Key(settings::PluginsSection, "Viewer"), std::string("txt"));
    QCOMPARE(Script.Unexpected, 0);
  }

  // An entry without a command would not survive the settings file: OK and Apply refuse it with
  // a message and change nothing; after Apply the memo shows the stored lines, blanks dropped.
  void OpenWithEntriesNeedACommand() {
    auto d = Dialog();
    // The four ways to be incomplete: no equals sign, nothing after it, only blanks after it, and
    // no name before it.
    const char* refused[] = {"Bare", "Edit=", "Edit=   ", "=ed %f"};
    for (const char* entry : refused) {
      Script.Answer(mrOk);
      d->ExternalAppsEdit->setPlainText(QString("Edit=ed %f\n\n") + entry + "\n");
      d->OkBtn->click();
      // Rejected is also the result of a dialog that hasn't finished, so this shows that OK did
      // not accept; the same dialog then serves the next entry.
      QCOMPARE(d->result(), int(QDialog::Rejected));
      QVERIFY2(Script.LastText().find("has no command") != std::string::npos, entry);
      QCOMPARE(d->Pages->currentWidget(), d->ExternalAppsEdit->parentWidget());
      // Blocks count from zero and blank lines count too: "Edit=ed %f" is 0, the blank is 1 and
      // the refused entry is 2, where the cursor is put.
      QCOMPARE(d->ExternalAppsEdit->textCursor().blockNumber(), 2);
      QCOMPARE(SendToList.Lines, std::vector<std::string>{"Edit=ed %f"});
      QVERIFY(Restarts.empty());
    }
    QVERIFY(!QFile::exists(Home->Ini()));
    d->ExternalAppsEdit->setPlainText("\nEdit=ed %f\n\n  \nView=less %f\n\n");
    d->ApplyBtn->click();
    QCOMPARE(d->ExternalAppsEdit->toPlainText(), QString("Edit=ed %f\nView=less %f"));
    QCOMPARE(SendToList.Lines, (std::vector<std::string>{"Edit=ed %f", "View=less %f"}));
    QCOMPARE(Script.Unexpected, 0);
  }

  void RestartOnlyWhenScanOptionsChange() {
    auto d = Dialog();
    d->ApplyBtn->click();
    d->ShowFolders->setChecked(false);
    d->ApplyBtn->click();
    d->ApplyBtn->click();
    d->DisableCutoff->setChecked(true);
    d->ApplyBtn->click();
    // Each Apply is compared with the previous one, not with the opening state: nothing changed
    // gives false, folders off true, the repeat false, cutoff disabled true.
    QCOMPARE(Restarts, (std::vector<bool>{false, true, false, true}));
    QVERIFY(!d->ShowFolders->isChecked());
    QVERIFY(Running.CutoffDisabled);
    // Disabling the cutoff changes Running but writes no value under this key.
    QCOMPARE(Key(settings::DirectoryWindow, "Cutoff"), std::string("<none>"));
  }

  void NewModifyDeleteRules() {
    auto d = Dialog();
    TRulesObject seen;
    // The two callbacks take the place of the modal dialogs; returning true stands for OK there.
    d->AskNewRules = [](QString& name, QString& copyFrom) {
      name = "a/b;c=d";
      copyFrom = "Quick";
      return true;
    };
    d->EditRulesSet = [&seen](TFolderCompareRules&, TRulesObject& text) {
      seen = text;
      text.SetTabStop(3);
      return true;
    };
    d->NewRulesClick();
    // Slash, semicolon and equals sign each become an underscore. The last two would break the
    // stored line, where "=" ends the name and ";" parts the fields.
    QCOMPARE(seen.Name, std::string("a_b_c_d"));
    QCOMPARE(seen.GetInitialMatch(), 5);  // copied from "Quick"
    // The t3 field is the tab stop set by the EditRulesSet callback; the rest came from "Quick".
    QCOMPARE(RulesList.Lines.back(), std::string("a_b_c_d=f30;t3;s640501;mE"));
    QCOMPARE(d->RulesList->currentItem()->text(), QString("a_b_c_d"));
    QVERIFY(d->ModifyRulesBtn->isEnabled() && d->DeleteRulesBtn->isEnabled());

    // Row 0 is "<default>", which may be modified but not deleted.
    d->RulesList->setCurrentRow(0);
    QVERIFY(d->ModifyRulesBtn->isEnabled() && !d->DeleteRulesBtn->isEnabled());
    d->RulesList->setCurrentRow(1);
    d->ModifyRulesClick();
    QCOMPARE(seen.Name, std::string("Pascal"));
    QVERIFY(RulesList[1].rfind("Pascal=f30;t3;", 0) == 0);
    d->EditRulesSet = [](TFolderCompareRules&, TRulesObject& text) {
      text.SetTabStop(7);
      return false;  // the rules dialog cancelled
    };
    d->ModifyRulesClick();
    // The cancelled edit set a tab stop of 7, yet the line still starts with t3: changes reach the
    // list only when the callback returns true.
    QVERIFY(RulesList[1].rfind("Pascal=f30;t3;", 0) == 0);

    d->RulesList->setCurrentRow(2);
    Script.Answer(mrNo);
    d->DeleteRulesClick();
    // Answering No keeps all five sets, the four built-in ones and the new one.
    QCOMPARE(RulesList.Count(), 5);
    Script.Answer(mrYes);
    d->DeleteRulesClick();
    QCOMPARE(Script.LastText(), std::string("Delete \"C-C++\" rules?"));
    QCOMPARE(Items(d->RulesList), QStringList({"<default>", "Pascal", "Quick", "a_b_c_d"}));
    QVERIFY(d->RulesList->selectedItems().isEmpty());
    QVERIFY(!d->ModifyRulesBtn->isEnabled() && !d->DeleteRulesBtn->isEnabled());
    TStringList names;
    // Neither OK nor Apply has been clicked, so the rules section was written by the edits
    // themselves.
    TSettingsFile().ReadSection(settings::RulesSection, names);
    QCOMPARE(names.Lines, (std::vector<std::string>{"<default>", "Pascal", "Quick", "a_b_c_d"}));

    // Rules edits stay when the options are cancelled.
    d->CancelBtn->click();
    QCOMPARE(RulesList.Count(), 4);
  }

  void ApplyReloadsTheSessionRules() {
    // Changed behind the session's back; OK with no edits must still load it. The f field is
    // hexadecimal, so f20 gives flags 0x20, and t2 a tab stop of 2.
    RulesList.Lines[1] = "Pascal=f20;t2";
    auto d = Dialog();
    d->OkBtn->click();
    QCOMPARE(CurrentSession.TextRules.TabStop, 2);
    QCOMPARE(CurrentSession.FolderRules.Flags, 0x20u);
  }

  void PluginsPage() {
    auto d = Dialog();
    d->AskPluginName = [](QString& name) {
      name = "Viewer2.DLL";
      return true;
    };
    d->show();
    d->Pages->setCurrentIndex(4);
    d->InstallPluginClick();
    // The extension is dropped and the new entry goes in at the top, moving "Viewer" to row 1 and
    // "<default>" to row 2.
    QCOMPARE(d->InstalledPlugins->item(0)->text(), QString("Viewer2="));
    QCOMPARE(d->InstalledPlugins->currentRow(), 0);
    QCOMPARE(d->PluginName->text(), QString("Viewer2"));
    QCOMPARE(d->PluginInfo->text(), QString("Viewer2.so not found"));
    QCOMPARE(d->focusWidget(), d->FileTypesEdit);
    QTest::keyClicks(d->FileTypesEdit, "*.TXT, Pas");
    // The entry follows the typing: dots go, letters turn lower case and the comma becomes a
    // blank, which with the typed blank makes two between "*txt" and "pas".
    QCOMPARE(d->InstalledPlugins->item(0)->text(), QString("Viewer2=*txt  pas"));
    QCOMPARE(d->InstalledPlugins->currentRow(), 0);

    d->InstalledPlugins->setCurrentRow(2);
    QCOMPARE(d->PluginInfo->text(), QString("Duovex's internal text viewer"));
    QCOMPARE(d->FileTypesEdit->text(), QString("*"));
    d->RemovePluginClick();  // "<default>" stays
    QCOMPARE(d->InstalledPlugins->count(), 3);
    d->InstalledPlugins->setCurrentRow(1);
    d->RemovePluginClick();
    QCOMPARE(Items(d->InstalledPlugins), QStringList({"Viewer2=*txt  pas", "<default>=*"}));
    QVERIFY(d->PluginName->text().isEmpty() && d->FileTypesEdit->text().isEmpty());

    d->AskPluginName = [](QString& name) {
      name = ".dll";  // nothing left of the name: no entry
      return true;
    };
    d->InstallPluginClick();
    QCOMPARE(d->InstalledPlugins->count(), 2);
    d->OkBtn->click();
    QCOMPARE(PluginList.Lines, (std::vector<std::string>{"Viewer2=*txt  pas", "<default>=*"}));
    QCOMPARE(Key(settings::PluginsSection, "Viewer"), std::string("<none>"));
    QCOMPARE(Key(settings::PluginsSection, "Viewer2"), std::string("*txt  pas"));
  }

  void FontsFromTheChooser() {
    const TFontChooser saved = FontChooser();
    std::vector<bool> trueTypeOnly;
    FontChooser() = [&trueTypeOnly](QFont& font, bool trueType, QWidget*) {
      trueTypeOnly.push_back(trueType);
      font.setFamily("Courier New");
      font.setPointSize(12);
      font.setBold(true);
      return true;
    };
    auto d = Dialog();
    d->FontClick();
    d->ReportFontClick();
    // Restored before the checks, because a failing one returns at once and would leave the global
    // chooser holding a reference to the local vector.
    FontChooser() = saved;
    // Only the report font asks the chooser for TrueType fonts.
    QCOMPARE(trueTypeOnly, (std::vector<bool>{false, true}));
    QCOMPARE(d->Sample->font().pointSize(), 12);
    QCOMPARE(d->ReportFontLabel->text(), QString("Courier New;12;B"));
    d->OkBtn->click();
    QCOMPARE(Running.FontText, std::string("Courier New;12;B"));
    QCOMPARE(Running.ReportFont, std::string("Courier New;12;B"));
  }

  void PageKeysWrapAround() {
    auto d = Dialog();
    d->show();
    // Shift turns Tab into Backtab, so this is Ctrl+Shift+Tab on the first page and wraps back to
    // the last, index 5.
    test::SendKey(d->AutoPick, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(d->Pages->currentIndex(), 5);
    test::SendKey(d->ExternalAppsEdit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d->Pages->currentIndex(), 0);
    // The page switch must take Ctrl+Tab before the memo can insert it as text.
    QVERIFY(!d->ExternalAppsEdit->toPlainText().contains('\t'));
  }

  void HelpContextsInTheirRange() {
    auto d = Dialog();
    const std::set<int> contexts = test::HelpContexts(d.get());
    // The set is sorted, so its first and last elements are the lowest and highest context in the
    // dialog.
    QCOMPARE(*contexts.begin(), 20100);  // the first page's own
    QCOMPARE(*contexts.rbegin(), 20601);
    // Page n has to carry 20000 + 100n and the number after it, for example 20300 and 20301 on
    // page 3.
    for (int page = 1; page <= 6; ++page) {
      QVERIFY(contexts.count(20000 + page * 100));
      QVERIFY(contexts.count(20001 + page * 100));
    }
  }

  void Screenshots() {
    auto d = Dialog();
    // Selects a plugin so that its page is pictured with the name and file types filled in.
    d->InstalledPlugins->setCurrentRow(1);
    for (int i = 0; i < d->Pages->count(); ++i) {
      d->Pages->setCurrentIndex(i);
      test::Shot(d.get(), QString("main%1").arg(i + 1));
    }
    TNewRules rules({"<default>", "Pascal"});
    test::Shot(&rules, "newrules");
    TNewPlugin plugin;
    test::Shot(&plugin, "newplugin");
  }
};

DUOVEX_QTEST_MAIN(tst_MainProperties)
#include "tst_MainProperties.moc"
