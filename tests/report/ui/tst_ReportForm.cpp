// The report window: reduced and full height, the Cancel/Close flag, copying, printing to PDF, and
// a whole quick compare of the selection shown in it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/Platform.h"
#include "report/ui/ReportForm.h"
#include "selection/SelectionCompare.h"
#include "support/AttachedList.h"
#include "support/WindowTest.h"

using namespace duovex;

namespace {

// Counts from 1; a count of 0 gives no lines, which the header-only row of the print test relies
// on.
std::vector<std::string> Numbered(int count, const std::string& prefix) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

// Counts the page objects in the raw PDF. The character after "/Page" must not be "s", or the
// "/Type /Pages" tree node would be counted too. Latin-1 turns each byte into one character, so
// binary streams don't upset the reading. A file that can't be opened gives -1, which equals no
// expected count.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so enabled
// starts empty every time, while dir lives as long as the test object and is shared by the rows.
class tst_ReportForm : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  std::vector<bool> enabled;

  void Fill(TReportForm& form, const std::vector<std::string>& lines) {
    form.Reset();
    for (const std::string& line : lines) form.AddLine(line);
  }

 private slots:
  void init() {
    enabled.clear();
    Platform().EnableMainWindow = [this](bool on) { enabled.push_back(on); };
  }
  void cleanup() { ResetWindowTestState(); }

  void opensReducedAndDetailsToggle() {
    TReportForm form;
    form.AddLine("one");
    form.Show();
    QVERIFY(form.isVisible());
    QVERIFY(!form.ShowsDetails());
    QCOMPARE(form.height(), form.ReducedHeight());
    QVERIFY(form.ReducedHeight() < form.FullHeight());
    form.DetailsBtn->click();
    QVERIFY(form.ShowsDetails());
    QCOMPARE(form.height(), form.FullHeight());
    QCOMPARE(form.Text->toPlainText(), QString("one"));
    form.DetailsBtn->click();
    QCOMPARE(form.height(), form.ReducedHeight());
    // Leaves the details open before hiding, so that the reduced state checked after the next Show
    // can't be left over from the last click.
    form.DetailsBtn->click();
    form.Hide();
    form.Show();  // every showing opens reduced
    QVERIFY(!form.ShowsDetails());
  }

  void resetClearsIconTextAndCaption() {
    TReportForm form;
    form.SetIcon(riWarning);
    form.SetCancelCaption("Close");
    form.AddLine("x");
    // A child widget counts as visible only while its window is shown, so the icon checks around
    // the second Reset need the form on screen.
    form.Show();
    QVERIFY(form.Icon->isVisible());
    form.Reset();
    QVERIFY(!form.Icon->isVisible());
    QCOMPARE(form.CancelBtn->text(), QString("Cancel"));
    QVERIFY(form.Lines().empty());
    QVERIFY(form.Text->toPlainText().isEmpty());
  }

  void statusIsShortenedToFit() {
    TReportForm form;
    form.Show();
    // 7 + 300 + 9 = 316 characters, too wide for the label: the shown text must have fewer
    // characters and also fit when measured in the label's own font.
    const std::string longPath = "folder/" + std::string(300, 'n') + "/file.txt";
    form.SetStatus(longPath);
    QVERIFY(form.Status->text().size() < int(longPath.size()));
    QVERIFY(form.Status->fontMetrics().horizontalAdvance(form.Status->text()) <=
            form.Status->width());
    form.SetStatus("a.txt");
    QCOMPARE(form.Status->text(), QString("a.txt"));
  }

  void cancelAndClosingSetTheFlag() {
    TReportForm form;
    form.Show();
    form.CancelBtn->click();
    QVERIFY(CancelRequested);
    // The flag is global and stays set after the click. Clearing it makes close() prove by itself
    // that it sets the flag, and the same goes for Escape below.
    CancelRequested = false;
    form.close();
    QVERIFY(CancelRequested);
    QCOMPARE(enabled, std::vector<bool>({true}));
    CancelRequested = false;
    form.Show();
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QVERIFY(CancelRequested);
  }

  void copyTakesTheSelectionOrTheWholeText() {
    TMemoryClipboard clipboard;
    Platform().ClipboardText = &clipboard;
    TReportForm form;
    Fill(form, {"first line", "second line"});
    form.CopyBtn->click();
    QCOMPARE(clipboard.Text, std::string("first line\r\nsecond line\r\n"));
    QTextCursor cursor = form.Text->textCursor();
    cursor.setPosition(6);
    // Position 6 is the "l" of "line", and 17 is 11 + 6, just past "second". The block break
    // between them is copied as CR LF, but unlike a copy of the whole text the selection gets no
    // line end after it.
    cursor.setPosition(17, QTextCursor::KeepAnchor);  // blocks are 0-10 and 11-22
    form.Text->setTextCursor(cursor);
    form.CopyBtn->click();
    QCOMPARE(clipboard.Text, std::string("line\r\nsecond"));
  }

