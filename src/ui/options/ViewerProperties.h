#pragma once
// TViewerProperties ("Viewer Options"): the viewer's colours, missing-text style, separator
// lines, font, the selection style of "Find Next Difference" and the differences report settings,
// working on the running viewer's values. OK and Apply apply; Cancel discards.
#include <QColor>
#include <QFont>
#include <functional>
#include <string>

#include "ui/options/OptionsWidgets.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace duovex {

struct TViewerOptions {
  QFont Font;
  QColor FontColor = Qt::black;   // matching text
  QColor Background = Qt::white;  // the list's colour
  QColor SimilarColor, DifferentColor, MissingColor;
  int MissingStyle = 2;  // 0 blank, 1 crosshatch, 2 colour
  bool HorizLines = false;
  int DiffSelectStyle = 0;  // 0 position only, 1 line selection
  std::string ReportFont1, ReportFont2;
  int ReportStyle = 0;  // bit 0 side by side, bit 1 no line numbers
  int ItemHeight = 16;
};

class TViewerSample;

class TViewerProperties : public TOptionsDialog {
  Q_OBJECT

 public:
  explicit TViewerProperties(TViewerOptions& running, QWidget* parent = nullptr);

  void FormShow();
  void Apply();
  // Called after each apply (the viewer repaints its list).
  std::function<void()> Applied;

  void SelectColorClick();
  void FontClick();
  void ReportFontClick(int which);
  void UpdateMissing();

  TViewerOptions& Running;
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
