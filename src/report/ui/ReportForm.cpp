/*
 * Shows the progress and result of a run in a window and lets the user copy or print its lines.
 * The engine drives it through the TReportWindow methods, while button clicks and closing answer
 * through the global CancelRequested, which the engine has to test itself. The lines are held
 * twice, in TextLines for copying and printing and in the Text widget for display and selection,
 * so both must change together. One shared window serves the process, and Reset empties it between
 * runs.
 */
#include "report/ui/ReportForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/CommonServices.h"
#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "report/ui/PainterCanvas.h"
#include "ui/common/ShortenPath.h"

namespace duovex {

namespace {

constexpr int DesignedWidth = 420;
constexpr int DesignedFullHeight = 360;

// The glyphs of the two speed buttons, drawn rather than loaded.
QIcon ClipboardIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(96, 64, 32));
  p.setBrush(QColor(176, 128, 64));
  // With a one-pixel pen drawRect covers one pixel more than its size: this one reaches column 13
  // and row 15, the last row of the pixmap. Later shapes paint over earlier ones.
  p.drawRect(2, 2, 11, 13);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 4, 7, 9);
  p.setBrush(QColor(160, 160, 160));
  p.drawRect(5, 1, 5, 2);
  p.drawLine(6, 7, 9, 7);
  p.drawLine(6, 9, 9, 9);
  return QIcon(pixmap);
}

QIcon PrinterIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 6);
  p.setBrush(QColor(192, 192, 192));
  // The body hides the lower edge of the sheet drawn before it, and the second sheet below is
  // painted over the body.
  p.drawRect(1, 6, 13, 6);
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 7, 4);
  p.setPen(QColor(0, 128, 0));
  p.drawPoint(12, 8);
  return QIcon(pixmap);
}

}  // namespace

TReportForm::TReportForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TReportForm");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Upper = new QWidget(this);
  Icon = new QLabel(Upper);
  Icon->setObjectName("Icon");
  Icon->hide();
  Status = new QLabel(Upper);
  Status->setObjectName("Status");
  // Ignored keeps a long status text from widening the window; the layout sets the label's width
  // and ShortenStatus fits the text to it.
  Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  Status->setMinimumWidth(80);
  DetailsBtn = new QPushButton(TTr::tr("&Details"), Upper);
  DetailsBtn->setObjectName("DetailsBtn");
  CancelBtn = new QPushButton(TTr::tr("Cancel"), Upper);
  CancelBtn->setObjectName("CancelBtn");
  CancelBtn->setDefault(true);
  CopyBtn = new QToolButton(Upper);
  CopyBtn->setObjectName("CopyBtn");
  CopyBtn->setIcon(ClipboardIcon());
  CopyBtn->setToolTip(TTr::tr("Copy to clipboard"));
  CopyBtn->setAutoRaise(true);
  PrintBtn = new QToolButton(Upper);
  PrintBtn->setObjectName("PrintBtn");
  PrintBtn->setIcon(PrinterIcon());
  PrintBtn->setToolTip(TTr::tr("Print"));
  PrintBtn->setAutoRaise(true);

  Text = new QPlainTextEdit(this);
  Text->setObjectName("Text");
  Text->setReadOnly(true);
  Text->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text->hide();

  auto* statusRow = new QHBoxLayout;
  statusRow->addWidget(Icon);
  statusRow->addWidget(Status, 1);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(CopyBtn);
  buttonRow->addWidget(PrintBtn);
  buttonRow->addStretch();
  buttonRow->addWidget(DetailsBtn);
  buttonRow->addWidget(CancelBtn);
  auto* upper = new QVBoxLayout(Upper);
  upper->setContentsMargins(0, 0, 0, 0);
  upper->addLayout(statusRow);
  upper->addLayout(buttonRow);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Upper);
  layout->addWidget(Text, 1);

  connect(DetailsBtn, &QPushButton::clicked, this, &TReportForm::DetailsBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TReportForm::CancelBtnClick);
  connect(CopyBtn, &QToolButton::clicked, this, &TReportForm::CopyBtnClick);
  connect(PrintBtn, &QToolButton::clicked, this, &TReportForm::PrintBtnClick);
  DesignedHeight = DesignedFullHeight;
  resize(DesignedWidth, ReducedHeight());
}

