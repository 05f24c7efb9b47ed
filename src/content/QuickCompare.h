#pragma once
// Whether two files have the same contents, without showing them: every byte (binary mode) or the
// text with line ends made uniform (text-based mode).
#include <atomic>
#include <cstdint>
#include <string>

namespace duovex {

enum TQuickCompareResult : int { qcFailed = -1, qcDifferent = 0, qcIdentical = 1 };

// Compares the files under the current session's rules: fcTextContents of its folder rules
// chooses text-based mode, the flexible-termination option of its text rules the line ends.
// Every failure has been reported in one warning box when qcFailed comes back.
int QuickCompareFiles(const std::string& path1, const std::string& path2);
// The same with the mode given.
int QuickCompareFiles(const std::string& path1, const std::string& path2, bool textBased,
                      bool flexibleTermination);

// One side of a comparison of entries of listed folders: the entry Name of the folder open as
// FolderFd. ListedSize is the size its listing saw, above 0 only for a regular file.
struct TContentsSide {
  int FolderFd = -1;
  std::string Name;
  int64_t ListedSize = 0;
};

// What CompareContentsAt found. A failure is not shown: ShowContentsFailure shows it on the thread
// that owns the messages.
struct TContentsOutcome {
  int Result = qcIdentical;  // a TQuickCompareResult
  int FailedSide = 0;        // 0 (first) or 1 when Result is qcFailed
  bool OpenFailed = false;   // that side could not be opened; else reading it failed
  bool Stopped = false;      // stop was set before the comparison ended: there is no result
  std::string Error;         // the system's text for the failure
};

// QuickCompareFiles on two entries of listed folders, each opened relative to its folder (so a
// path longer than the system takes is no obstacle). Shows no message and may run on any thread;
// stop, when given, is looked at between blocks.
TContentsOutcome CompareContentsAt(const TContentsSide& first, const TContentsSide& second,
                                   bool textBased, bool flexibleTermination,
                                   const std::atomic<bool>* stop = nullptr);
// Shows the warning QuickCompareFiles shows for the failure; path names the side that failed.
void ShowContentsFailure(const TContentsOutcome& outcome, const std::string& path);

// The status text of a result: "Files are identical", "Files DO NOT match", "Quick compare failed".
const char* QuickCompareStatusText(int result);

}  // namespace duovex
