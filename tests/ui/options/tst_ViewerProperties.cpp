// The viewer options driven offscreen over a running viewer's options and list look: filling, OK,
// Apply, Cancel, the missing-text style and its colour, fonts, report style, page keys.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "support/WindowTest.h"
#include "ui/common/WindowSettings.h"
#include "ui/options/OptionsTestSupport.h"
#include "ui/options/ViewerProperties.h"

using namespace duovex;

// Running and Look stand for the viewer's live state. Every dialog is built over them, so a test
// sees what OK or Apply wrote by reading these two members, and what is still pending by reading
// the dialog's own controls. Applied counts how often the dialog called back.
class tst_ViewerProperties : public QObject {
  Q_OBJECT

  TViewerOptions Running;
  TViewerListLook Look;
  int Applied = 0;

  // The callback captures this and raises the shared counter, so a dialog must not outlive the
  // test object. Each test keeps its dialog in a local variable.
  std::unique_ptr<TViewerProperties> Dialog() {
    auto dialog = std::make_unique<TViewerProperties>(Running, Look);
    dialog->Applied = [this] { ++Applied; };
    return dialog;
  }

 private slots:
  // Qt Test runs this before each test function, so values written by OK or Apply in one test do
  // not reach the next.
  void init() {
    Running = TViewerOptions();
    Look = TViewerListLook();
    Look.Font = QFont("Courier New", 9);
    // Colour values hold blue in the high byte and red in the low one: 16711680 is 0xFF0000, pure
    // blue, 255 is pure red, and 12632256 is 0xC0C0C0, a light grey.
    Running.SimilarColor = 16711680;
    Running.DifferentColor = 255;
    Running.MissingColor = 12632256;
    Look.FontColor = QColor(1, 2, 3);  // not in the palette
    Running.ReportFont1 = "Arial;10";
    Running.ReportFont2 = "Courier;10";
    Applied = 0;
  }

  void ControlsShowTheViewer() {
    Running.DiffSelectStyle = 1;
    Running.HorizLines = true;
    Running.ReportStyle = 3;
    auto d = Dialog();
    QVERIFY(d->SelectLines->isChecked());
    // The font colour 1, 2, 3 matches no palette entry, so the box has no selection. Blue and red
    // are found at 12 and 9.
    QCOMPARE(d->MatchColor->currentIndex(), -1);
    QCOMPARE(d->SimilarColor->currentIndex(), 12);
    QCOMPARE(d->DifferentColor->currentIndex(), 9);
    // The default missing style is 2, the coloured one. Only that style enables the colour button;
    // blank is 0 and crosshatch is 1.
    QVERIFY(d->MissingColor->isChecked() && d->SelectColorBtn->isEnabled());
    QVERIFY(!d->MissingCrosshatch->isEnabled());
    QVERIFY(d->HorizLines->isChecked());
    // Report style 3 is side by side without line numbers. The OK test below goes the other way:
    // line numbers without side by side give 0.
    QVERIFY(d->SideBySide->isChecked() && !d->LineNumbers->isChecked());
    QCOMPARE(d->HeaderFontLabel->text(), QString("Arial;10"));
    QCOMPARE(d->SampleItemHeight, QFontMetrics(Look.Font).height() + 4);
  }

  // The crosshatch button is disabled, so a user cannot pick it, but a style of 1 that is already
  // in the settings must survive OK unchanged.
  void CrosshatchFromSettingsKept() {
    Running.MissingStyle = 1;
    auto d = Dialog();
    QVERIFY(d->MissingCrosshatch->isChecked() && !d->MissingCrosshatch->isEnabled());
    QVERIFY(!d->SelectColorBtn->isEnabled());
    d->OkBtn->click();
    QCOMPARE(Running.MissingStyle, 1);
  }

