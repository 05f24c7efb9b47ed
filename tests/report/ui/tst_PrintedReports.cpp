// The report destinations dialog and the report commands of both windows: printing to PDF through
// the report component (page count, range and copies, a page rendered to an image), saving as a
// file, the clipboard, and the snapshot.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "../../ui/viewer/ViewerTestSupport.h"
#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/TreeCompare.h"
#include "platform/Clipboard.h"
#include "report/DifferencesReport.h"
#include "report/FolderReport.h"
#include "report/ReportComponent.h"
#include "report/Snapshot.h"
#include "report/ui/PainterCanvas.h"
#include "report/ui/ReportCommands.h"
#include "report/ui/ReportDlg.h"
#include "support/AttachedList.h"
#include "support/TempTree.h"
#include "support/WindowTest.h"
#include "ui/main/MainForm.h"
#include "ui/main/MainMenus.h"

using namespace duovex;

namespace {

// Counts the page objects in the raw file. The [^s] keeps out the page tree node, whose type is
// /Pages. Latin-1 maps every byte to one character, so the binary streams do no harm. A file that
// can't be opened gives -1, which no expected count matches.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Page n of the PDF as an image through pdftoppm, or a null image when it isn't installed. With
// DUOVEX_KEEP_IMAGES set, the image is also kept in that folder under name.
QImage PdfPageImage(const QString& pdf, int page, const QString& name) {
  const QString tool = QStandardPaths::findExecutable("pdftoppm");
  if (tool.isEmpty()) return {};
  const QString out = pdf + "-page";
  // The call waits for the tool to finish. With -singlefile the output is named exactly out +
  // ".png", without a page number. If the tool fails, the image loads as null and callers skip
  // their checks as they do without the tool.
  QProcess::execute(tool, {"-r", "80", "-png", "-singlefile", "-f", QString::number(page), "-l",
                           QString::number(page), pdf, out});
  QImage image(out + ".png");
  const QByteArray keep = qgetenv("DUOVEX_KEEP_IMAGES");
  if (!keep.isEmpty()) image.save(QString::fromLocal8Bit(keep) + "/" + name + ".png");
  return image;
}

// The share of dark pixels in a band of rows given as fractions of the height.
double Ink(const QImage& image, double from, double to) {
  int dark = 0, all = 0;
  // The first row is included and the last is not: 0.25 to 0.5 of 1000 rows covers 250 to 499.
  for (int y = int(from * image.height()); y < int(to * image.height()); ++y)
    for (int x = 0; x < image.width(); ++x, ++all)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  // A band or an image without pixels counts as having no ink.
  return all ? double(dark) / all : 0;
}

// The text of the PDF through pdftotext (one line per printed line), or empty when it isn't
// installed.
QString PdfText(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return {};
  // With -layout the columns of a printed row stay on one line of text, which the checks on the
  // heading rely on.
  QProcess::execute(tool, {"-layout", pdf, pdf + ".txt"});
  QFile f(pdf + ".txt");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Accepts the file dialog that shows next with the path.
void AcceptFileDialog(const QString& path) {
  // Has to be called before the command that opens the dialog, because that command doesn't return
  // until the dialog closes. The timer fires in the dialog's own event loop and tries again every
  // 10 ms until the dialog is there. The path is captured by value, since this function has
  // returned by then.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    // The timer is still emitting its signal, so it can't be deleted on the spot.
    timer->deleteLater();
    // selectFile leaves the name field alone while it has the focus, which it has whenever the
    // application is active.
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    dialog->selectFile(path);
    // Called by name because accept is a protected slot of QFileDialog.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  timer->start(10);
}

// Matches the whole caption, with its "&" and dots, among the menu's own actions; submenus are not
// searched. Null when there is none.
QAction* MenuItem(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions())
    if (action->text() == caption) return action;
  return nullptr;
}

// Clicks the named button of the report destinations dialog once it is showing; the caption seen.
void ClickInReportDlg(const char* button, QString* caption = nullptr) {
  // Like AcceptFileDialog, to be called ahead of the command that shows the dialog. The button
  // name and caption are captured as pointers, so what they point to has to live until the click.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<TReportDlg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    // Stopped before the click, or the timer would also press this button in the next dialog of
    // the kind.
    timer->stop();
    timer->deleteLater();
    // Read before the click, which closes the dialog.
    if (caption) *caption = dialog->windowTitle();
    dialog->findChild<QPushButton*>(button)->click();
  });
  timer->start(10);
}

