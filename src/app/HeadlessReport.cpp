// duovex [--rules NAME] [--filter MASK]... [--show MODE] [--hidden] --report LEFT RIGHT (or
// --session NAME in place of the folders): compares the two folders with every folder expanded
// and writes the folder report's text form to standard output.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "app/FolderModeSetup.h"
#include "app/HeadlessModes.h"
#include "core/Globals.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/MessageCatalogue.h"
#include "platform/PrintableText.h"
#include "report/FolderReport.h"
#include "report/Snapshot.h"

namespace duovex {

namespace {

// Report lines to standard output in pieces of about a megabyte: a report of many rows would
// otherwise go out in thousands of small writes.
class TReportOutput {
 public:
  TReportOutput() { Out.reserve(Piece + 4096); }
  void Line(std::string_view line) {
    // A line holds a control byte or backslash only where a name or path does.
    AppendPrintableText(Out, line);
    Out += '\n';
    if (Out.size() >= Piece) Flush();
  }
  // Writes what is left; false when a write failed.
  bool Finish() {
    Flush();
    return std::fflush(stdout) == 0 && Ok;
  }

 private:
  void Flush() {
    if (Ok && !Out.empty()) Ok = std::fwrite(Out.data(), 1, Out.size(), stdout) == Out.size();
    Out.clear();
  }
  static constexpr size_t Piece = 1 << 20;
  std::string Out;
  bool Ok = true;
};

// The rows below row whose contents could not be compared, shown or not.
int FailedRows(const TFolderCompare& row) {
  int count = 0;
  for (const auto& child : row.Children) {
    if (child->ContentsFailed) ++count;
    if (child->IsFolderRow()) count += FailedRows(static_cast<const TFolderCompare&>(*child));
  }
  return count;
}

}  // namespace

// Writes a line on standard error for each folder below folder that could not be read, and for
// the first of each chain of folders whose paths are too long to hand to another program or open
// by name (they were listed and compared all the same; the folders below it are not named again);
// answers how many lines there were. path is the folder's path, built on the way down, so that a
// deep tree costs what its paths do.
int ReportUnreadable(const TFolder& folder, std::string& path, bool named) {
  int count = 0;
  if (folder.ListError != 0) {
    WriteMessageLine(Translated("Duovex", "Cannot read folder: %1: %2"),
                     {PrintableText(path), std::strerror(folder.ListError)});
    ++count;
  } else if (named && path.size() >= PATH_MAX) {
    WriteMessageLine(Translated("Duovex", "Cannot name folder: %1: %2"),
                     {PrintableText(path), std::strerror(ENAMETOOLONG)});
    ++count;
    named = false;
  }
  for (const auto& child : folder.Children) {
    if (!child->IsFolder()) continue;
    const size_t length = path.size();
    if (path.empty() || path.back() != '/') path += '/';
    path += child->Name;
    count += ReportUnreadable(static_cast<const TFolder&>(*child), path, named);
    path.resize(length);
  }
  return count;
}

int ReportUnreadable(const TFolder& base) {
  std::string path = FullPath(base);
  return ReportUnreadable(base, path, true);
}

int RunReportMode(const THeadlessOptions& options) {
  TDisplayList list;
  if (int status = PrepareFolderMode(options, list); status != 0) return status;
  TTreeCompare& tree = ComparisonTree;
  const TSession& session = CurrentSession;
  const std::string& left = tree.LeftBaseFolder();
  const std::string& right = tree.RightBaseFolder();

  TReportOutput output;
  WriteFolderReport(list, left, right, session.Filters, DateTimeText(std::time(nullptr)),
                    [&output](std::string_view line) { output.Line(line); });
  bool written = output.Finish();
  if (!written) {
    const int error = errno;
    WriteMessageLine(Translated("Duovex", "Error: Unable to write the report: %1"),
                     {std::strerror(error)});
  }
  bool allMatch = true;
  for (const TDisplayItem& item : list.Items)
    if (!item.Row->IsFolderRow() && item.Row->Status != psMatch) allMatch = false;
  // What could not be read or named was not compared, or cannot be looked at by name: trouble,
  // as for diff -r.
  int unreadable = ReportUnreadable(tree.LeftBase()) + ReportUnreadable(tree.RightBase());
  int failed = FailedRows(*tree.Root);
  // The tree stays as it is: the program ends after the report, and freeing a large tree entry
  // by entry takes longer than the report's writing.
  tree.AttachList(nullptr);
  if (!written || unreadable > 0 || failed > 0) return 2;
  return allMatch ? 0 : 1;
}

}  // namespace duovex
