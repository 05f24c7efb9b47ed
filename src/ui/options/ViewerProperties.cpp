/*
 * Edits the viewer's display and report options on two pages, with a painted sample that follows
 * the controls. FormShow loads Running and Look into the controls and into working copies of the
 * fonts and the missing-text colour. The handlers change just those controls and copies and
 * repaint the sample; Apply writes everything back and then calls the Applied callback if one is
 * set. The pages have to be built before FormShow runs, because it sets their controls and updates
 * the sample.
 */
#include "ui/options/ViewerProperties.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ui/HelpContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/WindowSettings.h"

namespace duovex {

// Four rows showing the chosen colours, missing-text style and lines in the sample font.
class TViewerSample : public QWidget {
 public:
  explicit TViewerSample(TViewerProperties* dialog) : QWidget(dialog), Dialog(dialog) {
    setObjectName("Sample");
    // A starting value; FormShow replaces it through SetSampleFont with a height that fits the
    // font.
    setMinimumHeight(72);
  }

 protected:
  // Reads the dialog's controls and working copies at each paint, so handlers need just call
  // update() after a change. Lines are drawn last so that the fills for missing text cannot cover
  // them.
  void paintEvent(QPaintEvent*) override {
    const TViewerProperties& d = *Dialog;
    QPainter painter(this);
    const QColor background = d.Look.Background;
    painter.fillRect(rect(), background);
    painter.setFont(d.SampleFont);
    const int h = d.SampleItemHeight;
    const int middle = width() / 2;
    // A box without a palette colour falls back to the colour in use, which matches Apply leaving
    // that colour unchanged.
    const auto colourOf = [](const TColorCombo* box, const QColor& fallback) {
      return box->HasColor() ? PaletteColor(box->currentIndex()) : fallback;
    };
    const QColor match = colourOf(d.MatchColor, d.Look.FontColor);
    const QColor similar = colourOf(d.SimilarColor, ColorFromValue(d.Running.SimilarColor));
    const QColor different = colourOf(d.DifferentColor, ColorFromValue(d.Running.DifferentColor));
    // Draws one piece of a row and returns the x where it ends, so that a line can be put together
    // from pieces in different colours, as in row 3.
    const auto text = [&](int row, int x, const QString& s, const QColor& c) {
      painter.setPen(c);
      const QRect r(x, row * h, width() - x, h);
      painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s);
      return x + painter.fontMetrics().horizontalAdvance(s);
    };
    text(0, 2, "begin", match);
    text(0, middle + 2, "begin", match);
    // Rows 1 and 2 have text on the right side only, so their left halves show the missing-text
    // style. With the blank style neither branch runs and the background stays.
    for (int row = 1; row <= 2; ++row) {
      const QRect missing(0, row * h, middle, h);
      if (d.MissingColor->isChecked()) {
        painter.fillRect(missing, d.WorkMissingColor);
      } else if (d.MissingCrosshatch->isChecked()) {
        // Inverting each channel makes the hatching contrast with a light or dark background:
        // white (255, 255, 255) gives black (0, 0, 0).
        const QColor inverse(255 - background.red(), 255 - background.green(),
                             255 - background.blue());
        painter.fillRect(missing, QBrush(inverse, Qt::BDiagPattern));
      }
    }
    text(1, middle + 2, "  Count := 0;", different);
    text(2, middle + 2, "  Total := 0;", different);
    int x = text(3, 2, "  WriteLn(", similar);
    x = text(3, x, "Count", different);
    text(3, x, ");", similar);
    x = text(3, middle + 2, "  WriteLn(", similar);
    x = text(3, x, "Total", different);
    text(3, x, ");", similar);
    // The dividing line is light grey on a standard or white background and darker grey on other
    // colours.
    const bool plain = background == palette().color(QPalette::Base) || background == Qt::white;
    painter.setPen(plain ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80));
    painter.drawLine(middle, 0, middle, height());
    if (d.HorizLines->isChecked()) {
      painter.setPen(palette().color(QPalette::Text));
      // The two lines enclose the mismatched rows 1 and 2: with rows 20 high they lie at y = 20
      // and y = 60.
      painter.drawLine(0, h, width(), h);
      painter.drawLine(0, 3 * h, width(), 3 * h);
    }
  }

 private:
  TViewerProperties* Dialog;
};

