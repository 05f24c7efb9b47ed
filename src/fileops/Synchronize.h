#pragma once
// Synchronizing the sides: every file of the session that is newer on one side or missing on the
// other is copied across, in closed and one-sided folders too.
#include "fileops/BatchState.h"
#include "platform/Side.h"

namespace duovex {

class TDisplayList;

// What a synchronize found: the rows it selected, and the newer or one-sided files it leaves out
// because the cutoff or the display filter hides their rows.
struct TSyncSelection {
  int Files = 0;    // file rows selected
  int Folders = 0;  // open folder rows missing on the target, selected to be made
  int OlderThanCutoff = 0;
  int Hidden = 0;
};

// Lists every folder of the comparison (with progress and cancel), then selects the shown file
// rows whose side from is newer or whose other side is missing, and the open folder rows missing
// on the other side; false when the listing was cancelled.
bool SelectForSync(TDisplayList& list, TSide from, TSyncSelection& found);
// SelectForSync, then the copy of the selection with the copy question always asked; the files
// left out are told in one message at the end. False when nothing was copied.
bool SynchronizeSides(TDisplayList& list, TSide from, const TCopyOptions& options);
// "3 newer files were not copied: 2 older than the cutoff, 1 not shown", or "" when none was
// left out.
std::string LeftOutText(const TSyncSelection& found);

}  // namespace duovex
