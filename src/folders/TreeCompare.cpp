// The comparison tree. Rows are built one folder level at a time from the pairs of the two
// folders' children. The display list holds the rows that pass the filter in tree order, and
// every row's DisplayIndex is its position there (-1 when not shown). Single expansions and
// collapses splice the list in place; the walks (expand all, refresh) mark the rows they decide
// to show and rebuild the affected stretch of the list once at the end, so a walk over many
// folders costs one pass over the list instead of one per folder.
#include "folders/TreeCompare.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "folders/EntryComparison.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "folders/FolderInside.h"
#include "platform/CancelRequested.h"
#include "platform/FolderListing.h"
#include "platform/Platform.h"
#include "platform/ScopeGuard.h"

namespace duovex {

namespace {

// DisplayIndex of a row a walk has decided to show, until the list is rebuilt.
constexpr int32_t PendingShow = -2;

TFolder* AsFolder(TEntry* entry) {
  return entry && entry->IsFolder() ? static_cast<TFolder*>(entry) : nullptr;
}

bool IsLinkRow(const TEntryCompare& row) {
  return (row.Left && row.Left->Link) || (row.Right && row.Right->Link);
}

// Needs an entry on at least one side. The left one wins, so a pair is sorted by its left time and
// size even when the right ones differ.
const TEntry& KeyEntry(const TEntryCompare& row) {
  return row.Left ? *row.Left : *row.Right;
}

// Row order of the sort orders 1-3: folders first, then the key, then the name.
bool RowBefore(const std::unique_ptr<TEntryCompare>& a, const std::unique_ptr<TEntryCompare>& b) {
  if (a->IsFolderRow() != b->IsFolderRow()) return a->IsFolderRow();
  const TEntry& x = KeyEntry(*a);
  const TEntry& y = KeyEntry(*b);
  // A negative c puts a first. Dates and sizes run downwards: sizes 900 and 100 give -1, so 900
  // leads. Rows with equal keys fall through to the name.
  int c = 0;
  if (SortOrder == soType)
    c = CompareTextIgnoringCase(ExtensionOf(x.Name), ExtensionOf(y.Name));
  else if (SortOrder == soDate)
    c = -CompareFileTimes(x.Time, y.Time);
  else if (SortOrder == soSize)
    c = x.Size > y.Size ? -1 : (x.Size < y.Size ? 1 : 0);
  if (c == 0) c = CompareNames(x.Name, y.Name);
  return c < 0;
}

// The window hook and the progress window are optional; without them these helpers do nothing and
// the walks still run.
void EnableMainWindow(bool on) {
  if (Platform().EnableMainWindow) Platform().EnableMainWindow(on);
}

void SetProgressCaption(const std::string& caption) {
  if (Platform().Progress) Platform().Progress->SetCaption(caption);
}

void HideProgress() {
  if (Platform().Progress) Platform().Progress->Hide();
}

}  // namespace

// The folders a walk will build next, listed on the listing's helper thread while the walk builds
// the rows of those before: a tree of small folders then uses a second core without a hand-over
// per folder. Each side's folders are listed in the walk's order, each once, by the helper or by
// the walk when it gets there first; a folder listed queues its own subfolders (links left out),
// which are new and have no rows yet.
class TFoldersAhead {
 public:
  TFoldersAhead() = default;
  TFoldersAhead(const TFoldersAhead&) = delete;
  TFoldersAhead& operator=(const TFoldersAhead&) = delete;
  ~TFoldersAhead() { Drain(); }