TViewerProperties::TViewerProperties(TViewerOptions& running, TViewerListLook& look,
                                     QWidget* parent)
    : TOptionsDialog(parent), Running(running), Look(look) {
  setObjectName("ViewerProperties");
  setWindowTitle(TTr::tr("Viewer Options"));
  auto* pages = new QTabWidget(this);
  pages->setObjectName("Notebook");
  pages->addTab(DisplayPage(), TTr::tr("Display"));
  pages->addTab(ReportPage(), TTr::tr("Report"));
  SetPageHelpContexts(pages, 50100);

  // Apply has no way to fail, so the handler always returns true.
  LayOutPages(pages, true, [this] {
    Apply();
    return true;
  });
  resize(500, 440);
  FormShow();
}

QWidget* TViewerProperties::DisplayPage() {
  auto* page = new QWidget;
  auto* find = new QGroupBox(TTr::tr("Find Next Difference"), page);
  PositionOnly = Radio("PositionOnly", TTr::tr("&Position Only"), 50101, find);
  SelectLines = Radio("SelectLines", TTr::tr("S&elect Lines"), 50101, find);
  auto* findLayout = new QVBoxLayout(find);
  findLayout->addWidget(PositionOnly);
  findLayout->addWidget(SelectLines);

  auto* colours = new QGroupBox(TTr::tr("Colors"), page);
  auto* grid = new QGridLayout(colours);
  // Holds the addresses of the three members, so the loop can build each box with its caption and
  // still store it in its own member.
  TColorCombo** boxes[] = {&MatchColor, &SimilarColor, &DifferentColor};
  const char* names[] = {"MatchColor", "SimilarColor", "DifferentColor"};
  const char* captions[] = {QT_TRANSLATE_NOOP("Duovex", "&Matching Text:"),
                            QT_TRANSLATE_NOOP("Duovex", "&Similar Text:"),
                            QT_TRANSLATE_NOOP("Duovex", "&Different Text:")};
  for (int i = 0; i < 3; ++i) {
    auto* box = new TColorCombo("if P = nil then", Look.Background, colours);
    box->setObjectName(names[i]);
    // The help ids run along with the index: 50102 for matching, 50103 for similar and 50104 for
    // different text.
    SetHelpContext(box, 50102 + i);
    auto* label = new QLabel(TTr::tr(captions[i]), colours);
    label->setBuddy(box);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Sample->update(); });
    *boxes[i] = box;
  }
  grid->setRowStretch(3, 1);

  auto* missing = new QGroupBox(TTr::tr("Missing Text"), page);
  MissingBlank = Radio("MissingBlank", TTr::tr("&Blank"), 50105, missing);
  MissingCrosshatch = Radio("MissingCrosshatch", TTr::tr("C&rosshatch"), 50105, missing);
  MissingColor = Radio("MissingColor", TTr::tr("C&olor"), 50105, missing);
  SelectColorBtn = Button("SelectColorBtn", TTr::tr("Select &Color..."), 50106, missing);
  auto* missingLayout = new QVBoxLayout(missing);
  missingLayout->addWidget(MissingBlank);
  missingLayout->addWidget(MissingCrosshatch);
  missingLayout->addWidget(MissingColor);
  missingLayout->addWidget(SelectColorBtn);
  // A change of style emits toggled twice, once for the button switched off and once for the one
  // switched on. UpdateMissing only reads the current state, so running it twice does no harm.
  for (QRadioButton* button : {MissingBlank, MissingCrosshatch, MissingColor})
    connect(button, &QRadioButton::toggled, this, &TViewerProperties::UpdateMissing);
  connect(SelectColorBtn, &QPushButton::clicked, this, &TViewerProperties::SelectColorClick);

  HorizLines = new QCheckBox(TTr::tr("Horizontal &Lines Between Mismatches"), page);
  HorizLines->setObjectName("HorizLines");
  SetHelpContext(HorizLines, 50107);
  connect(HorizLines, &QCheckBox::toggled, this, [this] { Sample->update(); });
  FontBtn = Button("FontBtn", TTr::tr("&Font..."), 50108, page);
  connect(FontBtn, &QPushButton::clicked, this, &TViewerProperties::FontClick);
  // The handlers connected above use Sample without a null check, so no control may change its
  // state before this line. The initial values are therefore set later, in FormShow.
  Sample = new TViewerSample(this);
  SetHelpContext(Sample, 50109);

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(find);
  left->addWidget(missing);
  top->addLayout(left);
  top->addWidget(colours, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(HorizLines, 1);
  bottom->addWidget(FontBtn);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addLayout(bottom);
  layout->addWidget(Sample, 1);
  return page;
}

