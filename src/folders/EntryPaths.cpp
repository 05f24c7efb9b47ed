#include "folders/EntryPaths.h"

#include <vector>

#include "folders/Entry.h"
#include "folders/TreeCompare.h"
#include "platform/Paths.h"

namespace duovex {

namespace {

const TEntry& BaseOf(const TEntry& entry) {
  const TEntry* e = &entry;
  while (e->Parent) e = e->Parent;
  return *e;
}

// The names from below the base folder down to the entry, joined onto start; built in one
// string of the final length, so that a deep entry costs the length of its path.
std::string JoinBelowBase(std::string start, const TEntry& entry) {
  std::vector<const TEntry*> chain;
  size_t length = start.size();
  for (const TEntry* e = &entry; e->Parent; e = e->Parent) {
    chain.push_back(e);
    length += e->Name.size() + 1;
  }
  start.reserve(length);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!start.empty() && start.back() != '/') start += '/';
    start += (*it)->Name;
  }
  return start;
}

}  // namespace

std::string FullPath(const TEntry& entry) {
  return JoinBelowBase(BaseOf(entry).Name, entry);
}

std::string CounterpartPath(const TEntry& entry) {
  const std::string& other = EntrySide(entry) == sdLeft ? ComparisonTree.RightBaseFolder()
                                                        : ComparisonTree.LeftBaseFolder();
  return JoinBelowBase(other, entry);
}

std::string RelativePath(const TEntry& entry) {
  return JoinBelowBase("", entry);
}

TSide EntrySide(const TEntry& entry) {
  return &BaseOf(entry) == &ComparisonTree.LeftBase() ? sdLeft : sdRight;
}

}  // namespace duovex