  // Queues the folders of row's child folder rows that the walk will build (not expanded yet,
  // no link on either side).
  void Queue(const TFolderCompare& row) {
    std::vector<TFolder*> folders;
    for (const auto& child : row.Children) {
      if (!child->IsFolderRow() || IsLinkRow(*child)) continue;
      if (static_cast<const TFolderCompare&>(*child).Expanded) continue;
      for (TEntry* entry : {child->Left, child->Right})
        if (TFolder* folder = AsFolder(entry)) folders.push_back(folder);
    }
    QueueAll(folders);
  }
  // Loads the children of both folders (a null folder has none): the job of each is finished
  // (run here when the helper has not taken it, the one the helper is on last), else it is
  // listed here and its subfolders queued.
  void Load(TFolder* left, TFolder* right) {
    std::shared_ptr<TLoadJob> first = TakeJob(left), second = TakeJob(right);
    if (first && first->Taken()) std::swap(first, second);
    if (first) first->Finish();
    if (second) second->Finish();
  }
  // Jobs the walk did not reach are taken back, or waited for while the helper runs them; none
  // is queued after.
  void Drain() {
    std::unordered_map<TFolder*, std::shared_ptr<TLoadJob>> jobs;
    {
      const std::lock_guard<std::mutex> hold(Lock);
      Stopped = true;
      jobs.swap(Jobs);
    }
    for (auto& [folder, job] : jobs) job->Withdraw();
  }

 private:
  class TLoadJob : public TListingJob {
   public:
    TLoadJob(TFoldersAhead& owner, TFolder& folder) : Owner(owner), Folder(folder) {}

   private:
    void Work() override {
      LoadChildren(Folder, false);
      std::vector<TFolder*> folders;
      for (const auto& child : Folder.Children)
        if (child->IsFolder() && !child->Link)
          folders.push_back(static_cast<TFolder*>(child.get()));
      Owner.QueueAll(folders);
    }
    TFoldersAhead& Owner;
    TFolder& Folder;
  };

  // The folder's job, taken from those queued or made (not queued); null for a null folder.
  std::shared_ptr<TLoadJob> TakeJob(TFolder* folder) {
    if (!folder) return nullptr;
    const std::lock_guard<std::mutex> hold(Lock);
    auto it = Jobs.find(folder);
    if (it == Jobs.end()) return std::make_shared<TLoadJob>(*this, *folder);
    std::shared_ptr<TLoadJob> job = std::move(it->second);
    Jobs.erase(it);
    return job;
  }

  // The helper takes the newest job first: queued last to first, the folders are listed in
  // their order.
  void QueueAll(const std::vector<TFolder*>& folders) {
    std::vector<std::shared_ptr<TListingJob>> queued;
    {
      const std::lock_guard<std::mutex> hold(Lock);
      if (Stopped) return;
      for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        auto [at, added] = Jobs.try_emplace(*it);
        if (!added) continue;
        at->second = std::make_shared<TLoadJob>(*this, **it);
        queued.push_back(at->second);
      }
    }
    ListAhead(std::move(queued));
  }

  std::mutex Lock;
  std::unordered_map<TFolder*, std::shared_ptr<TLoadJob>> Jobs;
  bool Stopped = false;
};

TTreeCompare::TTreeCompare()
    : LeftFolder(std::make_unique<TFolder>(nullptr, "")),
      RightFolder(std::make_unique<TFolder>(nullptr, "")) {
  Root = std::make_unique<TFolderCompare>(nullptr, LeftFolder.get(), RightFolder.get(), 0);
  FileMasks.Add("*.*");
}

// The rows hold plain pointers into the two folders, so they are destroyed first.
TTreeCompare::~TTreeCompare() {
  Root.reset();
  LeftFolder.reset();
  RightFolder.reset();
}

void TTreeCompare::SetBaseFolders(const std::string& left, const std::string& right) {
  if (List) RemoveShownDescendants(*Root);
  FreeChildRows(*Root, false);
  Root->Expanded = false;
  Root->DisplayIndex = -1;
  Root->Inside = isUnknown;
  LeftFolder->Name = left;
  RightFolder->Name = right;
}

const std::string& TTreeCompare::LeftBaseFolder() const {
  return LeftFolder->Name;
}
const std::string& TTreeCompare::RightBaseFolder() const {
  return RightFolder->Name;
}
TFolder& TTreeCompare::LeftBase() const {
  return *LeftFolder;
}
TFolder& TTreeCompare::RightBase() const {
  return *RightFolder;
}

