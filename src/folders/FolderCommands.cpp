/*
 * Works out in one pass which folder commands apply, from the list's selection and focus, the link
 * and two flags handed in by the caller. It changes nothing in the list or the link, so the result
 * is a snapshot that must be computed again after either changes.
 */
#include "folders/FolderCommands.h"

#include "core/SettingsKeys.h"
#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/FolderLink.h"

namespace duovex {

namespace {

const TEntryCompare* FocusOf(const TDisplayList& list) {
  // The focus may lie outside the list, as in an empty one; callers then get null and treat it as
  // no focused row.
  int index = list.FocusIndex;
  return index >= 0 && index < list.Count() ? list.Row(index) : nullptr;
}

}  // namespace

bool SingleFileSelected(const TDisplayList& list, TSide activeSide) {
  return list.SelectedCount() == 1 && FileEntryOn(FocusOf(list), activeSide);
}

bool OnlyFoldersSelected(const TDisplayList& list) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.Selected(i) && !list.Row(i)->IsFolderRow()) return false;
  return true;
}

bool OpenWithToolsListed(const TStringList& sendTo, const TStringList& plugins) {
  bool tools = sendTo.Count() > 0;
  // Ends at the first tool found; a plugin list holding only the default name leaves the answer
  // false.
  for (int i = 0; i < plugins.Count() && !tools; ++i)
    tools = plugins.Name(i) != settings::DefaultName;
  return tools;
}

TFolderCommands FolderCommands(const TDisplayList& list, TSide activeSide, const TFolderLink& link,
                               bool cutoffDisabled, bool toolsListed) {
  TFolderCommands c;
  int selected = list.SelectedCount();
  const TEntryCompare* focused = FocusOf(list);
  bool singleFile = SingleFileSelected(list, activeSide);
  bool focusedFolder = focused && focused->IsFolderRow();
  c.OpenCaption = "&Open in Viewer";
  // The cast below relies on IsFolderRow being true only for TFolderCompare rows.
  if (focusedFolder)
    c.OpenCaption =
        static_cast<const TFolderCompare*>(focused)->Expanded ? "Close Folder" : "&Open Folder";
  c.OpenEnabled = selected == 1;
  c.OpenWithVisible = singleFile && toolsListed;
  c.LinkVisible = singleFile;
  c.QuickCompareEnabled = selected > 0;
  c.CopyEnabled = selected > 0;
  c.DeleteEnabled = selected > 0;
  c.RenameVisible = singleFile;
  c.LinkOpenVisible = link.Active() && singleFile;
  if (link.Active()) c.LinkOpenCaption = link.OpenCaption();
  c.AcquireCutoffVisible = selected == 1 && !cutoffDisabled;
  c.ExpandSubfoldersVisible = OnlyFoldersSelected(list);
  c.SetBaseFolderVisible = selected == 1 && focusedFolder;
  // Must follow the three assignments it reads, or it would see their false defaults.
  c.PopupSeparatorVisible =
      c.AcquireCutoffVisible || c.ExpandSubfoldersVisible || c.SetBaseFolderVisible;
  return c;
}

int SessionShowFilter(int sessionFilter, int current) {
  // 0 to 5 are taken as they are; -1 or 6 keeps current.
  return sessionFilter >= 0 && sessionFilter <= 5 ? sessionFilter : current;
}

}  // namespace duovex
