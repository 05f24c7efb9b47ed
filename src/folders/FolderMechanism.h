#pragma once
// The folder mechanism: the object a folder entry owns to list that folder and to read, change,
// copy, delete and rename the entries in it. The folder engine never touches the file system
// except through it. The changing operations answer their failure (TError) and show nothing.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "content/FileCrc.h"
#include "platform/Error.h"
#include "platform/StringList.h"

namespace duovex {

class TCopyMemo;
class TEntry;
class TFolder;

// Called once for each entry a listing creates; ownership of the entry passes to the receiver.
// exclude: the entry came from an exclude mask ("-*.bak"). Setting stop ends the listing.
using TEntryReceiver =
    std::function<void(TFolder& owner, std::unique_ptr<TEntry> entry, bool exclude, bool& stop)>;

class TFolderMechanism {
 public:
  explicit TFolderMechanism(TFolder* owner) : Owner(owner) {}
  virtual ~TFolderMechanism() = default;
  TFolderMechanism(const TFolderMechanism&) = delete;
  TFolderMechanism& operator=(const TFolderMechanism&) = delete;

  // Lists the owner folder: its subfolders (unless filesOnly or the tree's ShowFolders is off)
  // that pass the folder masks, then one file pass per file mask (none: "*.*"). Null masks list
  // everything. True unless the receiver stopped.
  virtual bool ReadFolder(bool filesOnly, const TStringList* masks,
                          const TEntryReceiver& receiver) = 0;
  // Re-reads the entry's attributes; on failure they stay as they were.
  virtual void ReadAttributes(TEntry& entry) = 0;
  // Writes the entry's attributes to its file (only read-only has an effect).
  virtual TError WriteAttributes(TEntry& entry) = 0;
  // Moves the entry's modification time by hours and re-reads its attributes and (a file's) time
  // as RefreshEntry does; false when the time could not be changed.
  virtual bool AdjustTimestamp(TEntry& entry, int hours) = 0;
  // Re-reads time and size (files) and attributes; raises EDuovexError when the size can't be read.
  virtual void RefreshEntry(TEntry& entry) = 0;
  // Whether a normal file (not hidden, system or folder) of that full path exists.
  virtual bool FileExists(const std::string& path) = 0;
  // Keeps the existing entry at path as its backup ("NAME.~TX") before it is replaced.
  virtual TError MakeBackup(const std::string& path) = 0;
  // Copies the source file (a link: as a link) to its counterpart path through the target
  // mechanism; memo, when given, keeps the batch's files with several names together. A failure
  // without text (a cancel) needs no message.
  virtual TError CopyEntry(TEntry& source, TFolderMechanism& target, TCopyMemo* memo = nullptr) = 0;
  // Deletes the entry's file.
  virtual TError DeleteEntry(TEntry& entry) = 0;
  // Renames the entry in its folder and sets its name.
  virtual TError RenameEntry(TEntry& entry, const std::string& newName) = 0;
  // Removes the owner folder, which must be empty.
  virtual TError RemoveFolder() = 0;
  // Opens the entry's file for reading; the caller owns the stream. Raises EDuovexError when the
  // file can't be opened (a system entry such as a FIFO is never opened).
  virtual std::unique_ptr<std::istream> OpenReadStream(TEntry& entry) = 0;
  // CRC of the entry's contents; FailedCrc (0xFFFFFFFF) and the reason when the file could not
  // be opened or read. Tells nobody: the caller says what it could not read.
  virtual TCrcResult FileCrc(TEntry& entry) = 0;

  TFolder* Owner;
};

}  // namespace duovex