// Destroys the rows below row, or with filesOnly just its own file rows, and drops them from
// KeptSelected and KeptFocus so that no dead pointer is used when the list is rebuilt. The list
// itself is not touched: the caller takes shown rows out beforehand or replaces that stretch
// afterwards.
void TTreeCompare::FreeChildRows(TFolderCompare& row, bool filesOnly) {
  std::erase_if(row.Children, [this, filesOnly](const std::unique_ptr<TEntryCompare>& child) {
    if (filesOnly && child->IsFolderRow()) return false;
    KeptSelected.erase(child.get());
    if (KeptFocus == child.get()) KeptFocus = nullptr;
    if (child->IsFolderRow()) FreeChildRows(static_cast<TFolderCompare&>(*child), false);
    return true;
  });
}

// Finds the position just past the last listed row below row: that of the next listed sibling
// after it, or after the nearest ancestor that has one, else the end of the list. With row at 3
// and its next listed sibling at 7, positions 4 to 6 are its descendants and the answer is 7.
int TTreeCompare::SubtreeEnd(const TEntryCompare& row) const {
  for (const TEntryCompare* node = &row; node->Parent; node = node->Parent) {
    const auto& siblings = node->Parent->Children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [node](const auto& s) { return s.get() == node; });
    for (++it; it < siblings.end(); ++it)
      if ((*it)->DisplayIndex >= 0) return (*it)->DisplayIndex;
  }
  return List ? List->Count() : 0;
}

void TTreeCompare::RemoveShownDescendants(TFolderCompare& row) {
  if (!List || !row.Expanded) return;
  // An unlisted folder also has a negative index, and without this test the deletion would start
  // near the top of the list and take out rows of other folders.
  if (&row != Root.get() && row.DisplayIndex < 0) return;
  List->DeleteRange(row.DisplayIndex + 1, SubtreeEnd(row));
}

void TTreeCompare::BuildChildRows(TFolderCompare& row, TRowClassifier& classifier) {
  TBusyCursor busy;
  RemoveShownDescendants(row);
  FreeChildRows(row, false);
  TFolder* left = AsFolder(row.Left);
  TFolder* right = AsFolder(row.Right);
  if (Ahead) {
    Ahead->Load(left, right);
  } else {
    LoadChildrenOfBoth(left, right);
  }
  PairChildren(left, right, [&row](TEntry* l, TEntry* r) {
    std::unique_ptr<TEntryCompare> child;
    if ((l && l->IsFolder()) || (r && r->IsFolder()))
      child = std::make_unique<TFolderCompare>(&row, l, r, row.Depth + 1);
    else
      child = std::make_unique<TEntryCompare>(&row, l, r);
    row.Children.push_back(std::move(child));
    return false;
  });
  ClassifyChildRows(row, 0, classifier);
  SortChildRows(row);
  row.Expanded = true;
}

// Queues the children from index first on, plus those PairByBaseName reports as joined, wherever
// they stand. The rows before first were classified earlier. This has to run before SortChildRows,
// which would mix old and new rows and make first meaningless.
void TTreeCompare::ClassifyChildRows(TFolderCompare& row, size_t first,
                                     TRowClassifier& classifier) {
  std::vector<TEntryCompare*> joined;
  PairByBaseName(row.Children, &joined);
  // The new rows in pairing order, those joined by their base names last.
  std::vector<TEntryCompare*> rows;
  rows.reserve(row.Children.size() - first);
  for (size_t i = first; i < row.Children.size(); ++i)
    if (std::find(joined.begin(), joined.end(), row.Children[i].get()) == joined.end())
      rows.push_back(row.Children[i].get());
  rows.insert(rows.end(), joined.begin(), joined.end());
  classifier.Add(row, rows);
}

// The sort moves the owning pointers and not the rows, so the row pointers already queued in a
// classifier stay valid. In name order the children simply keep the order they were added in.
void TTreeCompare::SortChildRows(TFolderCompare& row) {
  if (SortOrder != soName) std::stable_sort(row.Children.begin(), row.Children.end(), RowBefore);
}

