// The rules dialog driven offscreen: controls from the two rules objects, OK storing them with
// their ranges and writing the set to an isolated settings file, Cancel, enabling, page keys.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"
#include "support/WindowTest.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/RulesProperties.h"

using namespace duovex;

// Each test builds the dialog over Folder and Text, which are both its input and the place where
// OK puts its results. A test may alter them after init(), but must do so before building the
// dialog if the controls are to show the change.
class tst_RulesProperties : public QObject {
  Q_OBJECT

  std::unique_ptr<test::IsolatedHome> Home;
  TFolderCompareRules Folder;
  TRulesObject Text;

  // Both objects read the same string and each takes its own part. The name is not in the string,
  // so it is set separately; it appears in the dialog title and is the key under which OK stores
  // the set.
  void Load(const std::string& rules, const std::string& name) {
    Folder.LoadFromString(rules);
    Text.LoadFromString(rules);
    Text.Name = name;
  }
  static std::string Stored(const std::string& name) {
    return TSettingsFile().ReadString(settings::RulesSection, name, "<none>");
  }

 private slots:
  // Every test starts from the same built-in set in a new home. The numbers expected in
  // ControlsShowTheSet, such as tab stop 4, minimum match 20 and tolerance 600, come from that
  // set.
  void init() {
    Home = std::make_unique<test::IsolatedHome>();
    Load(settings::BuiltInRulesSets[1].Rules, "Pascal");
  }
  // Without this reset, init() would build the next home before the assignment destroyed the old
  // one.
  void cleanup() { Home.reset(); }

  void ControlsShowTheSet() {
    // fcIgnoreExtension works the other way round from its check box: with the flag set,
    // CheckExtension is off. fcSize is left out so that one plain box is seen off as well.
    Folder.Flags = fcTimestamp | fcContents | fcTextContents | fcHidden | fcIgnoreExtension;
    Text.CommentToken = "//";
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    QCOMPARE(dialog.windowTitle(), QString("File Comparison Rules - Pascal"));
    QCOMPARE(dialog.Pages->currentIndex(), 0);
    QVERIFY(dialog.CheckTimestamp->isChecked());
    QVERIFY(!dialog.CheckSize->isChecked());
    QVERIFY(!dialog.CheckExtension->isChecked());
    QVERIFY(dialog.CheckHidden->isChecked());
    QVERIFY(dialog.CheckContents->isChecked() && dialog.UseBinaryCompare->isEnabled());
    QVERIFY(dialog.UseTextBasedQC->isChecked());
    QVERIFY(!dialog.UseCRCCompare->isEnabled());
    QCOMPARE(dialog.TabStopEdit->text(), QString("4"));
    QCOMPARE(dialog.MinMatchEdit->text(), QString("20"));
    QCOMPARE(dialog.ToleranceEdit->text(), QString("600"));
    QVERIFY(dialog.IgnoreEmbeddedWS->isChecked() && dialog.ParenStarComments->isChecked());
    QVERIFY(dialog.TokenComments->isChecked() && dialog.CommentToken->isEnabled());
    QCOMPARE(dialog.CommentToken->text(), QString("//"));
    // The memo holds one weight per line, written as number, slash, text.
    QVERIFY(dialog.EditWeights->toPlainText().startsWith("20/procedure\n20/function\n"));
    QVERIFY(dialog.EditWeights->toPlainText().endsWith("1/begin\n1/end"));
    QVERIFY(dialog.ConsistentTerm->isChecked());
    QCOMPARE(dialog.StartColEdit->text(), QString("1"));
    QCOMPARE(dialog.StopColEdit->text(), QString("0"));
  }