int TReportForm::ReducedHeight() const {
  const QMargins m = layout()->contentsMargins();
  // Measured at each call because the hint follows font and style. Text is left out, so the result
  // suits the window only while Text is hidden.
  return Upper->sizeHint().height() + m.top() + m.bottom();
}

bool TReportForm::ShowsDetails() const {
  // isHidden() tells whether Text itself was hidden; isVisible() would also be false while the
  // whole window is not shown.
  return !Text->isHidden();
}

void TReportForm::Reset() {
  SetIcon(riNone);
  SetCancelCaption(FromQString(TTr::tr("Cancel")));
  TextLines.clear();
  Text->clear();
}

void TReportForm::SetCaption(const std::string& caption) {
  // Kept untranslated so that Caption() gives back exactly what was set.
  CaptionText = caption;
  setWindowTitle(TranslateMessage(ToQString(caption)));
}

std::string TReportForm::Caption() const {
  return CaptionText;
}

void TReportForm::EnableDetails(bool enabled) {
  DetailsBtn->setEnabled(enabled);
}

void TReportForm::SetCancelCaption(const std::string& caption) {
  CancelBtn->setText(TranslateMessage(ToQString(caption)));
}

void TReportForm::SetStatus(const std::string& text) {
  // The full text is kept, so a window made wider again can show more of it.
  StatusText = text;
  ShortenStatus();
  // Paints now instead of waiting for the event loop, which may not run while the engine is
  // working.
  Status->repaint();
}

void TReportForm::ShortenStatus() {
  // The limit leaves two pixels spare and stays at zero or above for a label without width.
  Status->setText(ShortenPath(TranslateMessage(FileNameToQString(StatusText)),
                              Status->fontMetrics(), std::max(0, Status->width() - 2)));
}

void TReportForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShortenStatus();
}

void TReportForm::SetIcon(TReportIcon icon) {
  if (icon == riNone) {
    Icon->hide();
    return;
  }
  QStyle::StandardPixmap which =
      icon == riInformation ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  Icon->setPixmap(style()->standardIcon(which, nullptr, this).pixmap(size, size));
  Icon->show();
}

void TReportForm::AddLine(const std::string& line) {
  TextLines.push_back(line);
  Text->appendPlainText(ToQString(line));
}

void TReportForm::Show() {
  Text->hide();
  // Makes the layout drop the minimum height that included Text; otherwise it could stop the
  // window from shrinking in the next step.
  layout()->activate();
  resize(width(), ReducedHeight());
  // The window has no parent: centre it over the window the run started from.
  QWidget* over = QApplication::activeWindow();
  // A window already on screen stays where the user put it.
  if (!isVisible() && over && over != this)
    move(over->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  activateWindow();
}

void TReportForm::Hide() {
  // Hiding does not pass through closeEvent, so it leaves CancelRequested alone.
  hide();
}

bool TReportForm::Visible() const {
  return isVisible();
}

void TReportForm::WaitForUser() {
  // Any event can end the wait, not just a click, so a caller has to test its condition and call
  // again.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TReportForm::DetailsBtnClick() {
  if (ShowsDetails()) {
    Text->hide();
    layout()->activate();
    resize(width(), ReducedHeight());
  } else {
    Text->show();
    // Only the height changes here; a width the user has set is kept.
    resize(width(), DesignedHeight);
  }
}

void TReportForm::CancelBtnClick() {
  // Sets the flag and leaves the window open; whoever runs the engine decides when to hide it.
  CancelRequested = true;
}

void TReportForm::reject() {
  // QDialog's own reject() would hide the window without a close event, and closeEvent's work
  // would be skipped.
  close();
}

void TReportForm::closeEvent(QCloseEvent* event) {
  // QDialog::closeEvent is not called, since it would call reject() and so close() again.
  CancelRequested = true;
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(true);
  event->accept();
}

void TReportForm::CopyBtnClick() {
  const QString selected = Text->textCursor().selectedText();
  if (!selected.isEmpty()) {
    QString text = selected;
    // Qt separates the lines of a selection with U+2029, which other programs may not take as a
    // line break.
    text.replace(QChar::ParagraphSeparator, "\r\n");
    Platform().ClipboardText->SetText(FromQString(text));
    return;
  }
  CopyLinesToClipboard(TextLines);
}

void TReportForm::PrintBtnClick() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  HideUnhonouredPrintOptions(dialog);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintText(printer);
}