void TTreeCompare::ShowNewChildren(TFolderCompare& row) {
  if (!List || (&row != Root.get() && row.DisplayIndex < 0)) return;
  List->BeginUpdate();
  std::vector<TEntryCompare*> shown;
  for (const auto& child : row.Children) {
    child->DisplayIndex = -1;
    if (RowPassesFilter(*child)) shown.push_back(child.get());
  }
  if (!List->InsertRows(row.DisplayIndex + 1, shown)) {
    TPrompter& prompter = Prompter ? *Prompter : DefaultPrompter();
    for (size_t i = 0; i < shown.size(); ++i)
      prompter.Tell("Insertion point out of range", mkCustom);
  }
  RebuildTreeLines();
  List->EndUpdate();
}

void TTreeCompare::ExpandRow(TFolderCompare& row) {
  TRowClassifier classifier;
  BuildChildRows(row, classifier);
  classifier.WriteBack(true, false);
  UpdateInsideUpwards(row);
  ShowNewChildren(row);
}

void TTreeCompare::CollapseRow(TFolderCompare& row) {
  if (List) List->BeginUpdate();
  RemoveShownDescendants(row);
  row.Expanded = false;
  FreeChildRows(row, false);
  UpdateInsideUpwards(row);
  if (List) List->EndUpdate();
}

void TTreeCompare::ShowProgressItem(const TEntryCompare& row) {
  TProgressWindow* progress = Platform().Progress;
  if (!progress || (!row.Left && !row.Right)) return;
  progress->SetItem(RelativePath(KeyEntry(row)));
  progress->Show();
}

// Remembers the selected and focused rows from first up to, but not including, last. They are kept
// as pointers because positions change during a walk; FreeChildRows removes the ones that are
// destroyed, and RelistSubtree uses up the rest.
void TTreeCompare::KeepSelection(int first, int last) {
  KeptSelected.clear();
  KeptFocus = nullptr;
  if (!List) return;
  for (int i = first; i < last; ++i)
    if (List->Selected(i)) KeptSelected.insert(List->Row(i));
  if (List->FocusIndex >= first && List->FocusIndex < last) KeptFocus = List->Row(List->FocusIndex);
}

// Rebuilds the stretch of the list below top from the marks in DisplayIndex: -1 stays out, while
// an old position or PendingShow goes in. Kept selection and focus are put back and then cleared,
// so each walk has to call KeepSelection anew.
void TTreeCompare::RelistSubtree(TFolderCompare& top) {
  std::vector<TDisplayItem> items;
  std::vector<TFolderCompare*> stack;
  // Tree order: a row, then the shown rows below it, then its next sibling.
  auto collect = [&](auto& self, TFolderCompare& folder) -> void {
    for (const auto& child : folder.Children) {
      // Skipping a folder row here leaves out everything below it as well.
      if (child->DisplayIndex == -1) continue;
      items.push_back(TDisplayItem{child.get(), KeptSelected.contains(child.get())});
      if (child->IsFolderRow() && static_cast<TFolderCompare&>(*child).Expanded)
        self(self, static_cast<TFolderCompare&>(*child));
    }
  };
  bool listed = List && (&top == Root.get() || top.DisplayIndex >= 0);
  if (listed) {
    collect(collect, top);
    int first = top.DisplayIndex + 1;
    bool focusInside = KeptFocus != nullptr;
    // The old end is found through the rows that follow top's subtree, whose positions the walk
    // has not changed, so the marks inside the subtree do not disturb it.
    List->ReplaceRange(first, SubtreeEnd(top) > List->Count() ? List->Count() : SubtreeEnd(top),
                       std::move(items));
    // A focused row that was filtered out has no position to restore, and the focus stays as
    // ReplaceRange left it.
    if (focusInside && KeptFocus->DisplayIndex >= 0) List->FocusIndex = KeptFocus->DisplayIndex;
  } else {
    // Nothing of this subtree is in a list: clear the marks.
    auto clear = [](auto& self, TFolderCompare& folder) -> void {
      for (const auto& child : folder.Children) {
        child->DisplayIndex = -1;
        if (child->IsFolderRow()) self(self, static_cast<TFolderCompare&>(*child));
      }
    };
    clear(clear, top);
  }
  KeptSelected.clear();
  KeptFocus = nullptr;
  RebuildTreeLines();
}

