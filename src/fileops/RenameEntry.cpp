#include "fileops/RenameEntry.h"

#include "fileops/FileOpDialogs.h"
#include "fileops/LinkGuard.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/TreeCompare.h"
#include "platform/Prompter.h"

namespace duovex {

bool RenameRowEntry(TEntryCompare& row, TSide side, TPrompter& prompter) {
  TEntry* entry = row.EntryOn(side);
  if (!entry || !entry->Parent) return false;
  if (std::string link = LinkedFolderAbove(*entry); !link.empty())
    return RefuseThroughLink("rename", FullPath(*entry), link, prompter);
  TMessage m = RenameMessage(entry->Name);
  if (prompter.Ask(m) != mrOk) return false;
  if (prompter.Tell(entry->RenameEntry(m.Input))) return false;
  entry->Parent->RescanNeeded = true;
  // The refresh frees the row (its file rows are rebuilt); nothing here touches it afterwards.
  ComparisonTree.Refresh();
  return true;
}

}  // namespace duovex
