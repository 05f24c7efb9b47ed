// The reading operations of the directory mechanism: listing a folder under the file masks and
// re-reading one entry.
#include "folders/Directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/Globals.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FolderMasks.h"
#include "folders/TreeCompare.h"
#include "platform/Error.h"
#include "platform/FolderListing.h"
#include "platform/Paths.h"

namespace duovex {

namespace {

struct TPass {
  std::string Mask;
  bool Folders = false;
  bool Exclude = false;
  bool NoExtension = false;
  const TStringList* FolderMasks = nullptr;  // a folder pass lists only the folders they pass
};

TPass MakePass(std::string mask, bool folders) {
  TPass pass;
  pass.Folders = folders;
  if (!mask.empty() && mask[0] == '-') {
    mask.erase(0, 1);
    pass.Exclude = true;
  }
  if (mask == "*.") {
    mask = "*.*";
    pass.NoExtension = true;
  }
  pass.Mask = std::move(mask);
  return pass;
}

// The extension is the text after the last dot: "dot." has none, ".profile" has one.
bool HasExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && dot + 1 < name.size();
}

// Runs one pass over the listed items; false when the receiver asked to stop.
bool RunPass(TFolder& owner, const std::vector<TListedItem>& items, const TPass& pass, int timeZone,
             const TEntryReceiver& receiver) {
  const uint32_t hiddenOrSystem = atHidden | atSystem;
  bool showHidden = ComparisonTree.ShowHidden;
  bool stop = false;
  for (const TListedItem& item : items) {
    bool isFolder = (item.Attributes & atFolder) != 0;
    if (isFolder != pass.Folders) continue;
    if (!showHidden && (item.Attributes & hiddenOrSystem)) continue;
    if (pass.NoExtension && HasExtension(item.Name)) continue;
    if (!MaskMatches(pass.Mask, item.Name)) continue;
    if (pass.FolderMasks && !FolderPassesMasks(*pass.FolderMasks, item.Name)) continue;
    std::unique_ptr<TEntry> entry;
    if (isFolder)
      entry = std::make_unique<TFolder>(&owner, item.Name);
    else
      entry = std::make_unique<TEntry>(&owner, item.Name);
    entry->Size = item.Size;
    entry->Time = timeZone ? ShiftFileTime(item.Time, timeZone) : item.Time;
    entry->TimeFraction = item.TimeFraction;
    entry->ListedSeconds = item.ModifiedSeconds;
    entry->Attributes = item.Attributes;
    entry->Link = item.Link;
    receiver(owner, std::move(entry), pass.Exclude, stop);
    if (stop) return false;
  }
  return true;
}

// A normal file: listed, and neither hidden, system nor a folder.
bool FindNormalFile(const std::string& path, TListedItem& item) {
  return ReadItem(path, item) && !(item.Attributes & (atHidden | atSystem | atFolder));
}

}  // namespace

bool TDirectory::ReadFolder(bool filesOnly, const TStringList* masks,
                            const TEntryReceiver& receiver) {
  int timeZone = CurrentSession.TimeZone(EntrySide(*Owner));
  std::vector<TListedItem> items;
  // One pass over the folder; the mask passes then run over what it found.
  // A folder that can't be read lists as empty, with the reason kept for the row and the reports.
  Owner->Kept.Release();
  if (!ListFolder(AddBackslash(FullPath(*Owner)), items, &Owner->Kept)) {
    Owner->ListError = errno != 0 ? errno : EIO;
    return true;
  }
  Owner->ListError = 0;
  TPass folderPass = MakePass("*.*", true);
  folderPass.FolderMasks = masks;
  if (!filesOnly && ComparisonTree.ShowFolders &&
      !RunPass(*Owner, items, folderPass, timeZone, receiver))
    return false;
  // Folder masks alone leave every file in.
  if (!masks || !HasFileMasks(*masks))
    return RunPass(*Owner, items, MakePass("*.*", false), timeZone, receiver);
  for (const std::string& mask : masks->Lines) {
    if (mask.empty() || IsFolderMask(mask)) continue;
    if (!RunPass(*Owner, items, MakePass(mask, false), timeZone, receiver)) return false;
  }
  return true;
}

void TDirectory::ReadAttributes(TEntry& entry) {
  TListedItem item;
  if (ReadItem(FullPath(entry), item)) entry.Attributes = item.Attributes;
}

bool TDirectory::AdjustTimestamp(TEntry& entry, int hours) {
  // The modification time (a link's target's, as listed) moves by hours; the access time stays.
  const std::string path = FullPath(entry);
  struct stat st;
  bool changed = stat(path.c_str(), &st) == 0;
  if (changed) {
    timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    times[1].tv_sec += static_cast<time_t>(hours) * 3600;
    changed = utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
  }
  // Read again as a refresh reads it: the time on disk, unshifted.
  TListedItem item;
  if (ReadItem(path, item)) {
    entry.Attributes = item.Attributes;
    if (!entry.IsFolder()) {
      entry.Time = item.Time;
      entry.TimeFraction = item.TimeFraction;
      entry.ListedSeconds = item.ModifiedSeconds;
    }
  }
  return changed;
}

void TDirectory::RefreshEntry(TEntry& entry) {
  if (!entry.IsFolder()) {
    std::string path = FullPath(entry);
    // As a listing reads it, shifted by the side's time-zone offset: a refreshed entry is
    // compared with listed ones, so a raw time would make a fresh copy differ from its source.
    TListedItem item;
    const int timeZone = CurrentSession.TimeZone(EntrySide(entry));
    const bool found = FindNormalFile(path, item);
    entry.Time = !found ? -1 : timeZone ? ShiftFileTime(item.Time, timeZone) : item.Time;
    entry.TimeFraction = found ? item.TimeFraction : 0;
    entry.ListedSeconds = found ? item.ModifiedSeconds : TEntry::NoListedTime;
    // The size by stat; a FIFO, socket or device is never opened (a blocked writer would be
    // released). A regular file is opened read-only, so that one this user can't read is told.
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
      const int error = errno;
      // A dangling link reads as a listing reads it: an empty file, never opened.
      if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        throw EDuovexError("Cannot open " + path + ". " + std::strerror(error), "EInOutError");
      entry.Size = 0;
      ReadAttributes(entry);
      return;
    }
    if (S_ISREG(st.st_mode)) {
      int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0)
        throw EDuovexError("Cannot open " + path + ". " + std::strerror(errno), "EInOutError");
      close(fd);
    }
    entry.Size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
  }
  ReadAttributes(entry);
}

bool TDirectory::FileExists(const std::string& path) {
  TListedItem item;
  return FindNormalFile(path, item);
}

std::unique_ptr<std::istream> TDirectory::OpenReadStream(TEntry& entry) {
  std::string path = FullPath(entry);
  TListedItem item;
  bool readable = ReadItem(path, item) && !(item.Attributes & (atSystem | atFolder));
  auto stream = std::make_unique<std::ifstream>();
  if (readable) stream->open(path, std::ios::binary);
  if (!readable || !stream->is_open()) throw EDuovexError("Can't open " + path, "EFOpenError");
  return stream;
}

}  // namespace duovex
