#pragma once
// Whether two files have the same contents, without showing them: every byte (binary mode) or the
// text with line ends made uniform (text-based mode).
#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/Error.h"
#include "platform/Prompter.h"

namespace duovex {

enum TQuickCompareResult : int { qcFailed = -1, qcDifferent = 0, qcIdentical = 1 };

struct TContentsOutcome;

// Compares the files under the current session's rules: fcTextContents of its folder rules
// chooses text-based mode, the flexible-termination option of its text rules the line ends.
// Every failure has been told to prompter in one warning when qcFailed comes back.
int QuickCompareFiles(const std::string& path1, const std::string& path2,
                      TPrompter& prompter = DefaultPrompter());
// The same with the mode given.
int QuickCompareFiles(const std::string& path1, const std::string& path2, bool textBased,
                      bool flexibleTermination, TPrompter& prompter = DefaultPrompter());
// The comparison of QuickCompareFiles, telling nobody: a failure is in the outcome.
TContentsOutcome CompareFiles(const std::string& path1, const std::string& path2, bool textBased,
                              bool flexibleTermination);

// One side of a comparison of entries of listed folders: the entry Name of the folder open as
// FolderFd. ListedSize is the size its listing saw, above 0 only for a regular file; ListedTime,
// when ListedTimeKnown, the modification time it saw. A file listed as regular with its time is
// opened without a status call, and must still have that size and time once it has been read.
struct TContentsSide {
  int FolderFd = -1;
  std::string Name;
  int64_t ListedSize = 0;
  bool ListedTimeKnown = false;
  struct timespec ListedTime = {};
};

// What CompareContentsAt and CompareFiles found. A failure is not shown: ShowContentsFailure tells
// it on the thread that owns the messages.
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
// The warning QuickCompareFiles tells for the failure (none for no failure or a stop); path names
// the side that failed.
TError ContentsFailure(const TContentsOutcome& outcome, const std::string& path);
// Tells prompter of that warning.
void ShowContentsFailure(const TContentsOutcome& outcome, const std::string& path,
                         TPrompter& prompter = DefaultPrompter());

// The status text of a result: "Files are identical", "Files DO NOT match", "Quick compare failed".
const char* QuickCompareStatusText(int result);

}  // namespace duovex
