#pragma once
// TViewerProperties ("Viewer Options"): the viewer's colours, missing-text style, separator
// lines, font, the selection style of "Find Next Difference" and the differences report settings,
// editing the running viewer's options and list look in place. OK and Apply apply; Cancel
// discards.
#include <QColor>
#include <QFont>
#include <functional>
#include <string>

#include "core/ViewerOptions.h"
#include "ui/options/OptionsWidgets.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace duovex {

// The viewer's list as the dialog shows and sets it: its font and text colour (matching text),
// its background, and the item height that follows the font.
struct TViewerListLook {
  QFont Font;
  QColor FontColor = Qt::black;
  QColor Background = Qt::white;
  int ItemHeight = 16;
};

class TViewerSample;

class TViewerProperties : public TOptionsDialog {
  Q_OBJECT

 public:
  TViewerProperties(TViewerOptions& running, TViewerListLook& look, QWidget* parent = nullptr);

  void FormShow();
  void Apply();
  // Called after each apply (the viewer repaints its list).
  std::function<void()> Applied;

  void SelectColorClick();
  void FontClick();
  void ReportFontClick(int which);
  void UpdateMissing();
  // The sample's font and row height; the sample is kept tall enough for its four rows.
  void SetSampleFont(const QFont& font, int itemHeight);

  TViewerOptions& Running;
  TViewerListLook& Look;
  QColor WorkMissingColor;
  QFont SampleFont;
  int SampleItemHeight = 16;
  std::string ReportFont1, ReportFont2;

  QRadioButton *PositionOnly, *SelectLines;
  TColorCombo *MatchColor, *SimilarColor, *DifferentColor;
  QRadioButton *MissingBlank, *MissingCrosshatch, *MissingColor;
  QPushButton *SelectColorBtn, *FontBtn;
  QCheckBox* HorizLines;
  TViewerSample* Sample;
  QPushButton *HeaderFontBtn, *BodyFontBtn;
  QLabel *HeaderFontLabel, *BodyFontLabel;
  QCheckBox *SideBySide, *LineNumbers;

 private:
  QWidget* DisplayPage();
  QWidget* ReportPage();
};

}  // namespace duovex
