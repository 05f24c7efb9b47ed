#pragma once
// Pieces shared by the options and rules dialogs: named controls with their help, the palette
// colour box, pages above OK / Cancel / Apply with Ctrl+Tab and Ctrl+Shift+Tab page cycling,
// number fields that take only digits, F1 help, and the font and colour choosers (replaceable,
// so tests need no platform dialog).
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <functional>

#include "ui/common/HelpDialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace duovex {

// A control with its object name, caption and F1 help context.
QCheckBox* Check(const QString& name, const QString& caption, int help, QWidget* parent);
QRadioButton* Radio(const QString& name, const QString& caption, int help, QWidget* parent);
QPushButton* Button(const QString& name, const QString& caption, int help, QWidget* parent);

QColor PaletteColor(int index);

// A drop-down list of the 16 palette colours; each item is the sample text in its colour on the
// list's background. A colour outside the palette shows no selection.
class TColorCombo : public QComboBox {
  Q_OBJECT

 public:
  TColorCombo(const QString& sample, const QColor& background, QWidget* parent = nullptr);
  void SetColorValue(int value);
  bool HasColor() const { return currentIndex() >= 0; }
  int ColorValue() const;
  QString Sample;
  QColor Background;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A dialog with F1 help and, when Pages is set, Ctrl+Tab / Ctrl+Shift+Tab page cycling that
// wraps around; the keys are caught before the focused control sees them.
class TOptionsDialog : public THelpDialog {
  Q_OBJECT

 public:
  explicit TOptionsDialog(QWidget* parent = nullptr);
  // Lays the dialog out as pages above OK and Cancel, and "&Apply" when withApply is set. OK
  // runs store and closes the dialog unless store refused (returned false); Apply runs store
  // alone. Call once every control exists: the page keys are watched on each of them.
  void LayOutPages(QTabWidget* pages, bool withApply, const std::function<bool()>& store);
  void CyclePage(int step);
  QTabWidget* Pages = nullptr;
  QPushButton *OkBtn = nullptr, *CancelBtn = nullptr, *ApplyBtn = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Digits and backspace only; any other typed character beeps and is dropped.
void AcceptDigitsOnly(QLineEdit* edit);

// Font dialog: starts at font; true with font changed on OK. trueTypeOnly offers scalable fonts.
// Underline and strike-out are never offered.
using TFontChooser = std::function<bool(QFont& font, bool trueTypeOnly, QWidget* parent)>;
TFontChooser& FontChooser();
// Colour dialog: starts at colour; true with colour changed on OK.
using TColorChooser = std::function<bool(QColor& colour, QWidget* parent)>;
TColorChooser& ColorChooser();

}  // namespace duovex