// Replaces the print dialog for as long as the object lives. The hook refers to the object itself,
// so it has to stay in place and outlive the print command; the destructor puts an empty hook
// back.
struct PdfDialog {
  // Answers the print dialog with a PDF file and the range and copies given (0: all pages).
  explicit PdfDialog(QString file, int from = 0, int to = 0, int copies = 1) {
    ReportPrintDialog() = [=, this](QPrinter& printer, QWidget*, int minPage, int maxPage,
                                    int& first, int& last, int& count) {
      Shown = true;
      // The offered values are kept before the answers replace them.
      Range = {minPage, maxPage, first, last};
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      // With 0 the offered value stands, so the defaults print the full range.
      if (from) first = from;
      if (to) last = to;
      count = copies;
      // Read when the dialog is asked for, so a test can still change Confirm after constructing
      // the object.
      return Confirm;
    };
  }
  ~PdfDialog() { ReportPrintDialog() = TPrintDialogHook(); }
  bool Shown = false, Confirm = true;
  std::vector<int> Range;
};

// Two trees compared with every file shown and their top level listed, the display list attached;
// Filters as a report of every file is asked with.
struct TComparedTrees {
  TComparedTrees(const test::TempTree& left, const test::TempTree& right) {
    ComparisonTree.FileMasks.Lines = {"*.*"};
    ComparisonTree.SetBaseFolders(left.Root(), right.Root());
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
    Filters.Add("*.*");
  }
  TDisplayList List;
  const test::TAttachedList Attached{ComparisonTree, List};
  TStringList Filters;
};

}  // namespace

