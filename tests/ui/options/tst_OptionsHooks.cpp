// The dialogs opened from the running windows: the viewer's rules and options commands, with the
// modal dialogs answered by clicking their buttons.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "folders/Entry.h"
#include "folders/TreeCompare.h"
#include "platform/SettingsFile.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/common/WindowSettings.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainMenus.h"
#include "ui/options/MainProperties.h"
#include "ui/options/MainWindowHooks.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ViewerProperties.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerTestSupport.h"

using namespace duovex;

namespace {

// Runs change on the modal dialog of type T as soon as it shows.
template <typename T>
void WhenShown(std::function<void(T&)> change) {
  // The zero timer only fires once an event loop runs, which here is the dialog's own modal loop.
  // So this must be called before the command that opens the dialog, and change has to close it,
  // or that command does not return.
  QTimer::singleShot(0, [change] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    change(*dialog);
  });
}

}  // namespace

// Each test queues its answer first, then runs the command, which blocks until the dialog closes,
// and then checks the window, the globals and the settings file.
class tst_OptionsHooks : public QObject {
  Q_OBJECT

  // A folder window on two fixture folders, one of them holding a hidden file.
  struct MainFixture {
    MainFixture() : Left({{"a.txt", "a", 0}, {".hidden", "h", 0}}), Right({{"a.txt", "a", 0}}) {
      // The settings folder and the globals below are set before the form is built, so that it
      // starts from them and not from the user's own settings.
      qputenv("DUOVEX_HOME", Home.path().toUtf8());
      Platform().Messages = &Script;
      CurrentSession.Filters.Add("*.*");
      SessionList.Lines = {"<untitled>=././*.*"};
      // The key matches TextRules.Name below, which ties the session to this stored set.
      RulesList.Lines = {"<default>=f30;t8;s1F40A00;mE"};
      CurrentSession.TextRules.Name = "<default>";
      StartMode = StartTwoFolders;
      FirstArgument = Left.Root();
      SecondArgument = Right.Root();
      Form = std::make_unique<TMainForm>();
      Form->show();
      // Start-up finishes in the event loop, so row counts are only dependable after this wait.
      QTRY_VERIFY(!Form->FirstActivation);
    }
    ~MainFixture() {
      // The form goes first, while Script, the folders and the globals it was built on are still
      // there; leaving it to member destruction would reset the state under a live form.
      Form.reset();
      ResetWindowTestState();
    }
    int Rows() const { return ComparisonTree.List->Count(); }

    QTemporaryDir Home;
    test::TempTree Left, Right;
    TScriptedMessages Script;
    std::unique_ptr<TMainForm> Form;
  };

 private slots:
  // Qt Test calls this after every test function, including one that stopped early at a failed
  // check.
  void cleanup() { ResetWindowTestState(); }

  void MainOptionsApplyToTheRunningWindow() {
    MainFixture f;
    // a.txt is on both sides and makes one row; .hidden is not listed yet.
    QCOMPARE(f.Rows(), 1);
    WhenShown<TMainProperties>([](TMainProperties& d) {
      QCOMPARE(d.Pages->currentIndex(), 0);
      d.ShowArchive->setChecked(true);
      d.ComboBox2->setCurrentIndex(2);
      // Apply leaves the dialog open, so the change after it reaches the window only through OK.
      d.ApplyBtn->click();  // no scan option changed
      d.ShowHidden->setChecked(true);
      d.OkBtn->click();
    });
    QVERIFY(ShowMainOptions(*f.Form));
    QVERIFY(f.Form->Options.ShowArchive && f.Form->Style.ShowArchive);
    QCOMPARE(f.Form->Style.NewerColor, QColor(0, 128, 0));
    QVERIFY(ComparisonTree.ShowHidden);
    QCOMPARE(f.Rows(), 2);  // the comparison started again and shows the hidden file
    // A fresh settings object with an empty default shows that the value was really written, since
    // a missing key would fail the comparison.
    QCOMPARE(TSettingsFile().ReadString(settings::DirectoryWindow, "ShowHidden", ""),
             std::string("1"));
    QCOMPARE(f.Form->ListBox->font().family(), f.Form->Style.Font.family());
    // ComparisonTree is global, so the option is put back for the tests that follow.
    ComparisonTree.ShowHidden = false;
  }

  void MenuCommandsOpenTheDialogs() {
    MainFixture f;
    // Emptied so that the entry typed into the dialog is the only one; the part of "Edit=ed %f"
    // before the equals sign becomes the menu text.
    SendToList.Clear();
    QAction* options = nullptr;
    QAction* rules = nullptr;
    for (QAction* action : f.Form->findChildren<QAction*>()) {
      if (action->text() == "&Main Window Options...") options = action;
      if (action->text() == "File Comparison &Rules...") rules = action;
    }
    QVERIFY(options && rules);
    WhenShown<TMainProperties>([](TMainProperties& d) {
      d.ExternalAppsEdit->setPlainText("Edit=ed %f");
      d.OkBtn->click();
    });
    options->trigger();
    QCOMPARE(f.Form->Menus->OpenWithItem->text(), QString("Open &With Edit"));
    // Cancel leaves no result to check, so this flag proves that the dialog opened.
    bool shown = false;
    WhenShown<TRulesProperties>([&shown](TRulesProperties& d) {
      shown = true;
      d.CancelBtn->click();
    });
    rules->trigger();
    QVERIFY(shown);
    QCOMPARE(f.Script.Unexpected, 0);
  }

