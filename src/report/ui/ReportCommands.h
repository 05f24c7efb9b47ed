#pragma once
// The report commands of the two windows: the folder comparison report ("&Print...") and the
// snapshot of the folder window, and the viewer's differences report. Each asks where the report
// goes, then prints it through the report component, saves it as a text file or puts it on the
// clipboard. Errors are shown in an error box.
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace duovex {

class TDisplayList;
class TFolder;
class TStringList;
class TViewerForm;
class TQxReport;

// A window's save dialog: the title and the name to start with; the chosen name or empty.
using TSaveNameAsker = std::function<std::string(const QString& title, const std::string& start)>;
// QFileDialog's save dialog (it asks before overwriting).
std::string AskSaveFileName(QWidget* parent, const QString& title, const std::string& start);

// Prints the report in the print dialog's range and copies; false when nothing was printed.
bool PrintReport(TQxReport& report, QWidget* parent);

struct TFolderReportRequest {
  QWidget* Parent = nullptr;
  const TDisplayList* List = nullptr;
  std::string LeftBase, RightBase;
  const TStringList* Filters = nullptr;
  std::string ReportFont;  // font text of the printed report; empty: the "ReportFont" setting
  TSaveNameAsker AskName;  // AskSaveFileName when empty
};
void FolderReportCommand(const TFolderReportRequest& request);
// The report of the list under the comparison tree's base folders and the session's filters.
void FolderReportCommand(QWidget* parent, const TDisplayList& list);

// Writes the snapshot of base to the file chosen in the save dialog.
void SnapshotCommand(QWidget* parent, TFolder& base, const TSaveNameAsker& askName = {});

// The viewer's "Differences &Report"; true when a report was produced.
bool DifferencesReportCommand(TViewerForm& viewer);

}  // namespace duovex