class TestPrintedReports : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and cleanup after it, so the commands write to the
  // memory clipboard and the scripted messages instead of the desktop's.
  void init() {
    Platform().ClipboardText = &Clipboard;
    Platform().Messages = &Script;
  }
  void cleanup() {
    ResetWindowTestState();
    ReportPrintDialog() = TPrintDialogHook();
  }

  void destinationDialogButtons() {
    struct {
      const char* Button;
      int Choice;
    } cases[] = {{"PrinterBtn", rdPrinter},
                 {"FileBtn", rdFile},
                 {"ClipboardBtn", rdClipboard},
                 {"CancelBtn", rdNone}};
    // The click is set up first because ChooseReportDestination blocks until the dialog is closed.
    for (const auto& c : cases) {
      QString caption;
      ClickInReportDlg(c.Button, &caption);
      QCOMPARE(ChooseReportDestination(nullptr, "Folder Compare Report"), c.Choice);
      QCOMPARE(caption, QString("Folder Compare Report"));
    }
    TReportDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Differences Report"));
    QCOMPARE(dialog.PrinterBtn->text(), QString("Send to &Printer..."));
    QCOMPARE(dialog.FileBtn->text(), QString("Save As &File..."));
    QCOMPARE(dialog.ClipboardBtn->text(), QString("&Copy to Clipboard"));
    dialog.Choice = rdClipboard;  // a choice left from an earlier showing
    ClickInReportDlg("CancelBtn");
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Without this the caller of a dialog shown again would act on the earlier choice after a
    // Cancel.
    QCOMPARE(dialog.Choice, int(rdNone));
  }

  void folderReportToEachDestination() {
    std::time_t t = test::LocalTime(2024, 5, 6, 7, 8, 9);
    test::TempTree left({{"same.txt", "abc", t}, {"changed.txt", "left side", t}, {"sub/"}});
    test::TempTree right(
        {{"same.txt", "abc", t}, {"changed.txt", "right", t}, {"new.txt", "n", t}});
    TComparedTrees compared(left, right);
    TDisplayList& list = compared.List;
    const TStringList& filters = compared.Filters;
    std::string asked;
    std::string target = left.Path("out/Report.prn");
    TFolderReportRequest request{nullptr,
                                 &list,
                                 left.Root(),
                                 right.Root(),
                                 &filters,
                                 "Arial;10",
                                 [&](const QString&, const std::string& start) {
                                   asked = start;
                                   return target;
                                 }};
    TStringList expected;
    FolderReportLines(list, left.Root(), right.Root(), filters, "", expected);

    // File: the text form, through the save dialog preset to "Report.prn".
    mkdir(left.Path("out").c_str(), 0755);
    ClickInReportDlg("FileBtn");
    FolderReportCommand(request);
    QCOMPARE(asked, std::string("Report.prn"));
    QStringList saved = QString::fromStdString(left.Read("out/Report.prn")).split('\n');
    QCOMPARE(saved.size(), int(expected.Count()) + 1);
    QCOMPARE(saved[0].toStdString(), expected[0]);
    QCOMPARE(saved[5].toStdString(), expected[5]);
    QVERIFY(saved[1].endsWith(" am") || saved[1].endsWith(" pm"));
    // A file that can't be written is reported; nothing else changes.
    target = left.Path("missing/Report.prn");
    ClickInReportDlg("FileBtn");
    FolderReportCommand(request);
    QCOMPARE(Script.Asked.size(), size_t(1));
    QCOMPARE(Script.LastText(), "Unable to write to " + target + ": No such file or directory");
    QVERIFY(Script.Asked[0].Kind == mkError);

    ClickInReportDlg("ClipboardBtn");
    FolderReportCommand(request);
    QVERIFY(Clipboard.Text.rfind("Directory Comparison of " + left.Root(), 0) == 0);
    QCOMPARE(QString::fromStdString(Clipboard.Text).count("\r\n"), int(expected.Count()));

    // Printer: a PDF of one page; the dialog offers pages 1..1.
    QTemporaryDir out;
    const QString pdf = out.filePath("folder.pdf");
    {
      PdfDialog dialog(pdf);
      ClickInReportDlg("PrinterBtn");
      FolderReportCommand(request);
      QCOMPARE(dialog.Range, (std::vector<int>{1, 1, 1, 1}));
    }
    QCOMPARE(PdfPages(pdf), 1);
    QImage page = PdfPageImage(pdf, 1, "folder-report");
    if (!page.isNull()) {
      QVERIFY(page.height() > page.width());   // portrait
      QVERIFY(Ink(page, 0.04, 0.2) > 0.003);   // heading and rows
      QVERIFY(Ink(page, 0.5, 0.95) < 0.0005);  // nothing below
    }
    // Cancelling the print dialog prints nothing.
    QFile::remove(pdf);
    {
      PdfDialog dialog(pdf);
      dialog.Confirm = false;
      ClickInReportDlg("PrinterBtn");
      FolderReportCommand(request);
      QVERIFY(dialog.Shown);
    }
    QVERIFY(!QFile::exists(pdf));
  }

  // The date columns and the heading's date widen with the report font: every date prints whole
  // from 6 to 16 points.
  void folderReportDatesWholeInEveryFontSize() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    std::time_t t = test::LocalTime(2024, 12, 30, 22, 58, 58);
    test::TempTree left({{"a.txt", "abc", t}, {"b.txt", "left", t}});
    test::TempTree right({{"a.txt", "abc", t}, {"b.txt", "right side", t}});
    TComparedTrees compared(left, right);
    TDisplayList& list = compared.List;
    const TStringList& filters = compared.Filters;
    const QRegularExpression date("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d [ap]m");
    for (const char* font :
         {"Arial;6", "Arial;10", "Arial;14", "Arial;16;B", "Times New Roman;12;I"}) {
      TFolderReportRequest request{nullptr, &list, left.Root(), right.Root(), &filters, font, {}};
      QTemporaryDir out;
      const QString pdf = out.filePath("dates.pdf");
      PdfDialog dialog(pdf);
      ClickInReportDlg("PrinterBtn");
      FolderReportCommand(request);
      const QString text = PdfText(pdf);
      // Four rows of two dates, and the heading's.
      QVERIFY2(text.count("12/30/24 10:58:58 pm") == 4, qPrintable(font + ("\n" + text)));
      // The title shares the date's line, or at large sizes takes the next one, never clipped.
      const QString heading = text.section('\n', 0, 0);
      QVERIFY2(heading.contains(date), qPrintable(font + (": " + text)));
      QVERIFY2(heading.contains("Page 1"), qPrintable(font + (": " + heading)));
      QVERIFY2(text.section('\n', 0, 1).contains("DIRECTORY COMPARISON"),
               qPrintable(font + (": " + text)));
    }
  }

  // A size of ten digits keeps a gap before its date in the printed report too (a sparse file).
  void folderReportSizesStayApartFromDates() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    std::time_t t = test::LocalTime(2024, 12, 30, 22, 58, 58);
    test::TempTree left({{"big", "", t}}), right({{"big", "", t}});
    for (const test::TempTree* side : {&left, &right}) {
      QVERIFY(::truncate(side->Path("big").c_str(), 1234567801) == 0);
      const timespec times[2] = {{t, 0}, {t, 0}};
      QVERIFY(::utimensat(AT_FDCWD, side->Path("big").c_str(), times, 0) == 0);
    }
    TComparedTrees compared(left, right);
    TDisplayList& list = compared.List;
    const TStringList& filters = compared.Filters;
    TFolderReportRequest request{nullptr,  &list,      left.Root(), right.Root(),
                                 &filters, "Arial;16", {}};
    QTemporaryDir out;
    const QString pdf = out.filePath("sizes.pdf");
    PdfDialog dialog(pdf);
    ClickInReportDlg("PrinterBtn");
    FolderReportCommand(request);
    const QString text = PdfText(pdf);
    QVERIFY2(text.count(QRegularExpression("1234567801 +12/30/24")) == 2, qPrintable(text));
  }

  void snapshotThroughTheSaveDialog() {
    std::time_t t = test::LocalTime(2024, 5, 6, 7, 8, 9);
    test::TempTree left({{"a.txt", "abc", t}, {"sub/b.txt", "b", t}});
    test::TempTree right;
    QVERIFY(symlink("nowhere", left.Path("dangling").c_str()) == 0);
    const TComparedTrees compared(left, right);
    TFolder& base = ComparisonTree.LeftBase();
    QString title;
    SnapshotCommand(nullptr, base, [&](const QString& t, const std::string&) {
      title = t;
      return std::string();
    });
    QCOMPARE(title, QString("Save Snapshot"));
    QVERIFY(!left.Exists("snap.txt"));
    Script.Asked.clear();
    SnapshotCommand(nullptr, base,
                    [&](const QString&, const std::string&) { return left.Path("snap.txt"); });
    std::string text;
    std::vector<TError> unread;
    SnapshotText(base, text, unread);
    QCOMPARE(left.Read("snap.txt"), text);
    QVERIFY(text.find("F\ta.txt\t3\t") != std::string::npos);

    // A link to nothing is named in one warning; the snapshot is written whole.
    QCOMPARE(Script.Asked.size(), size_t(1));
    QVERIFY(Script.Asked[0].Kind == mkWarning);
    QCOMPARE(Script.LastText(), "1 file could not be read; the snapshot gives CRC -1 for:\r" +
                                    left.Path("dangling") + " (No such file or directory)");
    QVERIFY(text.find("F\tdangling\t") != std::string::npos);
  }

  // The folder window's "&Print..." and "Save Snapshot..." reach the commands with its list, base
  // folders, filters and active side.
  void folderWindowCommands() {
    QTemporaryDir home;
    qputenv("DUOVEX_HOME", home.path().toUtf8());
    std::time_t t = test::LocalTime(2024, 5, 6, 7, 8, 9);
    test::TempTree left({{"a.txt", "abc", t}, {"b.txt", "b", t}});
    test::TempTree right({{"a.txt", "abc", t}});
    CurrentSession.Filters.Add("*.*");
    SessionList.Add("<untitled>=././*.*");
    StartMode = StartTwoFolders;
    FirstArgument = left.Root();
    SecondArgument = right.Root();
    auto form = std::make_unique<TMainForm>();
    form->show();
    QTRY_VERIFY(!form->FirstActivation);

    ClickInReportDlg("ClipboardBtn");
    MenuItem(form->Menus->FileMenu, "&Print...")->trigger();
    QStringList lines = QString::fromStdString(Clipboard.Text).split("\r\n");
    QCOMPARE(lines[0].toStdString(),
             "Directory Comparison of " + left.Root() + " and " + right.Root());
    QCOMPARE(lines[2], QString("Filters:  *.*"));
    QVERIFY(lines[4].startsWith("a.txt") && lines[5].startsWith("b.txt"));

    form->SetActiveSide(sdRight);
    AcceptFileDialog(QString::fromStdString(left.Path("snap.txt")));
    MenuItem(form->Menus->FileMenu, "Save Snapshot...")->trigger();
    QVERIFY(left.Read("snap.txt").rfind("D\t" + right.Root() + "\nF\ta.txt\t3\t", 0) == 0);
    form.reset();
  }

  void differencesReportFromTheViewer() {
    test::ViewerFixture f;
    QByteArray left, right;
    for (int i = 1; i <= 300; ++i) {
      left += "line " + QByteArray::number(i) + (i % 3 ? "\n" : " left\tside\n");
      right += "line " + QByteArray::number(i) + (i % 3 ? "\n" : " right\n");
    }
    TViewerForm& v = f.OpenTexts(left, right);
    QVERIFY(TViewerForm::DifferencesReport());
    QVERIFY(v.Actions.ReportAct->isEnabled());
    std::string askedStart;
    const std::string target = f.Path("diff.prn");
    v.AskFileName = [&](const QString&, const std::string& start, bool save) {
      askedStart = start;
      return save ? target : std::string();
    };
    TDiffReportOptions options;
    options.ShowAll = true;
    options.IgnoreMinor = v.Document.Comparison().Rules.GetMinor(mdIgnoreMinor);
    options.TabStop = v.Document.Comparison().Rules.GetTabStop();
    std::vector<std::string> expected =
        DifferencesReportText(v.Document.LineSource(), v.Document.Side(sdLeft).FileName,
                              v.Document.Side(sdRight).FileName, options, "");

    QString caption;
    ClickInReportDlg("FileBtn", &caption);
    QVERIFY(DifferencesReportCommand(v));
    QCOMPARE(caption, QString("Differences Report"));
    QCOMPARE(askedStart, std::string("Report.prn"));
    QStringList saved = QString::fromUtf8(f.Read(target)).split('\n');
    QCOMPARE(saved.size(), int(expected.size()) + 1);
    QCOMPARE(saved[3].toStdString(), expected[3]);
    QCOMPARE(saved[4].toStdString(), "L3\tline 3 left\tside");  // tabs kept in the file

    ClickInReportDlg("CancelBtn");
    QVERIFY(!DifferencesReportCommand(v));

    // Printed: 100 blocks run over several portrait pages; pages 2 and 3 twice.
    QTemporaryDir out;
    const QString pdf = out.filePath("diff.pdf");
    {
      PdfDialog dialog(pdf, 2, 3, 2);
      ClickInReportDlg("PrinterBtn");
      QVERIFY(DifferencesReportCommand(v));
      QVERIFY(dialog.Range[1] > 3);
    }
    QCOMPARE(PdfPages(pdf), 4);
    QImage page = PdfPageImage(pdf, 1, "differences-parts");
    if (!page.isNull()) {
      QVERIFY(page.height() > page.width());
      QVERIFY(Ink(page, 0.05, 0.9) > 0.003);
    }
    // Side by side: landscape.
    v.Options.ReportStyle = 1;
    const QString wide = out.filePath("wide.pdf");
    {
      PdfDialog dialog(wide, 1, 1);
      ClickInReportDlg("PrinterBtn");
      QVERIFY(DifferencesReportCommand(v));
    }
    QCOMPARE(PdfPages(wide), 1);
    page = PdfPageImage(wide, 1, "differences-side-by-side");
    if (!page.isNull()) QVERIFY(page.width() > page.height());
  }

 private:
  // Platform() keeps pointers to these two, so they are members and not locals of init.
  TMemoryClipboard Clipboard;
  TScriptedMessages Script;
};

DUOVEX_QTEST_MAIN(TestPrintedReports)
#include "tst_PrintedReports.moc"
