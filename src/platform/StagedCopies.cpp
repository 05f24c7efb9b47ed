#include "platform/StagedCopies.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace duovex {

void TStagedCopies::Add(TUniqueFd folder, std::unique_ptr<TNewFileAt> file, std::string path) {
  // Writeback started here runs while the next files are copied; the flush then mostly waits for
  // what is already under way.
  (void)::sync_file_range(file->Fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
  Items.push_back({std::move(folder), std::move(file), std::move(path)});
}

std::vector<TStagedCopies::TPlaced> TStagedCopies::PlaceAll() {
  std::vector<TItem> items = std::move(Items);
  Items.clear();
  std::vector<TPlaced> placed(items.size());
  // The first flush commits the journal holding every file's blocks; the others find their
  // metadata committed already and wait only for their own data.
  for (size_t i = 0; i < items.size(); ++i) {
    placed[i].Path = std::move(items[i].Path);
    if (::fsync(items[i].File->Fd()) != 0) placed[i].Error = errno;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (placed[i].Error == 0) placed[i].Error = items[i].File->Place();
    items[i].File->Drop();  // nothing when placed; a failed one leaves the target as it was
  }
  return placed;
}

}  // namespace duovex
