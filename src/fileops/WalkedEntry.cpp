#include "fileops/WalkedEntry.h"

#include <sys/stat.h>

#include "core/Globals.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/DosTime.h"
#include "platform/FileAttributes.h"

namespace duovex {

std::unique_ptr<TEntry> WalkedEntry(TFolder& folder, const TNamedStatus& item) {
  std::unique_ptr<TEntry> entry;
  if (S_ISDIR(item.Status.st_mode))
    entry = std::make_unique<TFolder>(&folder, item.Name);
  else
    entry = std::make_unique<TEntry>(&folder, item.Name);
  const int timeZone = CurrentSession.TimeZone(EntrySide(folder));
  const int32_t time = PackedTimeOf(item.Status.st_mtime);
  entry->Time = timeZone ? ShiftFileTime(time, timeZone) : time;
  entry->Size = S_ISREG(item.Status.st_mode) ? static_cast<int64_t>(item.Status.st_size) : 0;
  entry->Link = S_ISLNK(item.Status.st_mode);
  entry->Attributes = static_cast<uint32_t>(AttributesOf(item.Name, item.Status));
  if (entry->Link) entry->Attributes = atArchive | (entry->Attributes & atHidden);
  return entry;
}

}  // namespace duovex
