#pragma once
// Which of the folder window's commands apply now, from the list's selection and focus, the
// active side, the link and the cutoff; the window shows the result on its menu items, popup
// items and buttons.
#include <string>

#include "platform/Side.h"
#include "platform/StringList.h"

namespace duovex {

class TDisplayList;
class TFolderLink;

struct TFolderCommands {
  std::string OpenCaption;  // "&Open in Viewer", or "&Open Folder" / "Close Folder" on a folder
  bool OpenEnabled = false;
  bool OpenWithVisible = false;
  bool LinkVisible = false;
  bool QuickCompareEnabled = false;
  bool CopyEnabled = false;  // both directions
  bool DeleteEnabled = false;
  bool RenameVisible = false;
  bool LinkOpenVisible = false;
  std::string LinkOpenCaption;  // set while a link is active
  bool AcquireCutoffVisible = false;
  bool ExpandSubfoldersVisible = false;
  bool SetBaseFolderVisible = false;
  bool PopupSeparatorVisible = false;
};

// One row selected, focused, a file row with an entry on the active side.
bool SingleFileSelected(const TDisplayList& list, TSide activeSide);
// No file row selected (true for an empty selection).
bool OnlyFoldersSelected(const TDisplayList& list);
// Whether "Open With" has anything to offer: a Send To entry or a plugin other than the
// "<default>" one.
bool OpenWithToolsListed(const TStringList& sendTo, const TStringList& plugins);
TFolderCommands FolderCommands(const TDisplayList& list, TSide activeSide, const TFolderLink& link,
                               bool cutoffDisabled, bool toolsListed);
// The display filter a loaded session chooses: its own when it names one of the first six,
// otherwise the one now chosen.
int SessionShowFilter(int sessionFilter, int current);

}  // namespace duovex
