#pragma once
// The folder mechanism of folders on the local file system.
#include "folders/FolderMechanism.h"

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
  TError CopyEntry(TEntry& source, TFolderMechanism& target) override;
  TError DeleteEntry(TEntry& entry) override;
  TError RenameEntry(TEntry& entry, const std::string& newName) override;
  TError RemoveFolder() override;
  std::unique_ptr<std::istream> OpenReadStream(TEntry& entry) override;
  TCrcResult FileCrc(TEntry& entry) override;
};

}  // namespace duovex