QWidget* TViewerProperties::ReportPage() {
  auto* page = new QWidget;
  HeaderFontBtn = Button("HeaderFontBtn", TTr::tr("&Header Font..."), 50201, page);
  BodyFontBtn = Button("BodyFontBtn", TTr::tr("&Body Font..."), 50202, page);
  HeaderFontLabel = new QLabel(page);
  HeaderFontLabel->setObjectName("HeaderFontLabel");
  BodyFontLabel = new QLabel(page);
  BodyFontLabel->setObjectName("BodyFontLabel");
  // The numbers 1 and 2 tell ReportFontClick whether to edit ReportFont1 or ReportFont2, along
  // with the matching label.
  connect(HeaderFontBtn, &QPushButton::clicked, this, [this] { ReportFontClick(1); });
  connect(BodyFontBtn, &QPushButton::clicked, this, [this] { ReportFontClick(2); });
  SideBySide = new QCheckBox(TTr::tr("Side-By-Side Layout"), page);
  SideBySide->setObjectName("SideBySide");
  SetHelpContext(SideBySide, 50203);
  LineNumbers = new QCheckBox(TTr::tr("Include Line Numbers"), page);
  LineNumbers->setObjectName("LineNumbers");
  SetHelpContext(LineNumbers, 50204);
  auto* grid = new QGridLayout;
  grid->addWidget(HeaderFontBtn, 0, 0);
  grid->addWidget(HeaderFontLabel, 0, 1);
  grid->addWidget(BodyFontBtn, 1, 0);
  grid->addWidget(BodyFontLabel, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(grid);
  layout->addWidget(SideBySide);
  layout->addWidget(LineNumbers);
  layout->addStretch();
  return page;
}

// The counterpart of Apply: a field added to one needs its line in the other. A DiffSelectStyle
// other than 1 selects "Position Only".
void TViewerProperties::FormShow() {
  const TViewerOptions& r = Running;
  (r.DiffSelectStyle == 1 ? SelectLines : PositionOnly)->setChecked(true);
  // The matching-text colour lives in Look as the list's font colour, while the similar and
  // different colours are kept in Running.
  MatchColor->SetColorValue(ValueOfColor(Look.FontColor));
  SimilarColor->SetColorValue(r.SimilarColor);
  DifferentColor->SetColorValue(r.DifferentColor);
  WorkMissingColor = ColorFromValue(r.MissingColor);
  QRadioButton* styles[] = {MissingBlank, MissingCrosshatch, MissingColor};
  // The array order is the stored number: 0 blank, 1 crosshatch, 2 colour. A value outside 0 to 2
  // selects colour, which also keeps the index within the array.
  styles[r.MissingStyle >= 0 && r.MissingStyle <= 2 ? r.MissingStyle : 2]->setChecked(true);
  // The user cannot pick this style, but a stored style of 1 still checks the button, and Apply
  // then writes 1 back.
  MissingCrosshatch->setEnabled(false);
  SetSampleFont(Look.Font, QFontMetrics(Look.Font).height() + 4);
  HorizLines->setChecked(r.HorizLines);
  ReportFont1 = r.ReportFont1;
  ReportFont2 = r.ReportFont2;
  HeaderFontLabel->setText(ToQString(ReportFont1));
  BodyFontLabel->setText(ToQString(ReportFont2));
  // Bit 1 of ReportStyle means side by side. Bit 2 works in reverse: when set, line numbers are
  // left out, so a style of 0 shows them.
  SideBySide->setChecked((r.ReportStyle & 1) != 0);
  LineNumbers->setChecked((r.ReportStyle & 2) == 0);
  UpdateMissing();
}

// The colour button is usable only while the colour style is chosen. Called from the style buttons
// and once at the end of FormShow, which covers the case where setting the initial style emits no
// signal.
void TViewerProperties::UpdateMissing() {
  SelectColorBtn->setEnabled(MissingColor->isChecked());
  Sample->update();
}

void TViewerProperties::Apply() {
  TViewerOptions& r = Running;
  r.DiffSelectStyle = SelectLines->isChecked() ? 1 : 0;
  Look.Font = SampleFont;
  Look.ItemHeight = QFontMetrics(SampleFont).height() + 4;
  // Each colour is written only if its box has a palette colour; otherwise the old value is kept.
  if (MatchColor->HasColor()) Look.FontColor = PaletteColor(MatchColor->currentIndex());
  if (SimilarColor->HasColor())
    r.SimilarColor = ValueOfColor(PaletteColor(SimilarColor->currentIndex()));
  if (DifferentColor->HasColor())
    r.DifferentColor = ValueOfColor(PaletteColor(DifferentColor->currentIndex()));
  r.MissingColor = ValueOfColor(WorkMissingColor);
  r.MissingStyle = MissingBlank->isChecked() ? 0 : MissingCrosshatch->isChecked() ? 1 : 2;
  r.HorizLines = HorizLines->isChecked();
  r.ReportFont1 = ReportFont1;
  r.ReportFont2 = ReportFont2;
  // Side by side without line numbers gives 1 + 2 = 3, which FormShow reads back as the first box
  // checked and the second unchecked.
  r.ReportStyle = (SideBySide->isChecked() ? 1 : 0) + (LineNumbers->isChecked() ? 0 : 2);
  // Comes last so that the callback finds all the new values in place.
  if (Applied) Applied();
}

// The chooser works on a local copy, so cancelling it changes nothing. A chosen colour goes to
// WorkMissingColor and reaches Running only through Apply.
void TViewerProperties::SelectColorClick() {
  QColor colour = WorkMissingColor;
  if (!ColorChooser()(colour, this)) return;
  WorkMissingColor = colour;
  Sample->update();
}

// Changes just the sample's font; Look.Font keeps the old one until Apply.
void TViewerProperties::FontClick() {
  QFont font = SampleFont;
  if (!FontChooser()(font, false, this)) return;
  SetSampleFont(font, QFontMetrics(font).height() + 5);
}

// Sets font and row height together, since paintEvent places its rows by SampleItemHeight. A
// height of 20 gives a minimum of 4 * 20 + 1 = 81.
void TViewerProperties::SetSampleFont(const QFont& font, int itemHeight) {
  SampleFont = font;
  SampleItemHeight = itemHeight;
  // All four rows, whatever the font: the dialog grows rather than cut the last one.
  Sample->setMinimumHeight(4 * SampleItemHeight + 1);
  Sample->update();
}

void TViewerProperties::ReportFontClick(int which) {
  // A reference to the chosen member, so the assignment below updates the working copy that Apply
  // later stores.
  std::string& text = which == 1 ? ReportFont1 : ReportFont2;
  QFont font;
  // Loads the current text into the font first, so the chooser opens on the present choice; a
  // cancelled chooser leaves both text and label alone.
  ApplyFontText(text, font);
  if (!FontChooser()(font, true, this)) return;
  text = FontToText(font);
  (which == 1 ? HeaderFontLabel : BodyFontLabel)->setText(ToQString(text));
}

}  // namespace duovex