bool TTreeCompare::WalkExpand(TFolderCompare& row, TRowClassifier& classifier) {
  ProcessMessages();
  if (CancelRequested) return false;
  ShowProgressItem(row);
  if (Ahead) Ahead->Queue(row);
  for (size_t i = 0; i < row.Children.size(); ++i) {
    TEntryCompare& child = *row.Children[i];
    if (!child.IsFolderRow() || IsLinkRow(child)) continue;
    auto& folder = static_cast<TFolderCompare&>(child);
    if (!folder.Expanded) {
      BuildChildRows(folder, classifier);
      if (!classifier.WriteBack(false, true)) return false;
    }
    if (!WalkExpand(folder, classifier)) return false;
  }
  return true;
}

bool TTreeCompare::ExpandBelow(TFolderCompare* start) {
  TFolderCompare& top = start ? *start : *Root;
  if (List) List->BeginUpdate();
  CancelRequested = false;
  SetProgressCaption("Expanding...");
  EnableMainWindow(false);
  // The subtree is listed again on the way out; an exception passing through (memory ran out)
  // gets as much of it as can be had, since a cleanup must not throw.
  TFoldersAhead ahead;
  bool relisted = false;
  const TScopeExit finish([&] {
    Ahead = nullptr;
    ahead.Drain();
    if (!relisted) {
      try {
        UpdateInsideBelow(top);
        RelistSubtree(top);
      } catch (...) {
      }
    }
    EnableMainWindow(true);
    HideProgress();
    if (List) List->EndUpdate();
  });
  auto relist = [&] {
    relisted = true;
    Ahead = nullptr;
    ahead.Drain();
    UpdateInsideBelow(top);
    RelistSubtree(top);
  };
  if (!top.Expanded) ExpandRow(top);
  Ahead = &ahead;
  if (List && (&top == Root.get() || top.DisplayIndex >= 0))
    KeepSelection(top.DisplayIndex + 1, SubtreeEnd(top));
  // The folders the walk builds are shown once their rows all have a status.
  TRowClassifier classifier([this](TFolderCompare& folder) {
    for (const auto& child : folder.Children)
      child->DisplayIndex = RowPassesFilter(*child) ? PendingShow : -1;
  });
  if (WalkExpand(top, classifier) && classifier.WriteBack(true, true)) {
    relist();
    return true;
  }
  // Cancelled: the folders whose rows are still waiting for a status are closed again, the
  // deepest first (a folder's batch comes after those of the folders above it).
  std::vector<TFolderCompare*> unfinished = classifier.Abandon();
  for (auto it = unfinished.rbegin(); it != unfinished.rend(); ++it) {
    FreeChildRows(**it, false);
    (*it)->Expanded = false;
  }
  relist();
  return false;
}

void TTreeCompare::CollapseAll() {
  if (List) List->BeginUpdate();
  EnableMainWindow(false);
  // CollapseRow frees the rows below a child but not the child, so Root's own list of children
  // does not change under this loop.
  for (const auto& child : Root->Children)
    if (child->IsFolderRow() && static_cast<TFolderCompare&>(*child).Expanded)
      CollapseRow(static_cast<TFolderCompare&>(*child));
  EnableMainWindow(true);
  if (List) List->EndUpdate();
}

// Reads nothing from disk: it sets the flags by which RefreshRow picks the folders to load again.
// A closed folder ends the descent, so it and the folders below it are not marked.
void TTreeCompare::MarkExpandedForRescan() {
  auto mark = [](auto& self, TFolderCompare& row) -> void {
    if (!row.Expanded) return;
    if (TFolder* f = AsFolder(row.Left)) f->RescanNeeded = true;
    if (TFolder* f = AsFolder(row.Right)) f->RescanNeeded = true;
    for (const auto& child : row.Children)
      if (child->IsFolderRow()) self(self, static_cast<TFolderCompare&>(*child));
  };
  mark(mark, *Root);
}

