#pragma once
// The set-up the headless folder modes (--report, --snapshot) share: which two folders are
// compared and under what, as the folder window would compare them.
#include "app/HeadlessModes.h"

namespace duovex {

class TDisplayList;
class TFolder;

// Sets up the process's session and comparison tree and lists every folder of both sides into
// list (attached to the tree): the saved session named by --session (its folders, filters, rules,
// time-zone offsets and display filter, with hidden files, folders and the cutoff from the
// settings, as the window has them), or else the two folder operands; --rules, --filter, --show
// and --hidden apply over either. Answers 0, or 2 after telling standard error what was wrong.
int PrepareFolderMode(const THeadlessOptions& options, TDisplayList& list);
// Writes a line on standard error for each folder at or below base that could not be read or
// cannot be named; answers how many there were.
int ReportUnreadable(const TFolder& base);

}  // namespace duovex
