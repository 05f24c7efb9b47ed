#pragma once
// Whether two files have the same contents, without showing them: every byte (binary mode) or the
// text with line ends made uniform (text-based mode).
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

// The status text of a result: "Files are identical", "Files DO NOT match", "Quick compare failed".
const char* QuickCompareStatusText(int result);

}  // namespace duovex
