#include "fileops/ui/DeleteConfirm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "fileops/FileOpDialogs.h"
#include "platform/qt/DialogRegistry.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/Tr.h"
#include "ui/WindowBindings.h"

namespace duovex {

namespace {

// A sheet of paper with a red cross over it, on a silver ground that paints transparent.
QImage DeleteGlyph() {
  QImage image(40, 40, QImage::Format_RGB32);
  // TQxLogo takes the transparent colour from the bottom-left pixel, so the drawing must keep off
  // (0, 39).
  image.fill(QColor(192, 192, 192));
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(10, 4, 20, 28);
  p.setPen(QPen(QColor(255, 0, 0), 4));
  p.drawLine(6, 8, 34, 36);
  p.drawLine(34, 8, 6, 36);
  return image;
}

}  // namespace

TDeleteConfirm::TDeleteConfirm(QWidget* parent) : TAnswerDialog(parent, mrNo) {
  setObjectName("TDeleteConfirm");
  setWindowTitle(TranslateMessage(DeleteConfirmCaption));
  Prompt = new QLabel(this);
  Prompt->setObjectName("Prompt");
  LeftPanel = MakePanel("LeftPanel", TTr::tr("Left"), DeleteLeftGlyph, "DeleteLeftGlyph");
  RightPanel = MakePanel("RightPanel", TTr::tr("Right"), DeleteRightGlyph, "DeleteRightGlyph");
  DeleteLeft = new QCheckBox(TTr::tr("on &LEFT side"), this);
  DeleteLeft->setObjectName("DeleteLeft");
  DeleteRight = new QCheckBox(TTr::tr("on &RIGHT side"), this);
  DeleteRight->setObjectName("DeleteRight");
  LeftItems = new QLabel(this);
  LeftItems->setObjectName("LeftItems");
  RightItems = new QLabel(this);
  RightItems->setObjectName("RightItems");
  connect(DeleteLeft, &QCheckBox::toggled, this, [this] { Follow(); });
  connect(DeleteRight, &QCheckBox::toggled, this, [this] { Follow(); });

  auto* sides = new QGridLayout;
  sides->addWidget(LeftPanel, 0, 0);
  sides->addWidget(RightPanel, 0, 1);
  sides->addWidget(DeleteLeft, 1, 0);
  sides->addWidget(DeleteRight, 1, 1);
  sides->addWidget(LeftItems, 2, 0);
  sides->addWidget(RightItems, 2, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(IconLabel(QStyle::SP_MessageBoxQuestion));
  auto* texts = new QVBoxLayout;
  texts->addWidget(Prompt);
  texts->addLayout(sides);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  YesButton = AddButton(buttons, TTr::tr("&Yes"), mrYes);
  AddButton(buttons, TTr::tr("&No"), mrNo);
  YesButton->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  Follow();
}

// Makes one side's panel and hands its glyph back through the reference. The panel's presses go to
// eventFilter, which tells the sides apart by the panel pointer.
QFrame* TDeleteConfirm::MakePanel(const char* name, const QString& title, TQxLogo*& glyph,
                                  const char* glyphName) {
  auto* panel = new QFrame(this);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setFixedSize(110, 90);
  panel->setAutoFillBackground(true);
  QPalette colours = panel->palette();
  colours.setColor(QPalette::Window, Qt::white);
  panel->setPalette(colours);
  auto* stripe = new QLabel(title, panel);
  stripe->setGeometry(2, 2, 106, 16);
  stripe->setAlignment(Qt::AlignCenter);
  stripe->setStyleSheet("background: navy; color: white;");
  // A press on the title stripe reaches the panel and so toggles the side too.
  stripe->setAttribute(Qt::WA_TransparentForMouseEvents);
  glyph = new TQxLogo(panel);
  glyph->setObjectName(glyphName);
  // Keeps the paper white, where translation would turn it into the palette's highlight colour.
  // Set before the glyph, so the image is prepared just once.
  glyph->SetTranslate3D(false);
  glyph->SetGlyph(DeleteGlyph());
  // Centred across the panel: (110 - 40) / 2 = 35.
  glyph->setGeometry(35, 30, 40, 40);
  panel->installEventFilter(this);
  return panel;
}

// Only a plain left press toggles; other buttons, or a press with a modifier key, take the normal
// path. A press on the glyph also gets here, because TQxLogo ignores it and Qt passes it to the
// panel.
bool TDeleteConfirm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      (watched == LeftPanel || watched == RightPanel)) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier) {
      QCheckBox* box = watched == LeftPanel ? DeleteLeft : DeleteRight;
      box->toggle();
      return true;
    }
  }
  return TAnswerDialog::eventFilter(watched, event);
}

void TDeleteConfirm::Load(const TMessage& message) {
  auto count = [&](std::size_t i) {
    return i < message.Fields.size() ? QString::fromStdString(message.Fields[i]).toInt() : 0;
  };
  LeftCount = count(0);
  RightCount = count(1);
  LeftItems->setText(TranslateMessage(QString::fromStdString(ItemsText(LeftCount))));
  RightItems->setText(TranslateMessage(QString::fromStdString(ItemsText(RightCount))));
  int sides = SidesOfInput(message.Input);
  DeleteLeft->setChecked(sides & 1);
  DeleteRight->setChecked(sides & 2);
  Follow();
  YesButton->setFocus();
}

int TDeleteConfirm::Sides() const {
  return (DeleteLeft->isChecked() ? 1 : 0) | (DeleteRight->isChecked() ? 2 : 0);
}

void TDeleteConfirm::Follow() {
  Prompt->setText(
      TranslateMessage(QString::fromStdString(DeletePrompt(LeftCount, RightCount, Sides()))));
  YesButton->setEnabled(((Sides() & 1) ? LeftCount : 0) + ((Sides() & 2) ? RightCount : 0) > 0);
  DeleteLeftGlyph->setVisible(DeleteLeft->isChecked());
  DeleteRightGlyph->setVisible(DeleteRight->isChecked());
}

void RegisterDeleteConfirm() {
  RegisterDialog("TDeleteConfirm", [](TMessage& message, QWidget* parent) {
    TDeleteConfirm dialog(parent);
    dialog.Load(message);
    int answer = dialog.exec() == mrYes ? mrYes : mrNo;
    // Written for No as well, so the answer must be looked at before the sides.
    message.Input = std::to_string(dialog.Sides());
    return answer;
  });
}

}  // namespace duovex