  void printsHeaderOnEveryPage_data() {
    QTest::addColumn<int>("bodyLines");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    QTest::newRow("header only: the empty job") << 0 << 1 << 1;
    QTest::newRow("one page") << 10 << 1 << 1;
    // Four full pages take 180 of the 200 lines and the other 20 go on a fifth. Copies are written
    // out as further pages, so two copies make 10.
    QTest::newRow("several pages") << 200 << 1 << 5;
    QTest::newRow("two copies of several pages") << 200 << 2 << 10;
  }
  void printsHeaderOnEveryPage() {
    QFETCH(int, bodyLines);
    QFETCH(int, copies);
    QFETCH(int, pages);
    TReportForm form;
    QFont font = form.font();
    font.setPixelSize(13);
    form.setFont(font);
    std::vector<std::string> lines = {"Binary Compare on 12/21/26 11:40:00 pm", "   /left",
                                      "   /right", "   Filters:  *.*"};
    for (const std::string& line : Numbered(bodyLines, "body line ")) lines.push_back(line);
    Fill(form, lines);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The rows share dir, so each one prints to a file of its own and can't count the pages of an
    // earlier row.
    const QString file = dir.filePath(QString("print-%1-%2.pdf").arg(bodyLines).arg(copies));
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setCopyCount(copies);
    form.PrintText(printer);
    // 13 hundredths of an inch: a body line is 0.1625 inch high and advances 0.203 inch; the
    // header takes 0.69 inch, so a 10-inch page holds 45 body lines and 200 lines need 5 pages.
    QCOMPARE(PdfPages(file), pages);
  }

  void quickCompareOfTheSelectionShowsItsReport() {
    QTemporaryDir left, right;
    auto write = [](const QTemporaryDir& d, const char* name, const QByteArray& bytes) {
      QFile f(d.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(bytes);
    };
    write(left, "a.txt", "same");
    write(right, "a.txt", "same");
    write(left, "b.txt", "left");
    // As long as "left", so the two files differ in content but not in size.
    write(right, "b.txt", "rite");
    CurrentSession.LeftBaseFolder = left.path().toStdString();
    CurrentSession.RightBaseFolder = right.path().toStdString();
    CurrentSession.Filters.Lines = {"*.*"};
    TDisplayList list;
    ComparisonTree.FileMasks.Lines = {"*.*"};
    // Declared after list, so it is destroyed first and detaches the tree while the list still
    // exists.
    const test::TAttachedList attached(ComparisonTree, list);
    ComparisonTree.SetBaseFolders(CurrentSession.LeftBaseFolder, CurrentSession.RightBaseFolder);
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    list.SelectAll(true);

    TReportForm& form = ReportForm();
    QString shownStatus, cancelCaption;
    bool detailsEnabled = false, iconShown = false;
    // Must be armed before the compare starts, because QuickCompareSelection doesn't return until
    // the report is closed. The timer fires inside that wait, notes what the window shows and
    // clicks the button that ends the wait. The values are kept in locals since the form is hidden
    // again by the time they are checked.
    QTimer::singleShot(50, [&] {
      shownStatus = form.Status->text();
      cancelCaption = form.CancelBtn->text();
      detailsEnabled = form.DetailsBtn->isEnabled();
      iconShown = form.Icon->isVisible();
      form.CancelBtn->click();  // "Close"
    });
    QuickCompareSelection(list, form);

    QCOMPARE(shownStatus, QString("File mismatch(es)"));
    QCOMPARE(cancelCaption, QString("Close"));
    QVERIFY(detailsEnabled);
    QVERIFY(iconShown);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), QString("Binary Compare"));
    // Title, two folders, filters and a blank are 0 to 4; the total is 5, a blank 6, the matching
    // count 7, two blanks 8 and 9, the "Mismatched Files:" heading 10 and its one file 11.
    QCOMPARE(form.Lines().size(), size_t(12));
    QCOMPARE(form.Lines()[5], std::string("Total of 2 files compared"));
    QCOMPARE(form.Lines()[11], std::string("   b.txt"));
    QCOMPARE(enabled, std::vector<bool>({false, true}));
  }

  // DUOVEX_SHOW=seconds keeps a finished report on screen for a look (under a display server).
  void showForALook() {
    // Gives 0 when the variable is unset or not a number, and the test is then skipped.
    const int seconds = qEnvironmentVariableIntValue("DUOVEX_SHOW");
    if (!seconds) QSKIP("set DUOVEX_SHOW to look at the window");
    TReportForm form;
    form.SetCaption("Binary Compare");
    Fill(form, {"Binary Compare on 12/21/26 11:40:00 pm", "   /home/user/left",
                "   /home/user/right", "   Filters:  *.*", "", "Total of 3 files compared", "",
                "1 matching files found", "", "", "Mismatched Files:", "   src/main.c", "",
                "Missing Files/Folders:", "   /home/user/right/docs/readme.txt"});
    form.Show();
    form.SetIcon(riWarning);
    form.SetStatus("File mismatch(es)");
    form.SetCancelCaption("Close");
    // Half the time reduced, half with the details open: 4 seconds give two waits of 2000 ms.
    QTest::qWait(seconds * 500);
    form.DetailsBtn->click();
    QTest::qWait(seconds * 500);
  }
};

DUOVEX_QTEST_MAIN(tst_ReportForm)
#include "tst_ReportForm.moc"
