#pragma once
// The folder mechanism of folders on the local file system.
#include <string>

#include "folders/FolderMechanism.h"
#include "platform/ExpandingCopy.h"

namespace duovex {

class TDirectory : public TFolderMechanism {
 public:
  using TFolderMechanism::TFolderMechanism;

  bool ReadFolder(bool filesOnly, const TStringList* masks,
                  const TEntryReceiver& receiver) override;
  void ReadAttributes(TEntry& entry) override;
  TError WriteAttributes(TEntry& entry) override;
  bool AdjustTimestamp(TEntry& entry, int hours) override;
  void RefreshEntry(TEntry& entry) override;
  bool FileExists(const std::string& path) override;
  TError MakeBackup(const std::string& path) override;
  TError CopyEntry(TEntry& source, TFolderMechanism& target, TCopyMemo* memo) override;
  TError DeleteEntry(TEntry& entry) override;
  TError RenameEntry(TEntry& entry, const std::string& newName) override;
  TError RemoveFolder() override;
  std::unique_ptr<std::istream> OpenReadStream(TEntry& entry) override;
  TCrcResult FileCrc(TEntry& entry) override;
};

// What a copy that was not made because its source changed after the listing answers.
inline constexpr const char* ChangedSinceListed = "Changed since it was listed";

// Opens the folder entry (a base folder by its path), or with counterpart the same place on the
// other side, walked down from the base folder without following a link below it. Answers the
// descriptor or -errno (ELOOP or ENOTDIR where a folder on the way is a link).
int OpenFolderOf(const TEntry& folder, bool counterpart);
// The seconds a copy of source moves its modification time by: the difference of the two sides'
// time-zone offsets, so that the copy shows its source's time on its own side.
int64_t CopyShiftSeconds(const TEntry& source);
// The failure of a copy of from to to, as CopyEntry answers it; a cancel has no text.
TError CopyFailure(const TCopyResult& result, const std::string& from, const std::string& to);

}  // namespace duovex
