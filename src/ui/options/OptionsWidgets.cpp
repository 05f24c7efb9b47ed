/*
 * Builds the controls, page handling and choosers that the options and rules dialogs share.
 * TColorCombo treats its row number as an index into PaletteColors, and both its own painting and
 * its item delegate go through DrawSample, so the closed box and the open list look alike.
 * TOptionsDialog takes a store callback from the concrete dialog and runs it from OK and Apply.
 * The two chooser functions each hand out one program-wide function object that can be replaced.
 */
#include "ui/options/OptionsWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/OptionsMain.h"
#include "core/ui/HelpContext.h"
#include "platform/qt/Tr.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/WindowSettings.h"

namespace duovex {

namespace {

template <class Control>
Control* Named(const QString& name, const QString& caption, int help, QWidget* parent) {
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  SetHelpContext(control, help);
  return control;
}

}  // namespace

QCheckBox* Check(const QString& name, const QString& caption, int help, QWidget* parent) {
  return Named<QCheckBox>(name, caption, help, parent);
}

QRadioButton* Radio(const QString& name, const QString& caption, int help, QWidget* parent) {
  return Named<QRadioButton>(name, caption, help, parent);
}

QPushButton* Button(const QString& name, const QString& caption, int help, QWidget* parent) {
  return Named<QPushButton>(name, caption, help, parent);
}

QColor PaletteColor(int index) {
  return ColorFromValue(PaletteColors[index]);
}

namespace {

// A negative index means that no colour is chosen: the background is still painted, without text.
void DrawSample(QPainter& painter, const QRect& rect, const QString& sample,
                const QColor& background, int index) {
  painter.fillRect(rect, background);
  if (index < 0) return;
  painter.setPen(PaletteColor(index));
  const QRect text = rect.adjusted(2, 2, 0, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, sample);
}

class TColorItemDelegate : public QStyledItemDelegate {
 public:
  explicit TColorItemDelegate(TColorCombo* combo) : QStyledItemDelegate(combo), Combo(combo) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    DrawSample(*painter, option.rect, Combo->Sample, Combo->Background, index.row());
    if (option.state & QStyle::State_Selected) {
      painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
      // Inset by one pixel so that the two-pixel pen, which is centred on the edge, stays inside
      // the item.
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(80, option.fontMetrics.height() + 4);
  }

 private:
  TColorCombo* Combo;
};

}  // namespace

TColorCombo::TColorCombo(const QString& sample, const QColor& background, QWidget* parent)
    : QComboBox(parent), Sample(sample), Background(background) {
  // Rows are added in palette order, so a row and its palette index are the same number.
  for (int i = 0; i < 16; ++i) addItem(QString::number(i));
  setItemDelegate(new TColorItemDelegate(this));
  setMaxVisibleItems(16);
  // Adding the first item to an empty combo box selects it, so the selection is cleared again.
  setCurrentIndex(-1);
}

void TColorCombo::SetColorValue(int value) {
  setCurrentIndex(PaletteIndex(value));
}

int TColorCombo::ColorValue() const {
  return currentIndex() < 0 ? -1 : PaletteColors[currentIndex()];
}

void TColorCombo::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawSample(painter, field, Sample, Background, currentIndex());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(field.adjusted(0, 0, -1, -1));
  }
}

TOptionsDialog::TOptionsDialog(QWidget* parent) : THelpDialog(parent) {}

// The button handlers keep copies of store, so it may be a temporary, but whatever it captures
// must live as long as the dialog.
void TOptionsDialog::LayOutPages(QTabWidget* pages, bool withApply,
                                 const std::function<bool()>& store) {
  QHBoxLayout* buttons = OkCancelRow(this, OkBtn, CancelBtn, [this, store] {
    if (store()) accept();
  });
  if (withApply) {
    ApplyBtn = new QPushButton(TTr::tr("&Apply"), this);
    ApplyBtn->setObjectName("ApplyBtn");
    connect(ApplyBtn, &QPushButton::clicked, this, [store] { store(); });
    buttons->addWidget(ApplyBtn);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);
  Pages = pages;
  // findChildren searches all levels, so the controls inside the pages and the buttons just made
  // are covered; a widget added later would not be.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TOptionsDialog::CyclePage(int step) {
  if (!Pages || Pages->count() == 0) return;
  const int count = Pages->count();
  // Adding count keeps the dividend from going negative: with 3 pages, stepping back from page 0
  // gives (0 - 1 + 3) % 3 = 2, and stepping forward from page 2 gives (2 + 1 + 3) % 3 = 0.
  Pages->setCurrentIndex((Pages->currentIndex() + step + count) % count);
}

bool TOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (key->modifiers() & Qt::ControlModifier)) {
      // Accepting the override asks Qt to deliver the key as an ordinary press instead of a
      // shortcut; the page turns only on that press, so the two events do not move it twice.
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
      }
      const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      CyclePage(back ? -1 : 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {

class TDigitFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.isEmpty() || text.at(0) < QChar(32) || text.at(0) == QChar(127))
      return false;  // editing and navigation keys, backspace, Tab
    // isDigit also accepts the digits of other scripts, so the second test keeps only 0 to 9:
    // U+0663 is a digit but lies above '9' and is refused.
    for (QChar c : text)
      if (!c.isDigit() || c.unicode() > '9') {
        QApplication::beep();
        return true;
      }
    return false;
  }
};

}  // namespace

void AcceptDigitsOnly(QLineEdit* edit) {
  edit->installEventFilter(new TDigitFilter(edit));
}

TFontChooser& FontChooser() {
  static TFontChooser chooser = [](QFont& font, bool trueTypeOnly, QWidget* parent) {
    QFontDialog dialog(font, parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (trueTypeOnly) dialog.setOption(QFontDialog::ScalableFonts);
    // The boxes are found as child widgets, which is why the native dialog is turned off above:
    // only Qt's own dialog has them as children.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget())) group->hide();
      box->hide();
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    font = dialog.selectedFont();
    // The starting font may already carry these styles, and with the boxes hidden the user could
    // not clear them.
    font.setUnderline(false);
    font.setStrikeOut(false);
    return true;
  };
  return chooser;
}

TColorChooser& ColorChooser() {
  static TColorChooser chooser = [](QColor& colour, QWidget* parent) {
    // getColor returns an invalid colour on Cancel, and the caller's colour then stays untouched.
    const QColor chosen = QColorDialog::getColor(colour, parent);
    if (!chosen.isValid()) return false;
    colour = chosen;
    return true;
  };
  return chooser;
}

}  // namespace duovex
