/*
 * Runs the report commands from the destination dialog to the finished output. A printed report is
 * built into a TQxReport and handed to PrintReport, while the file and clipboard choices share one
 * list of text lines. The snapshot skips the destination dialog and asks for a file name at once.
 * The busy cursor covers the building and ends before the next dialog opens. Exceptions end in the
 * command functions, which show them and return normally.
 */
#include "report/ui/ReportCommands.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <ctime>

#include "core/CommonServices.h"
#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "platform/Prompter.h"
#include "platform/SettingsFile.h"
#include "platform/StringList.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "report/DifferencesReport.h"
#include "report/FolderReport.h"
#include "report/PrintedReports.h"
#include "report/ReportComponent.h"
#include "report/Snapshot.h"
#include "report/ui/PainterCanvas.h"
#include "report/ui/ReportDlg.h"
#include "ui/WindowBindings.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

const char* const ReportFileName = "Report.prn";

void ShowError(const std::exception& e) {
  MessageDlg(e.what(), mkError, mbOK);
}

// A canvas that only measures: the printed reports size their date columns with it.
struct TMeasuringCanvas {
  // The order of these members matters: the painter needs the image, and the canvas keeps a
  // reference to the painter. Destruction runs the other way, so the painter ends before its image
  // goes.
  QImage Image{1, 1, QImage::Format_RGB32};
  QPainter Painter{&Image};
  TPainterCanvas Canvas{Painter};
};

std::string Now() {
  return DateTimeText(std::time(nullptr));
}

// The viewer's differences report, to the destination chosen.
bool DifferencesReport(TViewerForm& v, int choice) {
  TDiffReportOptions options;
  options.ShowAll = v.Document.DisplayMode() == dmShowAll;
  options.JustMajor = v.Document.DisplayMode() == dmJustMajorChanges;
  // Bit 0 turns side by side on, but bit 1 turns line numbers off: style 0 is one column with
  // numbers, style 3 is side by side without them.
  options.SideBySide = (v.Options.ReportStyle & 1) != 0;
  options.LineNumbers = (v.Options.ReportStyle & 2) == 0;
  options.IgnoreMinor = v.Document.Comparison().Rules.GetMinor(mdIgnoreMinor);
  options.TabStop = v.Document.Comparison().Rules.GetTabStop();
  const std::string& left = v.Document.Side(sdLeft).FileName;
  const std::string& right = v.Document.Side(sdRight).FileName;
  TBusyCursor busy;
  if (choice == rdPrinter) {
    TQxReport report;
    TMeasuringCanvas measure;
    // The report holds a bare pointer, so measure has to live until PrintReport has returned.
    report.Measure = &measure.Canvas;
    BuildDifferencesReport(
        report, {&v.Document.LineSource(), left, right, options, v.Layout.MaxLineWidth(), Now(),
                 v.Options.ReportFont1, v.Options.ReportFont2});
    busy.Restore();
    // Cancelling the print dialog therefore counts as no report, just as an empty file name does
    // below.
    return PrintReport(report, &v);
  }
  TStringList lines;
  lines.Lines = DifferencesReportText(v.Document.LineSource(), left, right, options, Now());
  busy.Restore();
  if (choice == rdClipboard) {
    CopyLinesToClipboard(lines);
    return true;
  }
  const std::string name = v.AskFileName(TTr::tr("Save Report As"), ReportFileName, true);
  if (name.empty()) return false;
  SaveLinesToFile(lines, name);
  return true;
}

}  // namespace

void RegisterDifferencesReportCommand() {
  TViewerForm::DifferencesReport() = DifferencesReportCommand;
}

std::string AskSaveFileName(QWidget* parent, const QString& title, const std::string& start) {
  const QString name = QFileDialog::getSaveFileName(parent, title, FileNameToQString(start));
  // The name is encoded as the file system expects it; a cancelled dialog gives a null string,
  // which becomes an empty name.
  return QFile::encodeName(name).toStdString();
}

bool PrintReport(TQxReport& report, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  // The report's paper is the printer's until the print dialog chooses another.
  const int shorter = std::min(report.PageWidth, report.PageHeight);
  // Page sizes are in hundredths of an inch, and QPageSize describes the upright sheet, so the
  // shorter side goes first: 1100 by 850 becomes 8.5 by 11 inches. The orientation is a separate
  // printer setting.
  const int longer = std::max(report.PageWidth, report.PageHeight);
  printer.setPageSize(QPageSize(QSizeF(shorter / 100.0, longer / 100.0), QPageSize::Inch));
  TQtReportPrinter qtPrinter(printer, parent);
  return report.Print(qtPrinter, true);
}

void FolderReportCommand(const TFolderReportRequest& r) {
  const int choice = ChooseReportDestination(r.Parent, TTr::tr("Folder Compare Report"));
  if (choice == rdNone) return;
  try {
    if (choice == rdPrinter) {
      // The setting is read only when the request names no font.
      const std::string font =
          r.ReportFont.empty()
              ? TSettingsFile().ReadString(settings::DirectoryWindow, settings::ReportFontKey,
                                           settings::ReportFontDefault)
              : r.ReportFont;
      TQxReport report;
      TMeasuringCanvas measure;
      report.Measure = &measure.Canvas;
      {
        // The inner scope ends the busy cursor before the print dialog appears.
        TBusyCursor busy;
        BuildFolderReport(report, {r.List, r.LeftBase, r.RightBase, r.Filters, Now(), font});
      }
      PrintReport(report, r.Parent);
      return;
    }
    TStringList lines;
    FolderReportLines(*r.List, r.LeftBase, r.RightBase, *r.Filters, Now(), lines);
    if (choice == rdClipboard) {
      CopyLinesToClipboard(lines);
      return;
    }
    const std::string name =
        r.AskName ? r.AskName(TTr::tr("Save Report As"), ReportFileName)
                  : AskSaveFileName(r.Parent, TTr::tr("Save Report As"), ReportFileName);
    // An empty name means the dialog was cancelled, and nothing is written.
    if (!name.empty()) SaveLinesToFile(lines, name);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

void FolderReportCommand(QWidget* parent, const TDisplayList& list) {
  // The values follow the field order of TFolderReportRequest, so a field added in its middle
  // would shift them. The two empty ones at the end select the font from the settings and
  // AskSaveFileName.
  FolderReportCommand({parent,
                       &list,
                       ComparisonTree.LeftBaseFolder(),
                       ComparisonTree.RightBaseFolder(),
                       &CurrentSession.Filters,
                       {},
                       {}});
}

void SnapshotCommand(QWidget* parent, TFolder& base, const TSaveNameAsker& askName) {
  const std::string name = askName ? askName(TTr::tr("Save Snapshot"), "")
                                   : AskSaveFileName(parent, TTr::tr("Save Snapshot"), "");
  // The name is asked first, so cancelling costs no walk through the tree and no CRC computing.
  if (name.empty()) return;
  try {
    std::vector<TError> unread;
    {
      TBusyCursor busy;
      unread = SaveSnapshot(base, name);
    }
    // By now the snapshot is written; the warning tells which of its records lack a real CRC.
    if (!unread.empty()) DefaultPrompter().Tell(UnreadFilesText(unread), mkWarning);
  } catch (const std::exception& e) {
    ShowError(e);
  }
}

bool DifferencesReportCommand(TViewerForm& viewer) {
  const int choice = ChooseReportDestination(&viewer, TTr::tr("Differences Report"));
  if (choice == rdNone) return false;
  try {
    return DifferencesReport(viewer, choice);
  } catch (const std::exception& e) {
    ShowError(e);
    return false;
  }
}

}  // namespace duovex