  void MainRulesCommandStoresTheSetAndRescans() {
    MainFixture f;
    WhenShown<TRulesProperties>([](TRulesProperties& d) {
      d.CheckSize->setChecked(false);
      d.OkBtn->click();
    });
    QVERIFY(ShowMainRules(*f.Form));
    QVERIFY(!CurrentSession.FolderRules.Get(fcSize));
    const std::string set =
        CurrentSession.FolderRules.SaveToString() + ";" + CurrentSession.TextRules.SaveToString();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix,
    // which is the folder half of the joined string.
    QVERIFY(set.rfind("f1010;", 0) == 0);
    QCOMPARE(RulesList.Value("<default>"), set);
    QCOMPARE(TSettingsFile().ReadString(settings::RulesSection, "<default>", ""), set);
  }

  void ViewerRulesCommandEditsTheSessionSet() {
    test::ViewerFixture f;
    RulesList.Lines = {"<default>=f30;t8;s1F40A00;mE", "Mine=f30;t4"};
    CurrentSession.FolderRules.LoadFromString("f30;t4");
    CurrentSession.TextRules.LoadFromString("f30;t4");
    // The name picks the entry to edit from the two in RulesList, and the dialog title confirms
    // it.
    CurrentSession.TextRules.Name = "Mine";
    TViewerForm& viewer = f.OpenTexts("a\nb\n", "a\nB\n");
    WhenShown<TRulesProperties>([](TRulesProperties& d) {
      QCOMPARE(d.windowTitle(), QString("File Comparison Rules - Mine"));
      d.IgnoreCase->setChecked(true);
      d.IgnoreMinorDiff->setChecked(true);
      d.OkBtn->click();
    });
    viewer.Commands.RulesCommand();
    QVERIFY(CurrentSession.TextRules.GetMinor(mdIgnoreMinor));
    // The open viewer's comparison has its own Rules, so the change must arrive there as well as
    // in the session.
    QVERIFY(viewer.Document.Comparison().Rules.GetMinor(mdIgnoreMinor));
    const std::string stored = TSettingsFile().ReadString(settings::RulesSection, "Mine", "");
    QCOMPARE(stored, CurrentSession.FolderRules.SaveToString() + ";" +
                         CurrentSession.TextRules.SaveToString());
    QCOMPARE(RulesList.Value("Mine"), stored);
  }

  void ViewerOptionsApplyToTheRunningViewer() {
    test::ViewerFixture f;
    TViewerForm& viewer = f.OpenTexts("same\nleft\nsame\n", "same\nright\nsame\nmore\n");
    // Set by hand and not touched in the dialog, to check below that OK carries it through
    // unchanged.
    viewer.Options.MissingStyle = 1;
    const TFontChooser saved = FontChooser();
    FontChooser() = [](QFont& font, bool, QWidget*) {
      font.setPointSize(16);
      return true;
    };
    WhenShown<TViewerProperties>([](TViewerProperties& d) {
      d.FontBtn->click();
      d.SimilarColor->setCurrentIndex(2);
      d.MatchColor->setCurrentIndex(4);
      d.HorizLines->setChecked(true);
      d.OkBtn->click();
    });
    viewer.Commands.OptionsCommand();
    FontChooser() = saved;
    test::Shot(&viewer, "viewer-applied");
    QCOMPARE(viewer.GetListFont().pointSize(), 16);
    QCOMPARE(ColorFromValue(viewer.Options.SimilarColor), QColor(0, 128, 0));
    QCOMPARE(viewer.GetFontColor(), QColor(0, 0, 128));
    QVERIFY(viewer.Options.HorizLines);
    QCOMPARE(viewer.Options.MissingStyle, 1);
    // The colour text has blue in its high byte: $800000 is blue 0x80, or 128, the same colour as
    // QColor(0, 0, 128) above.
    QVERIFY(viewer.Options.FontText.find(";$800000") != std::string::npos);
    // Row height follows the new font, with 4 pixels added to its height.
    QCOMPARE(viewer.ListBox->ItemHeight, QFontMetrics(viewer.GetListFont()).height() + 4);

    WhenShown<TViewerProperties>([](TViewerProperties& d) {
      d.DifferentColor->setCurrentIndex(0);
      d.CancelBtn->click();
    });
    viewer.Commands.OptionsCommand();
    // The colour picked before Cancel is dropped, and the running viewer keeps its red.
    QCOMPARE(ColorFromValue(viewer.Options.DifferentColor), QColor(255, 0, 0));
  }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// after it.
DUOVEX_QTEST_MAIN(tst_OptionsHooks)
#include "tst_OptionsHooks.moc"
