// The file viewer window on fixture files: sections and display modes, navigation, go to line,
// find, edits and their enabling, linking, the clipboard, drawing, drops, change detection and
// the progress of long alignments.
#include <utime.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "ViewerTestSupport.h"
#include "support/WindowTest.h"
#include "ui/common/Contrast.h"
#include "ui/viewer/SyncProgress.h"
#include "ui/viewer/ViewerControls.h"

using namespace duovex;
using namespace duovex::test;

namespace {

// 40 lines; the right side has line 10 in capitals (minor), line 20 changed and line 30 deleted.
QByteArray ModesRight() {
  QByteArray text;
  for (int i = 1; i <= 40; ++i) {
    if (i == 10)
      text += "LINE 10\n";
    else if (i == 20)
      text += "line twenty\n";
    else if (i != 30)
      text += "line " + QByteArray::number(i) + "\n";
  }
  return text;
}

// Records the calls made to a progress window in place of showing one. It keeps the full list of
// captions but only the latest item text, and counts shows and hides apart so that a pair can be
// checked.
class RecordingProgress : public TProgressWindow {
 public:
  void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
  void SetItem(const std::string& text) override { LastItem = text; }
  void Show() override { ++Shown; }
  void Hide() override { ++Hidden; }
  std::vector<std::string> Captions;
  std::string LastItem;
  int Shown = 0, Hidden = 0;
};

// Thresholds instead of one exact colour, because smoothed glyph edges blend with the background.
// White fails on its high red and black on its low blue, and no pixel can pass both this and
// Reddish.
bool Bluish(QRgb c) {
  return qBlue(c) > 150 && qRed(c) < 110;
}
bool Reddish(QRgb c) {
  return qRed(c) > 150 && qBlue(c) < 110;
}
// Counts the pixels of a cell of the left half that pass the test.
int CountInCell(const QImage& image, int cell, qreal tw, bool (*test)(QRgb)) {
  int count = 0;
  // Cells start 6 pixels in. Both edges are truncated in the same way, so neighbouring cells share
  // no pixel: with tw 7.8, cell 1 covers x 13 to 20 and cell 2 starts at 21. The cell has to lie
  // inside the image, as pixel() needs valid coordinates.
  const int from = 6 + int(cell * tw), to = 6 + int((cell + 1) * tw);
  for (int x = from; x < to; ++x)
    for (int y = 0; y < image.height(); ++y) count += test(image.pixel(x, y));
  return count;
}

}  // namespace

class ViewerFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ViewerFixture> f;

  // Collects the displayed items at which a section starts. These are item indexes, not document
  // rows, so the two differ once a display mode hides rows.
  std::vector<int> SectionItems() {
    std::vector<int> items;
    for (int i = 0; i < f->Form->Display.ItemCount(); ++i)
      if (f->Form->Display.ItemStartsSection(i)) items.push_back(i);
    return items;
  }
  // Draws one item off screen, through the painter that the list uses. A viewer must have been
  // opened first. At 600 pixels wide with the divider in the middle, the left half is x 0 to 299
  // and the right half starts at 300; the pixel checks below count on that.
  QImage Render(int item, bool selected = false) {
    // A new QImage holds undefined pixels, so only what DrawItem paints may be checked.
    QImage image(600, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    f->Form->Painter.DrawItem(painter, QRect(0, 0, 600, 16), item, selected, false);
    return image;
  }

 private slots:
  // A new fixture for each case also puts the text rules back to their defaults, so a case may
  // change them freely.
  void init() { f = std::make_unique<ViewerFixture>(); }
  void cleanup() { f.reset(); }

  // A line of megabytes is one row, numbered as one line, and the row draws.
  void aLongLineIsOneRow() {
    const QByteArray longLine(3 << 20, 'x');
    TViewerForm& form =
        f->OpenTexts("a\n" + longLine + "\nb\nend\n", "a\n" + longLine + "\nc\nend\n");
    QCOMPARE(form.Summary->text(), QString("1 section(s) different"));
    QCOMPARE(f->ItemOfLine(sdLeft, 2), 1);
    QCOMPARE(f->ItemOfLine(sdLeft, 4), 3);
    QCOMPARE(f->ItemOfLine(sdRight, 4), 3);
    // Grabbing the window makes it paint, the long row included.
    QVERIFY(!form.grab().isNull());
  }

  void sectionsAndSummary() {
    TViewerForm& form = f->OpenTexts(Numbered(30), Numbered(30));
    QCOMPARE(form.Summary->text(), QString("Files match"));
    QVERIFY(SectionItems().empty());

    QByteArray right = Numbered(30).replace("line 15\n", "line fifteen\n");
    // Open replaces the viewer, so the reference form is dangling from here on and the checks go
    // through f->Form.
    f->Open(f->Write("a.txt", Numbered(30)), f->Write("b.txt", right));
    QCOMPARE(f->Form->Summary->text(), QString("1 section(s) different"));
    QCOMPARE(SectionItems(), (std::vector<int>{14, 15}));  // before and after the change
    QCOMPARE(f->Form->Display.ItemCount(), 30);
  }

  void displayModesHideRowsButCountEverySection() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    QCOMPARE(form.Display.ItemCount(), 40);
    form.Commands.SetDisplayMode(dmJustChanges);
    QCOMPARE(form.Display.ItemCount(), 3);
    QVERIFY(form.Actions.JustChangesAct->isChecked() && !form.Actions.ShowAllAct->isChecked());
    // The count comes from the whole comparison, so it stays at 3 below even when one of the
    // changes is hidden.
    QCOMPARE(form.Summary->text(), QString("3 section(s) different"));
    form.Commands.SetDisplayMode(dmJustMajorChanges);
    QCOMPARE(form.Display.ItemCount(), 2);  // the case-only row is hidden
    QCOMPARE(form.Document.Comparison().RowKind(form.Display.ItemRow(0)), skDifferent);
    QCOMPARE(form.Document.Comparison().RowKind(form.Display.ItemRow(1)), skLeftOnly);
    QCOMPARE(form.Summary->text(), QString("3 section(s) different"));
    form.Commands.SetDisplayMode(dmShowAll);
    QCOMPARE(form.Display.ItemCount(), 40);
  }

  void nextAndPreviousDifference() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    form.Display.GoToItem(0, true);
    const int lines[] = {10, 20, 30};
    for (int line : lines) {
      form.Search.NextDifference();
      QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, line));
      QVERIFY(form.Display.SelectedItems().empty());  // "Position Only": focused, not selected
    }
    QCOMPARE(form.LineNum1->text(), QString("30"));
    QCOMPARE(form.LineNum2->text(), QString());
    form.Search.NextDifference();
    QCOMPARE(f->Script.LastText(), std::string("Next difference not found"));
    QCOMPARE(f->Script.Asked.back().Kind, mkWarning);
    // A failed search leaves the focus where it was.
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 30));

    form.Display.GoToItem(f->ItemOfLine(sdLeft, 25), true);  // inside a matching section
    form.Search.PreviousDifference();
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 20));
    form.Search.PreviousDifference();
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 10));
    form.Search.PreviousDifference();
    QCOMPARE(f->Script.LastText(), std::string("Previous difference not found"));
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 10));

    form.Options.DiffSelectStyle = 1;
    form.Search.NextDifference();
    QCOMPARE(form.Display.SelectedItems(), std::vector<int>{f->ItemOfLine(sdLeft, 20)});
  }

  void doubleClickSelectsTheWholeSection() {
    QByteArray right = Numbered(30).replace("line 11\nline 12\nline 13\n", "x\ny\nz\n");
    TViewerForm& form = f->OpenTexts(Numbered(30), right);
    // Starts from the middle row of the change, so the selection has to grow both upwards and
    // downwards to cover items 10 to 12.
    form.Search.SelectSection(11);
    QCOMPARE(form.Display.SelectedItems(), (std::vector<int>{10, 11, 12}));
    form.Search.SelectSection(2);  // a matching row selects nothing new
    QCOMPARE(form.Display.SelectedItems(), (std::vector<int>{10, 11, 12}));
  }

  void goToLine() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    QVERIFY(form.Search.GoToLine(25, sdLeft));
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdLeft, 25));
    QVERIFY(form.Search.GoToLine(
        35, sdRight));  // meets the row without a right line, searches on by item
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdRight, 35));
    const int focus = form.Display.FocusedItem();
    // 41 and 0 lie just outside the 40 lines. Both are refused with a message, and the focus
    // stays.
    QVERIFY(!form.Search.GoToLine(41, sdLeft));
    QVERIFY(!form.Search.GoToLine(0, sdLeft));
    QCOMPARE(f->Script.LastText(), std::string("Line number not found"));
    QCOMPARE(form.Display.FocusedItem(), focus);
    form.Commands.SetDisplayMode(dmJustChanges);
    QVERIFY(!form.Search.GoToLine(25, sdLeft));  // hidden lines are not found
  }

  void goToLineDialogTakesDigitsOnly() {
    TViewerForm& form = f->OpenTexts(Numbered(40), Numbered(40));
    // Queued before the command, because the modal dialog blocks this function until it closes;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      auto* edit = dialog->findChild<QLineEdit*>("LineNumberEdit");
      // The x is refused as it is typed, which leaves "12".
      QTest::keyClicks(edit, "1x2");
      dialog->findChild<QRadioButton*>("RightSide")->setChecked(true);
      // Called by name, so the dialog's class need not be known here.
      QMetaObject::invokeMethod(dialog, "accept");
    });
    form.Search.GoToLineCommand();
    QCOMPARE(form.LineNum2->text(), QString("12"));
  }

  void findWithAndWithoutCase() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    form.Display.GoToItem(0, true);
    QVERIFY(form.Search.FindText("LINE 2", false));
    QCOMPARE(form.Display.FocusedItem(), 1);
    QVERIFY(form.Search.FindText("LINE 1", true));  // only the right line in capitals
    QCOMPARE(form.Display.FocusedItem(), f->ItemOfLine(sdRight, 10));
    QVERIFY(!form.Search.FindText("line 10", true));
    QCOMPARE(f->Script.LastText(), std::string("Match not found"));
    QCOMPARE(f->Script.Asked.back().Kind, mkInformation);
  }

  void editsUndoAndTheirEnabling() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    QVERIFY(!form.Actions.CopyRightAct->isEnabled());  // nothing selected
    const int item = f->ItemOfLine(sdLeft, 30);
    f->Select({item});
    QVERIFY(form.Actions.CopyRightAct->isEnabled() && form.Actions.DeleteLeftAct->isEnabled());
    QVERIFY(!form.Actions.UndoAct->isEnabled());
    form.Actions.CopyRightAct->trigger();
    // An edit is a mark on the document row; the text on disk changes only with a save.
    QCOMPARE(form.Document.Comparison().RowMark(form.Display.ItemRow(item)), int(rmCopyRight));
    // The command clears the selection, so the row has to be selected again before the next edit.
    QVERIFY(form.Display.SelectedItems().empty());
    QCOMPARE(form.Info2->text(), QString("Modified"));
    QCOMPARE(form.Info1->text(), QString());
    QVERIFY(form.Actions.SaveAct->isEnabled());
    f->Select({item});
    form.Actions.DeleteLeftAct->trigger();  // a mark replaces the previous one
    QCOMPARE(form.Document.Comparison().RowMark(form.Display.ItemRow(item)), int(rmDeleteLeft));
    // Replacing the mark moves the change from the right side to the left, and the two panels
    // follow.
    QCOMPARE(form.Info1->text(), QString("Modified"));
    QCOMPARE(form.Info2->text(), QString());
    f->Select({item});
    QVERIFY(form.Actions.UndoAct->isEnabled());
    form.Actions.UndoAct->trigger();
    // Mark 0 means no edit. With the last mark gone, neither side is modified and there is nothing
    // to save.
    QCOMPARE(form.Document.Comparison().RowMark(form.Display.ItemRow(item)), 0);
    QCOMPARE(form.Info1->text(), QString());
    QVERIFY(!form.Actions.SaveAct->isEnabled());
  }

  void aReadOnlySideCannotBeEdited() {
    std::string right = f->Write("ro.txt", ModesRight());
    // Write permission is taken away after the file is written and before the viewer opens it.
    QFile::setPermissions(QString::fromStdString(right), QFile::ReadOwner | QFile::ReadGroup);
    TViewerForm& form = f->Open(f->Write("l.txt", Numbered(40)), right);
    QCOMPARE(form.Info2->text(), QString("Readonly"));
    f->Select({f->ItemOfLine(sdLeft, 30)});
    // Copying right and deleting right would both change the read-only file. Copying left changes
    // only the writable side, so it stays enabled.
    QVERIFY(!form.Actions.CopyRightAct->isEnabled() && !form.Actions.DeleteRightAct->isEnabled());
    QVERIFY(form.Actions.CopyLeftAct->isEnabled() && !form.Actions.PopupCopyRight->isEnabled());
  }

  void linkingTwoLines() {
    TViewerForm& form = f->OpenTexts(Numbered(20), Numbered(20));
    form.Display.GoToItem(f->ItemOfLine(sdLeft, 5), true);
    form.Layout.SetCurrentSide(sdLeft);
    form.Commands.LinkCommand();
    QCOMPARE(form.Document.LinkRow(sdLeft), 4);
    QImage linked = Render(form.Display.FocusedItem());
    // The chosen half is drawn in lime (made legible on the list's base).
    const QRgb limeOnBase =
        LegibleOn(Qt::green, form.ListBox->palette().color(QPalette::Base)).rgb();
    int lime = 0;
    // Only the left half is scanned, since the left side is the one chosen. One pixel of the exact
    // colour is enough.
    for (int x = 0; x < 300; ++x)
      for (int y = 0; y < 16; ++y) lime += linked.pixel(x, y) == limeOnBase;
    QVERIFY(lime > 0);
    form.Display.GoToItem(f->ItemOfLine(sdRight, 8), true);
    form.Layout.SetCurrentSide(sdRight);
    form.Commands.LinkCommand();
    // Once the link is made both remembered rows go back to -1, ready for a new pair.
    QCOMPARE(form.Document.LinkRow(sdLeft), -1);
    QCOMPARE(form.Document.LinkRow(sdRight), -1);
    const int item = f->ItemOfLine(sdLeft, 5);
    QCOMPARE(form.Document.Comparison().RightLineNumber(form.Display.ItemRow(item)), 8);
    for (int line = 5; line <= 7; ++line)  // the right lines before the link stand alone
      QCOMPARE(
          form.Document.Comparison().RowKind(form.Display.ItemRow(f->ItemOfLine(sdRight, line))),
          skRightOnly);
    QCOMPARE(form.Display.FocusedItem(), item);  // first item at or after right line 8
  }

  void linkingTheSameRowTwiceClearsIt() {
    TViewerForm& form = f->OpenTexts(Numbered(20), Numbered(20));
    form.Display.GoToItem(3, true);
    form.Commands.LinkCommand();
    // The same row and side again withdraws the choice instead of linking.
    form.Commands.LinkCommand();
    QCOMPARE(form.Document.LinkRow(sdLeft), -1);
  }

  void clipboardOfMatchingRowsTakesTheLeftLines() {
    TViewerForm& form = f->OpenTexts(Numbered(10), Numbered(10));
    f->Select({0, 1, 2});
    form.Commands.CopyToClipboard();
    // The lines end in CRLF on the clipboard, although the files use a bare line feed.
    QCOMPARE(Platform().ClipboardText->GetText(), std::string("line 1\r\nline 2\r\nline 3\r\n"));
    // Matching rows read the same on both sides, so there is no question about which side to copy.
    QVERIFY(f->Script.Asked.empty());
  }

  void clipboardBothSidesAsksAndUntabs() {
    TViewerForm& form = f->OpenTexts("a\tb\nsame\n", "c\nsame\n");
    f->Select({0, 1});
    // Has to be queued before CopyToClipboard, which waits in the modal dialog.
    ClickInNextDialog("BothBtn");
    form.Commands.CopyToClipboard();
    // The tab inside the left text comes out as a space, so the only tab in a line is the one that
    // parts left from right.
    QCOMPARE(Platform().ClipboardText->GetText(), std::string("a b\tc\r\nsame\tsame\r\n"));
    f->Select({0});
    ClickInNextDialog("JustRightBtn");
    form.Commands.CopyToClipboard();
    QCOMPARE(Platform().ClipboardText->GetText(), std::string("c\r\n"));
  }

  void clipboardIsCutAt65527Characters() {
    QByteArray line(1000, 'x');
    QByteArray text;
    for (int i = 0; i < 70; ++i) text += line + "\n";
    TViewerForm& form = f->OpenTexts(text, text);
    for (int i = 0; i < 70; ++i) form.Display.SetSelected(i, true);
    form.Commands.CopyToClipboard();
    // 70 lines of 1000 characters plus CRLF would make 70,140. The cut falls inside a line: 65
    // whole lines take 65,130 characters, and 397 of the next one follow.
    QCOMPARE(Platform().ClipboardText->GetText().size(), size_t(65527));
  }

  void drawingTheDifferingSpan() {
    TViewerForm& form = f->OpenTexts("cat\n", "cut\n");
    QCOMPARE(form.Document.Comparison().RowKind(0), skDifferent);
    const QImage image = Render(0);
    // The width of a T in the list's own font serves as the cell width, which works because the
    // font is fixed-pitch.
    const qreal tw = QFontMetricsF(form.ListBox->font()).horizontalAdvance('T');
    // Only the middle letter differs, so cell 1 is red while cells 0 and 2 keep the blue of the
    // unchanged text in a differing row.
    QVERIFY(CountInCell(image, 0, tw, Bluish) > 0);
    QVERIFY(CountInCell(image, 0, tw, Reddish) == 0);
    QVERIFY(CountInCell(image, 1, tw, Reddish) > 0);
    QVERIFY(CountInCell(image, 2, tw, Bluish) > 0);
    QVERIFY(CountInCell(image, 2, tw, Reddish) == 0);
  }

  // Which cells of the left half hold red: one letter per cell, r for red, . for none.
  QString RedCells(const QImage& image, int cells) {
    const qreal tw = QFontMetricsF(f->Form->ListBox->font()).horizontalAdvance('T');
    QString out;
    for (int cell = 0; cell < cells; ++cell)
      out += CountInCell(image, cell, tw, Reddish) > 0 ? 'r' : '.';
    return out;
  }

  void everyChangeItsOwnHighlight() {
    f->OpenTexts("one two three\n", "one TWO four\n");
    // The expected cells below rest on this default: with case minor, the change from two to TWO
    // is not highlighted.
    QVERIFY(CurrentSession.TextRules.GetMinor(mdCase));
    // Cells 0 to 2 are "one", 4 to 6 "two" and 8 to 12 "three", with spaces at 3 and 7.
    QCOMPARE(RedCells(Render(0), 13), QString("........rrrrr"));  // the case change is minor
    CurrentSession.TextRules.SetMinor(mdCase, false);
    // The pair is not opened again, so drawing has to work out the spans from the rules in force
    // at that moment.
    QCOMPARE(RedCells(Render(0), 13), QString("....rrr.rrrrr"));  // two spans
    // Each wide character takes two cells: the added one is drawn red at its own place.
    f->OpenTexts("\xe4\xb8\xad\xe6\x96\x87\xe7\xae\x80\xe4\xbd\x93\xe8\xa1\x8c\xe6\x94\xb9\n",
                 "\xe4\xb8\xad\xe6\x96\x87\xe7\xae\x80\xe4\xbd\x93\xe8\xa1\x8c\n");
    // The five shared characters fill cells 0 to 9, and the sixth takes 10 and 11.
    QCOMPARE(RedCells(Render(0), 12), QString("..........rr"));
  }

  void missingHalvesInTheirStyles() {
    // An empty left file against one line gives a single row whose left half is missing.
    TViewerForm& form = f->OpenTexts("", "x\n");
    QCOMPARE(form.Document.Comparison().RowKind(0), skRightOnly);
    QCOMPARE(Render(0).pixel(100, 8), qRgb(0xC0, 0xC0, 0xC0));  // style 2: silver
    form.Options.MissingStyle = 0;
    // Style 0 leaves the missing half in the list's background colour, taken from the palette
    // because it depends on the theme.
    QCOMPARE(Render(0).pixel(100, 8), form.ListBox->palette().color(QPalette::Base).rgb());
    form.Options.MissingStyle = 1;
    const QImage hatched = Render(0);
    int dark = 0;
    // Hatching leaves gaps, so a stretch of one pixel row is searched for a dark pixel instead of
    // a fixed point.
    for (int x = 20; x < 60; ++x) dark += qGray(hatched.pixel(x, 8)) < 64;
    QVERIFY(dark > 0);
  }

  void copiedAndDeletedRowsTakeTheirColours() {
    TViewerForm& form = f->OpenTexts("only left\n", "");
    // Marks the item directly in the document, without the action or a selection.
    form.Document.MarkItems({0}, rmCopyRight);
    const QImage copied = Render(0);
    int teal = 0;
    // The row has no right line of its own, so teal in this half can only be the copied left text.
    for (int x = 300; x < 600; ++x)
      for (int y = 0; y < 16; ++y) teal += copied.pixel(x, y) == qRgb(0, 0x80, 0x80);
    QVERIFY(teal > 0);  // the left line shown on the right, in teal
    form.Document.MarkItems({0}, rmDeleteLeft);
    const QImage deleted = Render(0);
    int gray = 0;
    for (int x = 0; x < 290; ++x)
      for (int y = 0; y < 16; ++y) gray += deleted.pixel(x, y) == qRgb(0x80, 0x80, 0x80);
    QVERIFY(gray > 0);
  }

  void columnsMakeMarks() {
    // The rules are set before opening, so that the comparison is made with them too.
    CurrentSession.TextRules.SetStartColumn(5);
    CurrentSession.TextRules.SetEndColumn(10);
    TViewerForm& form = f->OpenTexts("abcdefghijklm\n", "abcdefghijklm\n");
    const QImage image = Render(0);
    const qreal tw = QFontMetricsF(form.ListBox->font()).horizontalAdvance('T');
    // Columns count from 1 and both ends belong to the range: the first mark stands before column
    // 5, after 4 cells, the second behind column 10, after 10 cells. With a cell width of 8 these
    // are x 37 and 85.
    const int marks[] = {qRound(4 * tw) + 5, qRound(10 * tw) + 5};
    for (int x : marks) {
      QCOMPARE(image.pixel(x, 1), qRgb(0xC0, 0xC0, 0xC0));
      // The right half repeats the marks 300 pixels further on.
      QCOMPARE(image.pixel(300 + x, 1), qRgb(0xC0, 0xC0, 0xC0));
    }
  }

  // No line ceiling: a 40,000-line pair that differs at line 39,000 shows that difference.
  void longTextsAreComparedWhole() {
    QByteArray left, right;
    // Each line is its own number, so no line can be matched with a wrong one and exactly one
    // section differs.
    for (int i = 1; i <= 40000; ++i) {
      left += QByteArray::number(i) + "\n";
      right += (i == 39000 ? QByteArray("changed") : QByteArray::number(i)) + "\n";
    }
    TViewerForm& form = f->OpenTexts(left, right);
    // The long text brings up no prompt, such as one about a limit.
    QVERIFY(f->Script.Asked.empty());
    QCOMPARE(form.Display.ItemCount(), 40000);
    QCOMPARE(form.Summary->text(), QString("1 section(s) different"));
    QVERIFY(form.Document.AnyEditable());
  }

  void droppingTwoFilesOnTheRight() {
    TViewerForm& form = f->OpenTexts("a\n", "b\n");
    const std::string first = f->Write("first.txt", "1\n"), second = f->Write("second.txt", "2\n");
    // The first file goes to the side it is dropped on and the second to the other side; the third
    // is ignored.
    form.Commands.DropFiles({first, second, f->Write("third.txt", "3\n")}, sdRight);
    QCOMPARE(form.Document.Side(sdRight).FileName, first);
    QCOMPARE(form.Document.Side(sdLeft).FileName, second);
    // The text is checked as well, so that a new file name over the old contents would not pass.
    QCOMPARE(std::string(form.Document.LineSource().RightText(0)), std::string("1"));
  }

  void droppingOnAModifiedSideAsks() {
    TViewerForm& form = f->OpenTexts("a\n", "b\n");
    // The mark makes the right side modified, which is what brings up the question.
    form.Document.MarkItems({0}, rmCopyRight);
    f->Script.Answer(mrNo);
    form.Commands.DropFiles({f->Write("n.txt", "n\n")}, sdRight);
    QCOMPARE(f->Script.LastText(), std::string("Lose modifications?"));
    // After No, the side still shows the file it had.
    QCOMPARE(form.Document.Side(sdRight).FileName, f->Path("right.txt"));
  }

  void aFileChangedOnDiskIsNoticed() {
    TViewerForm& form = f->OpenTexts("a\n", "b\n");
    // With the files untouched the check must stay silent, so the question further down can only
    // come from the change.
    form.FileWatch.CheckFilesChanged();
    QVERIFY(f->Script.Asked.empty());
    f->Write("right.txt", "changed\n");
    // Moves the file's times two hours ahead, because the rewrite can fall within the same clock
    // tick as the opening and leave the time stamp equal.
    struct utimbuf times = {time(nullptr) + 7200, time(nullptr) + 7200};
    utime(f->Path("right.txt").c_str(), &times);
    f->Script.Answer(mrYes);
    form.FileWatch.CheckFilesChanged();
    QCOMPARE(f->Script.LastText(), std::string("File(s) changed on disk.  Reload?"));
    QCOMPARE(std::string(form.Document.LineSource().RightText(0)), std::string("changed"));
    form.FileWatch.CheckFilesChanged();
    // The reload took over the new time, so the second check asks nothing and the one question
    // stays the only one.
    QCOMPARE(f->Script.Asked.size(), size_t(1));
  }

  void cancellingTheAlignmentMakesBothSidesNotEditable() {
    int calls = 0;
    // Set before opening, because the alignment runs inside OpenTexts.
    Platform().ProcessMessages = [&] {
      ++calls;
      // Form is still null while the viewer is being constructed, and the button counts only while
      // the progress panel is visible.
      if (f->Form && f->Form->SyncProgress->isVisible()) f->Form->SyncProgress->CancelBtn->click();
    };
    TViewerForm& form = f->OpenTexts(Numbered(600), Numbered(600));
    QVERIFY(calls > 0);
    QVERIFY(!form.Document.Side(sdLeft).Editable && !form.Document.Side(sdRight).Editable);
    // The alignment stopped early, so the comparison covers only part of the lines. Editing such a
    // part could lose text, which is why both sides are locked.
    QVERIFY(form.Document.Comparison().RowCount() < 600);
    QVERIFY(!form.SyncProgress->isVisible());
    f->Select({0});
    QVERIFY(!form.Actions.CopyRightAct->isEnabled() && !form.Actions.CopyLeftAct->isEnabled());
  }

  void syncProgressScalesAndColours() {
    TSyncProgress progress;
    progress.SetCount(sdLeft, 3000);
    // Lines per step, rounded to the nearest whole: (150 + 3000) / 300 is 10 in integer division.
    QCOMPARE(progress.Strips[0].Scale, (300 / 2 + 3000) / 300);
    progress.SetCount(sdRight, 10);
    // The same formula gives 160 / 300 = 0 here, so the scale is held at 1 at least; a zero could
    // not be divided by.
    QCOMPARE(progress.Strips[1].Scale, 1);
    progress.SetLast(sdLeft, 1500);
    QCOMPARE(progress.Strips[0].DoneMark, 1500 / 10);
    QCOMPARE(TSyncProgress::MatchColor(0), QColor(Qt::white));
    QCOMPARE(TSyncProgress::MatchColor(1), QColor(255, 255, 0));
    QCOMPARE(TSyncProgress::MatchColor(2), QColor(255, 0, 0));
    QCOMPARE(TSyncProgress::MatchColor(10), QColor(128, 0, 0));
  }

  void longListsShowTheFormattingProgress() {
    RecordingProgress progress;
    // Set before opening, because the rows are formatted while the viewer starts.
    Platform().Progress = &progress;
    TViewerForm& form = f->OpenTexts(Numbered(2100), Numbered(2100));
    QCOMPARE(form.Display.ItemCount(), 2100);
    // The whole vector is compared, so a second caption would fail too.
    QCOMPARE(progress.Captions, std::vector<std::string>{"Formatting Text for Display..."});
    QCOMPARE(progress.LastItem, std::string("100% complete"));
    QCOMPARE(progress.Shown, 1);
    // One hide for one show: the window is not left open.
    QCOMPARE(progress.Hidden, 1);
  }

  void positionIsKeptOverAModeChange() {
    TViewerForm& form = f->OpenTexts(Numbered(40), ModesRight());
    form.Display.GoToItem(f->ItemOfLine(sdLeft, 20), true);
    form.Commands.SetDisplayMode(dmJustChanges);
    QCOMPARE(form.Display.FocusedItem(), 1);
    QCOMPARE(form.Document.Comparison().LeftLineNumber(form.Display.ItemRow(1)), 20);
  }

  void keysOfTheList() {
    TViewerForm& form = f->OpenTexts(Numbered(10), Numbered(10));
    form.Display.GoToItem(2, true);
    // The plain arrows choose the side, while with Alt they move the divider in steps of 100.
    QTest::keyClick(form.ListBox, Qt::Key_Right);
    QCOMPARE(form.Layout.CurrentSide(), sdRight);
    QTest::keyClick(form.ListBox, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(form.Layout.DividerOffset(), 100);
    QTest::keyClick(form.ListBox, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(form.Layout.DividerOffset(), 0);
    QTest::keyClick(form.ListBox, Qt::Key_Space);
    // Space links on the current side, which is the right one since the first key, and stores the
    // document row.
    QCOMPARE(form.Document.LinkRow(sdRight), form.Display.ItemRow(2));
    QTest::keyClick(form.ListBox, Qt::Key_Left);
    QCOMPARE(form.Layout.CurrentSide(), sdLeft);
  }

  void rightClickKeepsASelectionHoldingTheItem() {
    TViewerForm& form = f->OpenTexts(Numbered(20), Numbered(20));
    // The viewport of a scroll area receives the mouse events, not the list itself.
    QWidget* viewport = form.ListBox->viewport();
    // Gives a point 40 pixels in from the left edge for side 1, otherwise from the right edge, at
    // the height of the item.
    auto pointOf = [&](int item, int side) {
      const QRect r = form.ListBox->visualRect(form.Items->index(item));
      return QPoint(side == 1 ? 40 : viewport->width() - 40, r.center().y());
    };
    f->Select({2, 3});
    // Item 3 is part of the selection, so the press keeps both items and only changes the side.
    QTest::mousePress(viewport, Qt::RightButton, {}, pointOf(3, 2));
    QCOMPARE(form.Display.SelectedItems(), (std::vector<int>{2, 3}));
    QCOMPARE(form.Layout.CurrentSide(), sdRight);
    // The press opened the popup; it is closed before the next one.
    form.Actions.FunctionsPopup->hide();
    QTest::mousePress(viewport, Qt::RightButton, {}, pointOf(7, 1));
    // Item 7 is outside the selection, so it replaces it and takes the focus.
    QCOMPARE(form.Display.SelectedItems(), std::vector<int>{7});
    QCOMPARE(form.Display.FocusedItem(), 7);
    QCOMPARE(form.Layout.CurrentSide(), sdLeft);
    form.Actions.FunctionsPopup->hide();
  }

  void draggingTheDivider() {
    TViewerForm& form = f->OpenTexts(Numbered(20), Numbered(20));
    QWidget* viewport = form.ListBox->viewport();
    const int divider = viewport->width() / 2;
    // One pixel beside the divider still takes hold of it.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(divider + 1, 30));
    // Built by hand because the move has to report the left button as held, which QTest::mouseMove
    // has no argument for.
    QMouseEvent move(QEvent::MouseMove, QPointF(divider - 59, 30),
                     viewport->mapToGlobal(QPointF(divider - 59, 30)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(divider - 59, 30));
    // The offset is the distance the pointer travelled, from +1 to -59, not its last position. The
    // one pixel missed at the press does not make the divider jump.
    QCOMPARE(form.Layout.DividerOffset(), -60);
  }

  void lineNumberPanelsFitTheWidestNumber() {
    const QByteArray text = QByteArray("x\n").repeated(123456);
    TViewerForm& form = f->OpenTexts(text, text);
    QFont big = form.LineNum1->font();
    // A larger font than the panels were laid out for, so a fixed width would not pass.
    big.setPixelSize(20);
    for (QLabel* panel : {form.LineNum1, form.LineNum2}) panel->setFont(big);
    // The font was changed from outside, so the layout is run again by hand before anything is
    // measured.
    form.Layout.LayoutStatusBar();
    // The last row shows the widest number, 123456, on both sides.
    form.Display.GoToItem(form.Display.ItemCount() - 1, true);
    for (QLabel* panel : {form.LineNum1, form.LineNum2}) {
      QCOMPARE(panel->text(), QString("123456"));
      const int room = panel->contentsRect().width() - panel->indent();
      QVERIFY2(QFontMetrics(big).horizontalAdvance(panel->text()) <= room,
               qPrintable(QString::number(room)));
    }
    // The wider left panel has to push the right one along instead of running under it.
    QVERIFY(form.LineNum2->x() >= form.LineNum1->x() + form.LineNum1->width());
  }

  void scrollingStopsAtTheEnds() {
    // 300 characters are wider than half of the 900-pixel window, so there is something to scroll.
    QByteArray wide = QByteArray(300, 'w') + "\n";
    TViewerForm& form = f->OpenTexts(wide, wide);
    form.Layout.ScrollHorizontally(-5);
    QCOMPARE(form.Layout.HorizontalOffset(), 0);
    form.Layout.ScrollHorizontally(10000);
    QCOMPARE(form.Layout.HorizontalOffset(), form.Layout.MaxScrollOffset());
    // Without this, the check above would also pass if nothing could be scrolled and both values
    // were 0.
    QVERIFY(form.Layout.HorizontalOffset() > 0);
    QCOMPARE(form.ScrollBar->value(), form.Layout.HorizontalOffset());
  }
};

DUOVEX_QTEST_MAIN(ViewerFormTest)
#include "tst_ViewerForm.moc"
