#include "folders/EntryComparison.h"

#include <unistd.h>

#include <chrono>
#include <new>
#include <unordered_map>

#include "content/QuickCompare.h"
#include "core/Globals.h"
#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/CancelRequested.h"
#include "platform/DosTime.h"
#include "platform/FolderListing.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/WorkPool.h"

namespace duovex {

namespace {

bool Rule(TFolderRuleBit bit) {
  return CurrentSession.FolderRules.Get(bit);
}

bool BitDiffers(const TEntry& a, const TEntry& b, uint32_t bit) {
  return ((a.Attributes ^ b.Attributes) & bit) != 0;
}

// Seconds since 1 March of year 0 of the local fields of a valid packed time; only differences
// are used, so the time zone does not matter.
int64_t LinearSeconds(uint32_t packed) {
  const TDateTimeFields f = UnpackDosTime(packed);
  // Counting from March puts the leap day last, so the month offsets are the same in every year:
  // March gives 2 / 5 = 0, April 155 / 5 = 31, May 308 / 5 = 61. January and February therefore
  // belong to the year before.
  const int64_t year = f.Month <= 2 ? f.Year - 1 : f.Year;
  const int64_t dayOfYear = (153 * ((f.Month + 9) % 12) + 2) / 5 + f.Day - 1;
  const int64_t days = year * 365 + year / 4 - year / 100 + year / 400 + dayOfYear;
  return ((days * 24 + f.Hour) * 60 + f.Minute) * 60 + f.Second;
}

}  // namespace

int ComparePairTimes(const TEntry& left, const TEntry& right) {
  const int order = CompareFileTimes(left.Time, right.Time);
  if (!Rule(fcTimeTolerance)) {
    if (order != 0) return order;
    // The same 2-second step: the nanoseconds past it decide.
    return left.TimeFraction > right.TimeFraction   ? 1
           : left.TimeFraction < right.TimeFraction ? -1
                                                    : 0;
  }
  if (order == 0) return 0;
  const auto l = static_cast<uint32_t>(left.Time), r = static_cast<uint32_t>(right.Time);
  if (!ValidDosTime(l) || !ValidDosTime(r)) return order;
  const int64_t apart = LinearSeconds(l) - LinearSeconds(r);
  return apart >= -2 && apart <= 2 ? 0 : order;
}

namespace {

// Whether the contents test decides the pair: both are files, fcContents is set and no other
// criterion finds a difference; else status is set.
bool NeedsContentsTest(const TEntry* left, const TEntry* right, uint8_t& status) {
  status = psMatch;
  if (!left || !right) {
    status = left ? psLeftOnly : psRightOnly;
    return false;
  }
  if (left->IsFolder()) return false;
  if ((Rule(fcSize) && left->Size != right->Size) ||
      (Rule(fcTimestamp) && ComparePairTimes(*left, *right) != 0) ||
      (Rule(fcArchive) && BitDiffers(*left, *right, atArchive)) ||
      (Rule(fcSystem) && BitDiffers(*left, *right, atSystem)) ||
      (Rule(fcHidden) && BitDiffers(*left, *right, atHidden)) ||
      (Rule(fcReadonly) && BitDiffers(*left, *right, atReadOnly))) {
    status = psMismatch;
    return false;
  }
  return Rule(fcContents);
}

// The path of a folder as the paths of its entries start.
std::string FolderPrefix(const TEntry* folder) {
  return folder ? AddBackslash(FullPath(*folder)) : std::string();
}

int OpenParent(const TEntry& entry) {
  return entry.Parent ? OpenFolder(FullPath(*entry.Parent)) : -1;
}

// The side with the time its listing saw, when that is known and agrees with the entry's
// nanoseconds (which hold the parity of its seconds).
TContentsSide SideOf(int folderFd, const TEntry& entry) {
  TContentsSide side{folderFd, entry.Name, entry.Size};
  constexpr uint32_t second = 1000000000;
  if (entry.ListedSeconds != TEntry::NoListedTime &&
      (entry.ListedSeconds & 1) == (entry.TimeFraction >= second ? 1 : 0)) {
    side.ListedTimeKnown = true;
    side.ListedTime.tv_sec = static_cast<time_t>(entry.ListedSeconds);
    side.ListedTime.tv_nsec = static_cast<long>(entry.TimeFraction % second);
  }
  return side;
}

bool TextBasedContents() {
  return Rule(fcTextContents);
}

// The contents test of a pair on this thread: each file opened relative to its folder, or by
// its path when a folder can't be opened. Answers the TQuickCompareResult.
int CompareEntryContents(const TEntry& left, const TEntry& right) {
  const bool text = TextBasedContents();
  const bool flexible = CurrentSession.TextRules.GetFlexibleTermination();
  const int leftFd = OpenParent(left);
  const int rightFd = leftFd < 0 ? -1 : OpenParent(right);
  if (rightFd < 0) {
    if (leftFd >= 0) close(leftFd);
    return QuickCompareFiles(FullPath(left), FullPath(right), text, flexible);
  }
  const TContentsOutcome outcome =
      CompareContentsAt(SideOf(leftFd, left), SideOf(rightFd, right), text, flexible);
  close(leftFd);
  close(rightFd);
  if (outcome.Result == qcFailed)
    ShowContentsFailure(outcome, FullPath(outcome.FailedSide == 0 ? left : right));
  return outcome.Result;
}

}  // namespace

bool EntriesDiffer(const TEntry& left, const TEntry& right, bool* contentsFailed) {
  if (contentsFailed) *contentsFailed = false;
  uint8_t status = psMatch;
  if (!NeedsContentsTest(&left, &right, status)) return status != psMatch;
  // A file compared with itself is equal without being read.
  if (FullPath(left) == FullPath(right)) return false;
  const int result = CompareEntryContents(left, right);
  if (contentsFailed) *contentsFailed = result == qcFailed;
  // A failed comparison is not qcIdentical and so counts as a difference; only contentsFailed
  // tells the two apart.
  return result != qcIdentical;
}

uint8_t ClassifyPair(const TEntry* left, const TEntry* right) {
  if (!left) return psRightOnly;
  if (!right) return psLeftOnly;
  return EntriesDiffer(*left, *right) ? psMismatch : psMatch;
}

void ClassifyRow(TEntryCompare& row) {
  // Cleared here because a one-sided row never reaches EntriesDiffer, and a flag from an earlier
  // classification would stay set.
  row.ContentsFailed = false;
  if (!row.Left || !row.Right) {
    row.Status = ClassifyPair(row.Left, row.Right);
    return;
  }
  row.Status = EntriesDiffer(*row.Left, *row.Right, &row.ContentsFailed) ? psMismatch : psMatch;
}

namespace {

// A run whose files are all at most this large may be compared by the thread waiting for it:
// the pair of the largest takes a few milliseconds, short of a window's wait between messages.
constexpr int64_t HereSizeLimit = int64_t{1} << 20;
// A folder's pairs whose files hold at most this much in all are compared as soon as their rows
// are built (the files were looked up for the listing a moment ago), on the walk's thread alone
// while they are fewer than HereShareMinimum (a hand-over would cost more than it saves).
constexpr int64_t HereBatchLimit = int64_t{4} << 20;
constexpr size_t HereShareMinimum = 32;

}  // namespace

// What the pool's threads work on: the folders open, the sides of each pair and their outcomes.
// It outlives the run should that be dropped while tests still run.
struct TContentsRun::TWork {
  // Runs when the last owner lets go, the run or a pool task, so no descriptor is closed under a
  // test that still reads through it.
  ~TWork() {
    for (const auto& [folder, fd] : Folders)
      if (fd >= 0) close(fd);
  }
  bool TextBased = false;
  bool Flexible = false;
  // Atomic because the run's owner sets it while pool threads poll it.
  std::atomic<bool> Stop{false};
  std::unordered_map<const TEntry*, int> Folders;  // descriptor by folder, -1: not opened
  std::vector<TContentsSide> First, Second;        // FolderFd -1: compared by path instead
  // Sized before the batch starts and never resized; each task writes only its own element, so no
  // lock is needed.
  std::vector<TContentsOutcome> Outcomes;
};

TContentsRun::TContentsRun(std::vector<TPair> pairs, bool here)
    : Pairs(std::move(pairs)), Work(std::make_shared<TWork>()) {
  Work->TextBased = TextBasedContents();
  Work->Flexible = CurrentSession.TextRules.GetFlexibleTermination();
  // Each folder as its listing left it open, else opened anew.
  auto folderFd = [this](const TEntry& entry) {
    auto [it, added] = Work->Folders.try_emplace(entry.Parent, -1);
    if (added && entry.Parent) {
      it->second = entry.Parent->Kept.Take();
      if (it->second < 0) it->second = OpenFolder(FullPath(*entry.Parent));
    }
    return it->second;
  };
  for (const auto& [left, right] : Pairs) {
    if (left->Size > HereSizeLimit || right->Size > HereSizeLimit) SmallFiles = false;
    int leftFd = folderFd(*left), rightFd = folderFd(*right);
    if (leftFd < 0 || rightFd < 0) leftFd = rightFd = -1;
    Work->First.push_back(SideOf(leftFd, *left));
    Work->Second.push_back(SideOf(rightFd, *right));
  }
  // A test that never ran (cancelled) has no result.
  TContentsOutcome notRun;
  notRun.Stopped = true;
  Work->Outcomes.assign(Pairs.size(), notRun);
  TWorkBatch::TItem item = [work = Work](size_t i) {
    if (work->First[i].FolderFd < 0) return;
    work->Outcomes[i] = CompareContentsAt(work->First[i], work->Second[i], work->TextBased,
                                          work->Flexible, &work->Stop);
  };
  if (!here) {
    Batch = WorkPool.Start(Pairs.size(), std::move(item));
    return;
  }
  Batch = std::make_shared<TWorkBatch>(Pairs.size(), std::move(item));
  const auto runAll = [batch = Batch.get()] {
    while (batch->RunNext()) {
    }
  };
  if (Pairs.size() < HereShareMinimum)
    runAll();
  else
    RunBeside(runAll, runAll);
}

TContentsRun::~TContentsRun() {
  Cancel();
}

bool TContentsRun::Finished() const {
  return Batch->Finished();
}

void TContentsRun::RunSmallHere() {
  if (SmallFiles)
    while (Batch->RunNext()) {
    }
}

bool TContentsRun::WaitFor(std::chrono::milliseconds timeout) {
  RunSmallHere();
  return Batch->WaitFor(timeout);
}

bool TContentsRun::Take(size_t i, int& result, bool cancellable) {
  using namespace std::chrono_literals;
  if (!Batch->ItemFinished(i)) RunSmallHere();
  while (!Batch->WaitForItem(i, 50ms)) {
    if (!cancellable) continue;
    ProcessMessages();
    if (CancelRequested) return false;
  }
  const auto& [left, right] = Pairs[i];
  if (Work->First[i].FolderFd < 0) {
    result = QuickCompareFiles(FullPath(*left), FullPath(*right), Work->TextBased, Work->Flexible);
    return true;
  }
  const TContentsOutcome& outcome = Work->Outcomes[i];
  // A test that ran out of memory on a pool thread ends the run as it would on this one.
  if (outcome.Stopped && Batch->OutOfMemory()) throw std::bad_alloc();
  if (outcome.Stopped) return false;
  if (outcome.Result == qcFailed)  // the path only for the warning
    ShowContentsFailure(outcome, FullPath(outcome.FailedSide == 0 ? *left : *right));
  result = outcome.Result;
  return true;
}

void TContentsRun::Cancel() {
  Batch->Cancel();
  Work->Stop = true;
}

namespace {
// How far the classification may lag behind the walk: batches waiting (folders open) and
// contents tests waiting.
constexpr size_t MaxPendingBatches = 64;
constexpr size_t MaxPendingTests = 8192;
// Tests gathered before they are started together.
constexpr size_t GatherTests = 64;
}  // namespace

TRowClassifier::TRowClassifier(TClassified classified) : Classified(std::move(classified)) {}

TRowClassifier::~TRowClassifier() {
  CancelPending();
}

void TRowClassifier::Add(TFolderCompare& folder, const std::vector<TEntryCompare*>& rows) {
  TPending pending{&folder, {}, nullptr, Gathered.size()};
  std::string leftPrefix, rightPrefix;
  bool prefixesKnown = false;
  const size_t first = Gathered.size();
  for (TEntryCompare* row : rows) {
    row->ContentsFailed = false;
    if (!NeedsContentsTest(row->Left, row->Right, row->Status)) continue;
    if (!prefixesKnown) {
      leftPrefix = FolderPrefix(row->Left->Parent);
      rightPrefix = FolderPrefix(row->Right->Parent);
      prefixesKnown = true;
    }
    if (leftPrefix == rightPrefix && row->Left->Name == row->Right->Name) continue;  // one file
    pending.Rows.push_back(row);
    Gathered.emplace_back(row->Left, row->Right);
  }
  if (!pending.Rows.empty() && StartNow(pending, first)) {
    PendingTests += pending.Rows.size();
    Pending.push_back(std::move(pending));
    return;
  }
  // Folders whose files need no test give back what their listing kept open.
  if (pending.Rows.empty())
    for (TEntry* side : {folder.Left, folder.Right})
      if (side && side->IsFolder()) static_cast<TFolder*>(side)->Kept.Release();
  PendingTests += pending.Rows.size();
  Pending.push_back(std::move(pending));
  ++GatheredBatches;
  if (Gathered.size() >= GatherTests) StartGathered();
}

bool TRowClassifier::StartNow(TPending& pending, size_t first) {
  int64_t bytes = 0;
  for (size_t i = first; i < Gathered.size(); ++i) {
    const auto& [left, right] = Gathered[i];
    if (left->Size > HereSizeLimit || right->Size > HereSizeLimit) return false;
    bytes += left->Size + right->Size;
  }
  if (bytes > HereBatchLimit) return false;
  std::vector<TContentsRun::TPair> pairs(Gathered.begin() + static_cast<std::ptrdiff_t>(first),
                                         Gathered.end());
  Gathered.resize(first);
  StartGathered();  // the batches before, so that they are not gathered behind this one
  pending.Run = std::make_shared<TContentsRun>(std::move(pairs), true);
  pending.First = 0;
  return true;
}

void TRowClassifier::StartGathered() {
  std::shared_ptr<TContentsRun> run;
  if (!Gathered.empty()) run = std::make_shared<TContentsRun>(std::move(Gathered));
  Gathered.clear();
  for (size_t i = Pending.size() - GatheredBatches; i < Pending.size(); ++i)
    if (!Pending[i].Rows.empty()) Pending[i].Run = run;
  GatheredBatches = 0;
}

void TRowClassifier::WriteBackOldest() {
  if (Pending.size() <= GatheredBatches) --GatheredBatches;
  TPending pending = std::move(Pending.front());
  Pending.pop_front();
  PendingTests -= pending.Rows.size();
  for (size_t i = 0; i < pending.Rows.size(); ++i) {
    TEntryCompare& row = *pending.Rows[i];
    int result = qcFailed;
    pending.Run->Take(pending.First + i, result, false);
    row.Status = result == qcIdentical ? psMatch : psMismatch;
    row.ContentsFailed = result == qcFailed;
  }
  if (Classified) Classified(*pending.Folder);
}

bool TRowClassifier::WriteBack(bool all, bool cancellable) {
  using namespace std::chrono_literals;
  while (!Pending.empty()) {
    const TPending& oldest = Pending.front();
    if (!oldest.Rows.empty()) {
      const bool gathered = Pending.size() <= GatheredBatches;  // its tests not started
      const bool over = Pending.size() > MaxPendingBatches || PendingTests > MaxPendingTests;
      if (!all && !over && (gathered || !oldest.Run->Finished())) return true;
      if (gathered) StartGathered();
      if (!oldest.Run->WaitFor(50ms)) {
        if (cancellable) {
          ProcessMessages();
          if (CancelRequested) return false;
        }
        continue;
      }
    }
    WriteBackOldest();
  }
  return true;
}

std::vector<TFolderCompare*> TRowClassifier::Abandon() {
  while (!Pending.empty() && (Pending.front().Rows.empty() || (Pending.size() > GatheredBatches &&
                                                               Pending.front().Run->Finished())))
    WriteBackOldest();
  std::vector<TFolderCompare*> folders;
  for (const TPending& pending : Pending) folders.push_back(pending.Folder);
  CancelPending();
  return folders;
}

void TRowClassifier::CancelPending() {
  for (const TPending& pending : Pending)
    if (pending.Run) pending.Run->Cancel();
  Pending.clear();
  PendingTests = 0;
  Gathered.clear();
  GatheredBatches = 0;
}

TTimeOrder TimeRelation(const TEntryCompare& row) {
  if (!Rule(fcTimestamp) || !row.Left || !row.Right) return toEqual;
  int c = ComparePairTimes(*row.Left, *row.Right);
  return c > 0 ? toLeftNewer : (c < 0 ? toLeftOlder : toEqual);
}

// Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty name.
std::string BaseName(const std::string& name) {
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtensionOf(const std::string& name) {
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

void PairByBaseName(std::vector<std::unique_ptr<TEntryCompare>>& rows,
                    std::vector<TEntryCompare*>* joined) {
  if (!Rule(fcIgnoreExtension)) return;
  // Written as r + 1 < size because size() - 1 would wrap around for an empty list.
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    TEntryCompare& row = *rows[r];
    if (row.IsFolderRow() || (row.Left && row.Right)) continue;
    TSide side = row.Left ? sdLeft : sdRight;
    TSide missing = OtherSide(side);
    std::string base = BaseName(row.EntryOn(side)->Name);
    for (size_t k = r + 1; k < rows.size(); ++k) {
      TEntryCompare& other = *rows[k];
      TEntry* candidate = other.EntryOn(missing);
      if (!candidate) continue;
      // Pairing order keeps equal base names together, so the first candidate with another base
      // ends the search. Rows with nothing on the missing side say nothing about this and were
      // skipped above.
      if (CompareTextIgnoringCase(BaseName(candidate->Name), base) != 0) break;
      if (other.EntryOn(side) || other.IsFolderRow()) continue;
      row.SetEntryOn(missing, candidate);
      // The pointer stays good: the rows are separate heap objects, and only rows after r are
      // erased, never one already joined.
      if (joined)
        joined->push_back(&row);
      else
        ClassifyRow(row);
      // Left-only "a.cpp" followed by right-only "a.obj" becomes one row at r. The indices after k
      // shift, so the loop must end here.
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    }
  }
}

}  // namespace duovex