// Works from the deepest open folders upwards. Files are paired again just where a side was
// reloaded, while the existing folder rows stay with their expansion. The filter is applied to the
// file rows even without a reload, so a refresh also brings a changed filter into effect.
bool TTreeCompare::RefreshRow(TFolderCompare& row) {
  ProcessMessages();
  if (CancelRequested) return false;
  for (const auto& child : row.Children)
    if (child->IsFolderRow() && static_cast<TFolderCompare&>(*child).Expanded &&
        !RefreshRow(static_cast<TFolderCompare&>(*child)))
      return false;
  bool reloaded = false;
  for (TEntry* entry : {row.Left, row.Right}) {
    TFolder* folder = AsFolder(entry);
    if (!folder || !folder->RescanNeeded) continue;
    LoadChildren(*folder, true);
    // Cleared folder by folder, so after a cancel the ones not reached are still marked for the
    // next refresh.
    folder->RescanNeeded = false;
    reloaded = true;
  }
  if (reloaded) {
    ShowProgressItem(row);
    FreeChildRows(row, true);
    // Just folder rows are left at this point, so first is where the new file rows begin: index 3
    // after three folders.
    const size_t first = row.Children.size();
    PairChildren(AsFolder(row.Left), AsFolder(row.Right), [&row](TEntry* l, TEntry* r) {
      if ((l && l->IsFolder()) || (r && r->IsFolder())) return false;
      row.Children.push_back(std::make_unique<TEntryCompare>(&row, l, r));
      return false;
    });
    TRowClassifier classifier;
    ClassifyChildRows(row, first, classifier);
    classifier.WriteBack(true, false);
    SortChildRows(row);
  }
  for (const auto& child : row.Children)
    if (!child->IsFolderRow()) child->DisplayIndex = RowPassesFilter(*child) ? PendingShow : -1;
  return true;
}

bool TTreeCompare::Refresh() {
  if (List) List->BeginUpdate();
  CancelRequested = false;
  SetProgressCaption("Refreshing...");
  EnableMainWindow(false);
  KeepSelection(0, List ? List->Count() : 0);
  const TScopeExit finish([&] {
    UpdateInsideBelow(*Root);
    RelistSubtree(*Root);
    EnableMainWindow(true);
    HideProgress();
    if (List) List->EndUpdate();
  });
  return !Root->Expanded || RefreshRow(*Root);
}

void TTreeCompare::ReevaluateRow(TEntryCompare& row) {
  if (row.Left) row.Left->RefreshEntry();
  if (row.Right) row.Right->RefreshEntry();
  ReclassifyRow(row);
}

void TTreeCompare::ReclassifyRow(TEntryCompare& row) {
  ClassifyRow(row);
  UpdateInsideUpwards(row);
  if (!List) return;
  if (row.DisplayIndex >= 0 && !RowPassesFilter(row)) List->Delete(row.DisplayIndex);
  List->RepaintRow(row.DisplayIndex);
}

void TTreeCompare::RemoveRow(TEntryCompare& row) {
  TFolderCompare* parent = row.Parent;
  if (!parent) return;
  if (List) List->BeginUpdate();
  if (row.IsFolderRow()) RemoveShownDescendants(static_cast<TFolderCompare&>(row));
  if (List && row.DisplayIndex >= 0) List->Delete(row.DisplayIndex);
  std::erase_if(parent->Children, [&row](const auto& child) { return child.get() == &row; });
  UpdateInsideUpwards(*parent);
  if (List) List->EndUpdate();
}

void TTreeCompare::UpdateFolderStates() {
  UpdateInsideBelow(*Root);
}

bool TTreeCompare::OlderThanCutoff(const TEntry& entry) const {
  return !CutoffDisabled && CompareFileTimes(entry.Time, Cutoff) <= 0;
}

