/*
 * Carries out the folder operations on paths of the local disk. RefreshEntry and OpenReadStream
 * throw EDuovexError on failure, while the others that can fail answer with their return value or
 * leave the entry as it was.
 */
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
  bool WriteAttributes(TEntry& entry) override;
  bool AdjustTimestamp(TEntry& entry, int hours) override;
  void RefreshEntry(TEntry& entry) override;
  bool FileExists(const std::string& path) override;
  bool MakeBackup(const std::string& path) override;
  // False without a message when target is not a TDirectory or a cancel is pending.
  bool CopyEntry(TEntry& source, TFolderMechanism& target) override;
  bool DeleteEntry(TEntry& entry) override;
  bool RenameEntry(TEntry& entry, const std::string& newName) override;
  bool RemoveFolder() override;
  std::unique_ptr<std::istream> OpenReadStream(TEntry& entry) override;
  uint32_t FileCrc(TEntry& entry) override;
};

}  // namespace duovex
