#pragma once
// The entries of one side of the folder comparison: a file is a TEntry, a folder a TFolder that
// owns its children and the mechanism that lists it. The two base folders are the roots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "folders/FolderMechanism.h"
#include "platform/FileAttributes.h"
#include "platform/FolderListing.h"  // TKeptFolder

namespace duovex {

class TEntry {
 public:
  TEntry(TFolder* parent, std::string name) : Parent(parent), Name(std::move(name)) {}
  virtual ~TEntry() = default;
  TEntry(const TEntry&) = delete;
  TEntry& operator=(const TEntry&) = delete;

  virtual bool IsFolder() const { return false; }

  // Shortcuts to the mechanism of the parent folder (no-ops for a base folder).
  void RefreshEntry();
  void ReadAttributes();
  bool AdjustTimestamp(int hours);
  TError RenameEntry(const std::string& newName);  // a base folder's fails without a message

  TFolder* Parent;
  std::string Name;  // own name; a base folder's is its full path as the session gives it
  int64_t Size = 0;
  int32_t Time = 0;           // DOS packed date and time, shifted by the side's time-zone offset
  uint32_t TimeFraction = 0;  // nanoseconds past Time's 2-second step, for exact comparisons
  uint32_t Attributes = 0;    // TAttribute bits
  uint32_t Crc = 0;           // 0: not computed yet
  // The modification time's seconds as the last listing or refresh of the entry read them
  // (unshifted; TimeFraction holds their nanoseconds), NoListedTime for an entry made otherwise.
  int64_t ListedSeconds = NoListedTime;
  static constexpr int64_t NoListedTime = INT64_MIN;
  bool Link = false;  // reached through a symbolic link: walks that recurse on their own skip it
};

class TFolder : public TEntry {
 public:
  // Creates the folder with an empty child list and its TDirectory mechanism.
  TFolder(TFolder* parent, std::string name);
  ~TFolder() override;

  bool IsFolder() const override { return true; }

  // Takes an entry made outside a listing (the target of a copy) into the children at its sorted
  // place, so that walks of the listed tree (snapshot, report) see it without a new listing. A
  // child of the same kind and name already there is kept and answered instead.
  TEntry* AddChild(std::unique_ptr<TEntry> entry);
  // Removes the child and frees it; false when it is not held here.
  bool RemoveChild(const TEntry* entry);

  std::vector<std::unique_ptr<TEntry>> Children;  // sorted by CompareEntries
  bool Loaded = false;
  bool RescanNeeded = false;
  int ListError = 0;  // errno of the last listing, which read nothing; 0 when the folder was read
  // The folder as its last listing opened it, until the contents tests of its files take it.
  TKeptFolder Kept;
  std::unique_ptr<TFolderMechanism> Mechanism;

 private:
};

// (Re)lists the folder under the comparison tree's file masks and sorts the children. With
// keepFolders, subfolders (and all below them) stay as they are and only files are listed again.
void LoadChildren(TFolder& folder, bool keepFolders);
// LoadChildren(folder, false) of both folders (either may be null), the right one on the listing's
// helper thread while this one lists the left: the two share nothing while they are listed.
void LoadChildrenOfBoth(TFolder* left, TFolder* right);
// The folder's own entry receiver: merges the entry into the children (exclude: removes its twin).
void ReceiveEntry(TFolder& folder, std::unique_ptr<TEntry> entry, bool exclude, bool& stop);
// Order of children: folders first, then names with A-Z folded, ties broken by the bytes.
int CompareEntries(const TEntry& a, const TEntry& b);
// Walks the children of the two folders (either may be null) in order, calling pair once per
// name with the left and right entry (either may be null). A name pairs with its exact twin on
// the other side, else with a name differing only in letter case. pair answers true to stop.
using TPairCallback = std::function<bool(TEntry* left, TEntry* right)>;
void PairChildren(TFolder* left, TFolder* right, const TPairCallback& pair);

}  // namespace duovex