bool TTreeCompare::RowPassesFilter(const TEntryCompare& row) const {
  if (row.IsFolderRow()) return true;
  if (row.Status == psLeftOnly || row.Status == psRightOnly) {
    if (!ShowOrphans) return false;
  } else {
    if (!ShowPairs) return false;
    if (row.Status == psMatch) {
      if (!ShowMatches) return false;
    } else if (OnlyLeftOlder) {
      if (!row.Left || !row.Right || ComparePairTimes(*row.Left, *row.Right) >= 0) return false;
    } else if (OnlyLeftNewer) {
      if (!row.Left || !row.Right || ComparePairTimes(*row.Left, *row.Right) <= 0) return false;
    } else if (!ShowMismatches) {
      return false;
    }
  }
  if (CutoffDisabled) return true;
  bool leftOld = !row.Left || OlderThanCutoff(*row.Left);
  bool rightOld = !row.Right || OlderThanCutoff(*row.Right);
  return !(leftOld && rightOld);
}

// The mode's number picks the table row, so the order of TShowFilter and of the table must agree
// and the value must lie from 0 to 7. Mode 6, for example, shows mismatched pairs whose left file
// is older. Just the flags change here; rows already listed stay until they are filtered again.
void TTreeCompare::SetShowFilter(TShowFilter mode) {
  //                         matches mismatches pairs orphans older newer
  static const bool table[8][6] = {
      {1, 1, 1, 1, 0, 0}, {0, 1, 1, 1, 0, 0}, {1, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 0},
      {0, 1, 1, 0, 0, 0}, {1, 1, 0, 1, 0, 0}, {0, 1, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 1},
  };
  const bool* flags = table[static_cast<int>(mode)];
  ShowMatches = flags[0];
  ShowMismatches = flags[1];
  ShowPairs = flags[2];
  ShowOrphans = flags[3];
  OnlyLeftOlder = flags[4];
  OnlyLeftNewer = flags[5];
}

namespace {

constexpr int MaxLevels = 32;

// Active[side][d] tells whether a line at depth d runs on past the current row. Depths count from
// 1, which is why there is one element more than MaxLevels.
struct TLineState {
  bool Active[2][MaxLevels + 1] = {};
};

void BuildLines(TFolderCompare& folder, TLineState& state) {
  std::vector<TEntryCompare*> shown;
  for (const auto& child : folder.Children)
    if (child->DisplayIndex >= 0) shown.push_back(child.get());
  int last[2] = {-1, -1};
  for (int k = 0; k < static_cast<int>(shown.size()); ++k) {
    if (shown[static_cast<size_t>(k)]->Left) last[0] = k;
    if (shown[static_cast<size_t>(k)]->Right) last[1] = k;
  }
  for (int k = 0; k < static_cast<int>(shown.size()); ++k) {
    TEntryCompare& child = *shown[static_cast<size_t>(k)];
    int d = RowDepth(child);
    // A cell per level down to the row's own (most rows' lines then need no block of their own).
    const size_t cells = static_cast<size_t>(std::min(d, MaxLevels));
    child.LeftLines.assign(cells, ' ');
    child.RightLines.assign(cells, ' ');
    if (d >= 1 && d <= MaxLevels) {
      for (int side = 0; side < 2; ++side) {
        std::string& lines = side == 0 ? child.LeftLines : child.RightLines;
        bool* active = state.Active[side];
        bool has = (side == 0 ? child.Left : child.Right) != nullptr;
        for (int p = 1; p < d; ++p) lines[static_cast<size_t>(p - 1)] = active[p] ? '|' : ' ';
        if (k <= last[side]) active[d] = true;
        if (active[d])
          lines[static_cast<size_t>(d - 1)] = has ? (k == last[side] ? '\\' : '>') : '|';
        if (k >= last[side]) active[d] = false;
      }
    }
    if (child.IsFolderRow() && static_cast<TFolderCompare&>(child).Expanded)
      BuildLines(static_cast<TFolderCompare&>(child), state);
  }
}

}  // namespace

// Starts from the root because one inserted row can stop a sibling from being the last on its
// side, which changes the lines of everything below that sibling. The list positions must be final
// by now, as PendingShow counts as not shown.
void TTreeCompare::RebuildTreeLines() {
  TLineState state;
  BuildLines(*Root, state);
}

}  // namespace duovex