void TReportForm::PrintText(QPrinter& printer) {
  const int copies = std::max(1, printer.copyCount());
  // The loop below prints the copies itself, one whole copy after another; with the count left in
  // place, 3 copies could become 9.
  printer.setCopyCount(1);
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const double dpi = printer.resolution();
  const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
  // The text area is 7 by 10 inches, centred in the printable area and cut to it when that is
  // smaller. At 600 dpi a printable width of 4800 leaves 300 pixels on the left of an area of
  // 4200.
  const double areaWidth = 7 * dpi;
  const double left = std::max(0.0, (printable.width() - areaWidth) / 2);
  const double top = std::max(0.0, (printable.height() - 10 * dpi) / 2);
  const double bottom = std::min(printable.height(), top + 10 * dpi);
  // The window's font height in pixels, taken as hundredths of an inch.
  const double height = QFontInfo(font()).pixelSize() * dpi / 100;
  // Indented lines get the base height, others a quarter more. A 12-pixel window font at 600 dpi
  // gives 72 and 90; drawLine then moves down by five quarters of that, 90 and 112.5.
  auto lineHeight = [&](const std::string& line) {
    return !line.empty() && line[0] == ' ' ? height : height * 5 / 4;
  };
  double y = top;
  auto drawLine = [&](const std::string& line) {
    const double h = lineHeight(line);
    QFont face("Arial");
    // QFont refuses a pixel size of zero or less.
    face.setPixelSize(std::max(1, int(h)));
    painter.setFont(face);
    painter.drawText(QRectF(left, y, areaWidth, h * 5 / 4), Qt::AlignLeft | Qt::AlignTop,
                     ToQString(line));
    y += h * 5 / 4;
  };
  auto pageHeader = [&] {
    // Each page starts over at the top, so newPage() must come before this on all but the first.
    y = top;
    for (size_t i = 0; i < 4; ++i) drawLine(TextLines[i]);
    // Width 0 is a cosmetic pen, one device pixel at any resolution.
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(left, y), QPointF(left + areaWidth, y));
    y += 4;
  };
  // pageHeader reads the first four lines without a check, so this test must stay around it. With
  // four lines or fewer there is no body and nothing is drawn.
  if (TextLines.size() > 4) {
    for (int copy = 0; copy < copies; ++copy) {
      if (copy > 0) printer.newPage();
      pageHeader();
      for (size_t i = 4; i < TextLines.size(); ++i) {
        // Tests the full advance that drawLine will add, so a line that would cross the bottom
        // moves whole to the next page, below a repeated header.
        if (y + lineHeight(TextLines[i]) * 5 / 4 > bottom) {
          printer.newPage();
          pageHeader();
        }
        drawLine(TextLines[i]);
      }
    }
  }
  painter.end();
}

namespace {
// Made on first use; lives until the run ends or the process state is reset.
TReportForm* SharedReportForm = nullptr;
}  // namespace

TReportForm& ReportForm() {
  if (!SharedReportForm) SharedReportForm = new TReportForm;
  return *SharedReportForm;
}

void ResetReportForm() {
  // Deleting null does nothing, so this may run before the window was ever made. References taken
  // from ReportForm() earlier are invalid afterwards.
  delete SharedReportForm;
  SharedReportForm = nullptr;
}

}  // namespace duovex
