#include "folders/Entry.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "folders/Directory.h"
#include "folders/FolderMasks.h"
#include "folders/TreeCompare.h"
#include "platform/FolderListing.h"

namespace duovex {

void TEntry::RefreshEntry() {
  // The contents may have changed with the size and time (a copy over it, an edit): the CRC is
  // worked out again when next asked for.
  Crc = 0;
  if (Parent) Parent->Mechanism->RefreshEntry(*this);
}

void TEntry::ReadAttributes() {
  if (Parent) Parent->Mechanism->ReadAttributes(*this);
}

bool TEntry::AdjustTimestamp(int hours) {
  return Parent && Parent->Mechanism->AdjustTimestamp(*this, hours);
}

TError TEntry::RenameEntry(const std::string& newName) {
  if (!Parent) return Failure("Could not rename", Name, 0, mkError, "");
  return Parent->Mechanism->RenameEntry(*this, newName);
}

TFolder::TFolder(TFolder* parent, std::string name)
    : TEntry(parent, std::move(name)), Mechanism(std::make_unique<TDirectory>(this)) {
  Attributes = atFolder;
}

TFolder::~TFolder() {
  Children.clear();
  Mechanism.reset();
}

TEntry* TFolder::AddChild(std::unique_ptr<TEntry> entry) {
  auto place =
      std::lower_bound(Children.begin(), Children.end(), entry,
                       [](const std::unique_ptr<TEntry>& a, const std::unique_ptr<TEntry>& b) {
                         return CompareEntries(*a, *b) < 0;
                       });
  if (place != Children.end() && CompareEntries(**place, *entry) == 0) return place->get();
  entry->Parent = this;
  return Children.insert(place, std::move(entry))->get();
}

bool TFolder::RemoveChild(const TEntry* entry) {
  auto it = std::find_if(Children.begin(), Children.end(),
                         [entry](const std::unique_ptr<TEntry>& e) { return e.get() == entry; });
  if (it == Children.end()) return false;
  Children.erase(it);
  return true;
}

namespace {

std::string KeyOf(const TEntry& entry) {
  return (entry.IsFolder() ? "D" : "F") + entry.Name;
}

void DropFiles(std::vector<std::unique_ptr<TEntry>>& entries) {
  std::erase_if(entries, [](const std::unique_ptr<TEntry>& e) { return !e->IsFolder(); });
}

bool SingleIncludingPass(const TStringList& masks) {
  int including = 0;
  for (const std::string& mask : masks.Lines) {
    if (mask.empty() || IsFolderMask(mask)) continue;  // folders are filtered in their own pass
    if (mask[0] == '-') return false;
    ++including;
  }
  return including <= 1;
}

// The first eight bytes of a name with A-Z folded, as a number that orders as they do (a shorter
// name padded with zero bytes, which no name holds).
uint64_t FoldedPrefix(const std::string& name) {
  uint64_t key = 0;
  const size_t n = name.size() < 8 ? name.size() : 8;
  for (size_t i = 0; i < n; ++i)
    key |= uint64_t{static_cast<unsigned char>(AsciiLowerChar(name[i]))} << (56 - 8 * i);
  return key;
}

// Sorts by CompareEntries, which orders no two children alike: the kind and the folded prefix
// decide most comparisons without reading the names.
void SortChildren(TFolder& folder) {
  struct TSortKey {
    uint64_t Prefix;
    TEntry* Entry;
    bool Folder;
  };
  auto& children = folder.Children;
  std::vector<TSortKey> keys;
  keys.reserve(children.size());
  for (auto& child : children) {
    const bool isFolder = child->IsFolder();
    const uint64_t prefix = FoldedPrefix(child->Name);
    keys.push_back({prefix, child.release(), isFolder});
  }
  std::sort(keys.begin(), keys.end(), [](const TSortKey& a, const TSortKey& b) {
    if (a.Folder != b.Folder) return a.Folder;
    if (a.Prefix != b.Prefix) return a.Prefix < b.Prefix;
    return CompareNames(a.Entry->Name, b.Entry->Name) < 0;
  });
  for (size_t i = 0; i < keys.size(); ++i) children[i].reset(keys[i].Entry);
  folder.Loaded = true;
}

}  // namespace

void LoadChildren(TFolder& folder, bool keepFolders) {
  if (keepFolders)
    DropFiles(folder.Children);
  else
    folder.Children.clear();
  // With one including mask and no excluding one, no entry can arrive twice (the folder and file
  // passes deliver different kinds, a kept folder never meets a listed file): no merge is needed.
  if (SingleIncludingPass(ComparisonTree.FileMasks)) {
    TEntryReceiver append = [](TFolder& owner, std::unique_ptr<TEntry> entry, bool, bool&) {
      entry->Parent = &owner;
      owner.Children.push_back(std::move(entry));
    };
    folder.Mechanism->ReadFolder(keepFolders, &ComparisonTree.FileMasks, append);
    SortChildren(folder);
    return;
  }
  // Names already held, so that a merge finds its twin without searching the whole list.
  std::unordered_set<std::string> held;
  for (const auto& child : folder.Children) held.insert(KeyOf(*child));
  // ReceiveEntry's merge, with the names held in a set so that a large folder lists in linear time.
  TEntryReceiver receiver = [&held](TFolder& owner, std::unique_ptr<TEntry> entry, bool exclude,
                                    bool& stop) {
    std::string key = KeyOf(*entry);
    bool present = held.contains(key);
    if (exclude) {
      if (!present) return;
      held.erase(key);
      ReceiveEntry(owner, std::move(entry), true, stop);
    } else if (!present) {
      held.insert(std::move(key));
      entry->Parent = &owner;
      owner.Children.push_back(std::move(entry));
    }
  };
  folder.Mechanism->ReadFolder(keepFolders, &ComparisonTree.FileMasks, receiver);
  SortChildren(folder);
}

void LoadChildrenOfBoth(TFolder* left, TFolder* right) {
  if (left && right) {
    RunBeside([right] { LoadChildren(*right, false); }, [left] { LoadChildren(*left, false); });
    return;
  }
  if (left) LoadChildren(*left, false);
  if (right) LoadChildren(*right, false);
}

void ReceiveEntry(TFolder& folder, std::unique_ptr<TEntry> entry, bool exclude, bool&) {
  auto& children = folder.Children;
  auto twin = std::find_if(children.begin(), children.end(), [&entry](const auto& child) {
    return CompareEntries(*child, *entry) == 0;
  });
  if (!exclude) {
    if (twin == children.end()) {
      entry->Parent = &folder;
      children.push_back(std::move(entry));
    }
  } else if (twin != children.end()) {
    children.erase(twin);
  }
}

int CompareEntries(const TEntry& a, const TEntry& b) {
  if (a.IsFolder() != b.IsFolder()) return a.IsFolder() ? -1 : 1;
  return CompareNames(a.Name, b.Name);
}

namespace {

using TChildren = std::vector<std::unique_ptr<TEntry>>;

int CompareKind(const TEntry& a, const TEntry& b) {
  if (a.IsFolder() != b.IsFolder()) return a.IsFolder() ? -1 : 1;
  return CompareTextIgnoringCase(a.Name, b.Name);
}

// End of the run of entries from i that compare equal ignoring case (names of one length only:
// folding A-Z keeps the length, so most neighbours are told apart without a comparison).
size_t RunEnd(const TChildren& list, size_t i) {
  size_t j = i + 1;
  while (j < list.size() && list[j]->Name.size() == list[i]->Name.size() &&
         CompareKind(*list[i], *list[j]) == 0)
    ++j;
  return j;
}

// Pairs two runs of names equal ignoring case: exact twins first, then the rest in order.
bool PairRuns(const TChildren& left, size_t l0, size_t l1, const TChildren& right, size_t r0,
              size_t r1, const TPairCallback& pair) {
  std::vector<std::pair<TEntry*, TEntry*>> pairs;
  std::vector<bool> rightUsed(r1 - r0, false);
  std::vector<TEntry*> leftRest;
  for (size_t i = l0; i < l1; ++i) {
    size_t j = r0;
    while (j < r1 && (rightUsed[j - r0] || right[j]->Name != left[i]->Name)) ++j;
    if (j < r1) {
      rightUsed[j - r0] = true;
      pairs.emplace_back(left[i].get(), right[j].get());
    } else {
      leftRest.push_back(left[i].get());
    }
  }
  size_t k = 0;
  for (size_t j = r0; j < r1; ++j) {
    if (rightUsed[j - r0]) continue;
    pairs.emplace_back(k < leftRest.size() ? leftRest[k++] : nullptr, right[j].get());
  }
  for (; k < leftRest.size(); ++k) pairs.emplace_back(leftRest[k], nullptr);
  std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
    const TEntry& x = a.first ? *a.first : *a.second;
    const TEntry& y = b.first ? *b.first : *b.second;
    return CompareNames(x.Name, y.Name) < 0;
  });
  for (const auto& p : pairs)
    if (pair(p.first, p.second)) return true;
  return false;
}

}  // namespace

void PairChildren(TFolder* left, TFolder* right, const TPairCallback& pair) {
  static const TChildren none;
  const TChildren& l = left ? left->Children : none;
  const TChildren& r = right ? right->Children : none;
  size_t i = 0, j = 0;
  while (i < l.size() && j < r.size()) {
    int c = CompareKind(*l[i], *r[j]);
    if (c < 0) {
      if (pair(l[i++].get(), nullptr)) return;
    } else if (c > 0) {
      if (pair(nullptr, r[j++].get())) return;
    } else {
      size_t li = RunEnd(l, i), rj = RunEnd(r, j);
      if (li - i == 1 && rj - j == 1) {
        if (pair(l[i].get(), r[j].get())) return;
      } else if (PairRuns(l, i, li, r, j, rj, pair)) {
        return;
      }
      i = li;
      j = rj;
    }
  }
  for (; i < l.size(); ++i)
    if (pair(l[i].get(), nullptr)) return;
  for (; j < r.size(); ++j)
    if (pair(nullptr, r[j].get())) return;
}

}  // namespace duovex
