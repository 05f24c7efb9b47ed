#pragma once
// Copies that replace files, held complete but unnamed until their data is on the disk, then
// given their names together. A replacing copy must reach the disk before its name moves, so
// that a crash leaves the old contents or the new; flushing many files in one pass commits the
// file system's journal once for all of them instead of once for each.
#include <memory>
#include <string>
#include <vector>

#include "platform/FolderWalk.h"
#include "platform/TempFile.h"

namespace duovex {

class TStagedCopies {
 public:
  // What became of one staged copy: Error 0 when it took its name, else errno (the target is
  // then as it was).
  struct TPlaced {
    std::string Path;
    int Error = 0;
  };

  // Takes file (created in the folder open as folder, its contents and attributes complete),
  // to be named path's last name; its data starts on its way to the disk now.
  void Add(TUniqueFd folder, std::unique_ptr<TNewFileAt> file, std::string path);
  // Whether it holds as many as it should before they are placed (each holds two descriptors).
  bool Full() const { return Items.size() >= Capacity; }
  size_t Count() const { return Items.size(); }
  // Flushes every staged file to the disk, then gives each its name, in the order they came;
  // answers one result for each and holds none after.
  std::vector<TPlaced> PlaceAll();

 private:
  static constexpr size_t Capacity = 64;
  struct TItem {
    TUniqueFd Folder;
    std::unique_ptr<TNewFileAt> File;
    std::string Path;
  };
  std::vector<TItem> Items;
};

}  // namespace duovex