  // The first dialog lives in its own block, so it is gone before the second one reads the still
  // unchanged options.
  void OkAppliesCancelDiscards() {
    {
      auto d = Dialog();
      d->MissingBlank->setChecked(true);
      d->SimilarColor->setCurrentIndex(2);
      d->CancelBtn->click();
    }
    QCOMPARE(Running.MissingStyle, 2);
    QCOMPARE(Running.SimilarColor, 16711680);
    QCOMPARE(Applied, 0);

    const TColorChooser saved = ColorChooser();
    // The stub replaces the modal colour dialog, which would otherwise wait for a user; true means
    // a colour was accepted. The old chooser goes back right after the click, before any check,
    // because a failing QCOMPARE returns from the function at once.
    ColorChooser() = [](QColor& colour, QWidget*) {
      colour = QColor(10, 20, 30);
      return true;
    };
    auto d = Dialog();
    d->SelectColorBtn->click();
    ColorChooser() = saved;
    QCOMPARE(Running.MissingColor, 12632256);  // working copy only
    d->SimilarColor->setCurrentIndex(2);
    d->PositionOnly->setChecked(true);
    d->SideBySide->setChecked(false);
    d->LineNumbers->setChecked(true);
    d->ApplyBtn->click();
    QCOMPARE(Applied, 1);
    // Apply must not close the dialog with a result. This one was never shown, so it is the result
    // of 0 that decides here.
    QVERIFY(d->isVisible() || d->result() == 0);
    QCOMPARE(ColorFromValue(Running.MissingColor), QColor(10, 20, 30));
    QCOMPARE(ColorFromValue(Running.SimilarColor), QColor(0, 128, 0));
    QCOMPARE(Look.FontColor, QColor(1, 2, 3));  // no selection: unchanged
    QCOMPARE(Running.ReportStyle, 0);
    d->MissingBlank->setChecked(true);
    QVERIFY(!d->SelectColorBtn->isEnabled());
    d->OkBtn->click();
    QCOMPARE(Running.MissingStyle, 0);
    QCOMPARE(d->result(), int(QDialog::Accepted));
  }

  void FontsFromTheChooser() {
    const TFontChooser saved = FontChooser();
    // The trueType flag tells the two buttons apart: the list font button passes false and gets
    // Courier New 11, the report body button passes true and gets Arial 14.
    FontChooser() = [](QFont& font, bool trueType, QWidget*) {
      font.setFamily(trueType ? "Arial" : "Courier New");
      font.setPointSize(trueType ? 14 : 11);
      return true;
    };
    auto d = Dialog();
    d->FontBtn->click();
    d->BodyFontBtn->click();
    FontChooser() = saved;
    // A newly chosen font gives the sample rows the font height plus 5, while the initial sample
    // and the height stored by OK use plus 4.
    QCOMPARE(d->SampleItemHeight, QFontMetrics(d->SampleFont).height() + 5);
    QCOMPARE(d->BodyFontLabel->text(), QString("Arial;14"));
    d->OkBtn->click();
    QCOMPARE(Look.Font.pointSize(), 11);
    QCOMPARE(Look.ItemHeight, QFontMetrics(Look.Font).height() + 4);
    QCOMPARE(Running.ReportFont2, std::string("Arial;14"));
    QCOMPARE(Running.ReportFont1, std::string("Arial;10"));
  }

  // With two pages, Ctrl+Tab goes from 0 to 1 and then wraps to 0. Shift turns Tab into Backtab,
  // and going back from 0 wraps to 1. The keys go to a control on the current page, so the dialog
  // has to catch them from there.
  void PageKeysWrapAround() {
    auto d = Dialog();
    d->show();
    test::SendKey(d->HorizLines, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d->Pages->currentIndex(), 1);
    test::SendKey(d->SideBySide, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(d->Pages->currentIndex(), 0);
    test::SendKey(d->HorizLines, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(d->Pages->currentIndex(), 1);
  }

  void HelpContextsInTheirRange() {
    auto d = Dialog();
    const std::set<int> contexts = test::HelpContexts(d.get());
    // The two pages carry 50100 and 50200, their controls the numbers after them.
    QCOMPARE(*contexts.begin(), 50100);
    // The set is ordered and drops duplicates, so its ends are the lowest and highest context and
    // its size counts distinct numbers. A new control with its own context changes the 15.
    QCOMPARE(*contexts.rbegin(), 50204);
    QCOMPARE(int(contexts.size()), 15);
    QVERIFY(contexts.count(50200));
  }

  void Screenshots() {
    Running.HorizLines = true;
    auto d = Dialog();
    test::Shot(d.get(), "viewer1");
    d->Pages->setCurrentIndex(1);
    test::Shot(d.get(), "viewer2");
    d->Pages->setCurrentIndex(0);
    d->MissingBlank->setChecked(true);
    test::Shot(d.get(), "viewer3");
  }
};

DUOVEX_QTEST_MAIN(tst_ViewerProperties)
#include "tst_ViewerProperties.moc"