  void OkStoresRangesAndWritesTheSet() {
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    // Values outside a field's range are moved to its nearest limit instead of being refused:
    // empty or 0 becomes 1 and 40000 becomes 32767, while 99 is still a valid tab stop.
    dialog.MinMatchEdit->setText("");
    dialog.ToleranceEdit->setText("0");
    dialog.TabStopEdit->setText("99");
    dialog.StartColEdit->setText("0");
    dialog.StopColEdit->setText("40000");
    // A line splits at its first slash only, so "5/a/b" is weight 5 for "a/b". "xyz" has no number
    // and gets weight 0, and the final line break adds no fourth entry.
    dialog.EditWeights->setPlainText("20/function\nxyz\n5/a/b\n");
    dialog.CheckExtension->setChecked(true);
    dialog.CheckArchive->setChecked(true);
    dialog.FlexibleTerm->setChecked(true);
    dialog.FortranComments->setChecked(true);
    dialog.CommentToken->setText("--");
    dialog.OkBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Text.GetInitialMatch(), 1);
    QCOMPARE(Text.GetSkewTolerance(), 1);
    QCOMPARE(Text.GetTabStop(), 99);
    QCOMPARE(Text.GetStartColumn(), 1);
    QCOMPARE(Text.GetEndColumn(), 32767);
    QVERIFY(Text.GetFlexibleTermination());
    QVERIFY(Text.GetMinor(mdBangComments));
    QCOMPARE(Text.CommentToken, std::string("--"));
    // Ticking CheckExtension clears fcIgnoreExtension, so no extension flag remains here.
    QCOMPARE(Folder.Flags, uint32_t(fcTimestamp | fcSize | fcArchive));
    QCOMPARE(Text.Weights.size(), size_t(3));
    QCOMPARE(Text.Weights[2].Match, std::string("a/b"));
    const std::string expected = Folder.SaveToString() + ";" + Text.SaveToString();
    QCOMPARE(Stored("Pascal"), expected);
    // The stored set reads back into the same controls.
    TFolderCompareRules folder2;
    TRulesObject text2;
    // Both objects load the joined string, as they do in Load(). The controls then show the
    // corrected values, not the typed ones: 32767 for 40000 and "0/xyz" for "xyz".
    folder2.LoadFromString(Stored("Pascal"));
    text2.LoadFromString(Stored("Pascal"));
    text2.Name = "Pascal";
    TRulesProperties again("DUOVEX16.INI", folder2, text2);
    QCOMPARE(again.StopColEdit->text(), QString("32767"));
    QCOMPARE(again.CommentToken->text(), QString("--"));
    QCOMPARE(again.EditWeights->toPlainText(), QString("20/function\n0/xyz\n5/a/b"));
    QVERIFY(again.FortranComments->isChecked() && again.FlexibleTerm->isChecked());
  }

  void CancelChangesNothing() {
    // The saved text of both objects serves as a snapshot, so a change to any setting it covers
    // would show.
    const std::string before = Folder.SaveToString() + ";" + Text.SaveToString();
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    dialog.CheckSize->setChecked(false);
    dialog.MinMatchEdit->setText("3");
    dialog.CancelBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Folder.SaveToString() + ";" + Text.SaveToString(), before);
    // Nothing may be written to the settings file either.
    QCOMPARE(Stored("Pascal"), std::string("<none>"));
  }

  void UncheckedTimestampKeepsToleranceCheck() {
    // Set before the dialog is built, so that the tolerance box starts ticked.
    Folder.Flags |= fcTimeTolerance;
    Text.SetMinor(mdTokenComments, false);
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    QVERIFY(!dialog.CommentToken->isEnabled());
    // Turning the timestamp check off greys the tolerance box but keeps its tick. OK then stores
    // fcTimeTolerance without fcTimestamp, so the choice is still there when timestamps are turned
    // on again.
    dialog.CheckTimestamp->click();
    QVERIFY(!dialog.UseTimeTolerance->isEnabled());
    QVERIFY(dialog.UseTimeTolerance->isChecked());
    dialog.CheckContents->click();
    QVERIFY(dialog.UseBinaryCompare->isEnabled());
    dialog.TokenComments->click();
    QVERIFY(dialog.CommentToken->isEnabled());
    dialog.OkBtn->click();
    QVERIFY(!Folder.Get(fcTimestamp));
    QVERIFY(Folder.Get(fcTimeTolerance));
  }

  void NumberFieldsTakeDigitsOnly() {
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    dialog.show();
    dialog.ToleranceEdit->setFocus();
    dialog.ToleranceEdit->clear();
    // Of the six keys only the digits are taken; the letter, the minus sign and the space are
    // dropped.
    QTest::keyClicks(dialog.ToleranceEdit, "1a2-3 ");
    QCOMPARE(dialog.ToleranceEdit->text(), QString("123"));
    QTest::keyClick(dialog.ToleranceEdit, Qt::Key_Backspace);
    QCOMPARE(dialog.ToleranceEdit->text(), QString("12"));
    dialog.TabStopEdit->clear();
    QTest::keyClicks(dialog.TabStopEdit, "123");  // two digits at most
    QCOMPARE(dialog.TabStopEdit->text(), QString("12"));
    // Enabled directly, so the typing does not depend on the state of the TokenComments box. The
    // field then stops at four characters.
    dialog.CommentToken->setEnabled(true);
    dialog.CommentToken->clear();
    QTest::keyClicks(dialog.CommentToken, "abcdef");
    QCOMPARE(dialog.CommentToken->text(), QString("abcd"));
  }

  void PageKeysWrapAround() {
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    dialog.show();
    dialog.MinMatchEdit->setFocus();
    // Qt reports Shift+Tab as Key_Backtab. Going back from page 0 wraps to page 4, the last one,
    // and the next Ctrl+Tab wraps forward to 0.
    test::SendKey(dialog.CheckTimestamp, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialog.Pages->currentIndex(), 4);
    test::SendKey(dialog.StartColEdit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(dialog.Pages->currentIndex(), 0);
    // Three steps forward, 0 to 1 to 2 to 3, with each key sent to a control on the page then
    // showing.
    test::SendKey(dialog.CheckTimestamp, Qt::Key_Tab, Qt::ControlModifier);
    test::SendKey(dialog.MinMatchEdit, Qt::Key_Tab, Qt::ControlModifier);
    test::SendKey(dialog.IgnoreCase, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(dialog.Pages->currentIndex(), 3);
    test::SendKey(dialog.EditWeights, Qt::Key_Tab,
                  Qt::ControlModifier);  // the memo does not take it
    QCOMPARE(dialog.Pages->currentIndex(), 4);
    // A plain text editor would normally insert a tab character, so the text is checked as well as
    // the page.
    QVERIFY(!dialog.EditWeights->toPlainText().contains('\t'));
  }

  void HelpContextsInTheirRange() {
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    const std::set<int> contexts = test::HelpContexts(&dialog);
    QVERIFY(contexts.size() >= 30);
    // The set is ordered, so its first and last elements are the lowest and highest contexts in
    // the dialog.
    QCOMPARE(*contexts.begin(), 30100);  // the first page's own
    QCOMPARE(*contexts.rbegin(), 30512);
    // Pages count from 1 here and each has its own hundred: page 5 must have 30500 and 30501.
    for (int page = 1; page <= 5; ++page) {
      QVERIFY(contexts.count(30000 + page * 100));
      QVERIFY(contexts.count(30001 + page * 100));
    }
  }

  void Screenshots() {
    TRulesProperties dialog("DUOVEX16.INI", Folder, Text);
    for (int i = 0; i < dialog.Pages->count(); ++i) {
      dialog.Pages->setCurrentIndex(i);
      // The pictures are numbered from 1, so page index 0 is saved as "rules1".
      test::Shot(&dialog, QString("rules%1").arg(i + 1));
    }
  }
};

DUOVEX_QTEST_MAIN(tst_RulesProperties)
#include "tst_RulesProperties.moc"
