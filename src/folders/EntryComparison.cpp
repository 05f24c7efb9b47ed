#include "folders/EntryComparison.h"

#include <unistd.h>

#include <chrono>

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
  const int64_t year = f.Month <= 2 ? f.Year - 1 : f.Year;
  const int64_t dayOfYear = (153 * ((f.Month + 9) % 12) + 2) / 5 + f.Day - 1;
  const int64_t days = year * 365 + year / 4 - year / 100 + year / 400 + dayOfYear;
  return ((days * 24 + f.Hour) * 60 + f.Minute) * 60 + f.Second;
}

}  // namespace

int ComparePairTimes(int32_t left, int32_t right) {
  const int order = CompareFileTimes(left, right);
  if (order == 0 || !Rule(fcTimeTolerance)) return order;
  const auto l = static_cast<uint32_t>(left), r = static_cast<uint32_t>(right);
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
      (Rule(fcTimestamp) && ComparePairTimes(left->Time, right->Time) != 0) ||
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

TContentsSide SideOf(int folderFd, const TEntry& entry) {
  return TContentsSide{folderFd, entry.Name, entry.Size};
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
  ShowContentsFailure(outcome, FullPath(outcome.FailedSide == 0 ? left : right));
  return outcome.Result;
}

}  // namespace

bool EntriesDiffer(const TEntry& left, const TEntry& right, bool* contentsFailed) {
  if (contentsFailed) *contentsFailed = false;
  uint8_t status = psMatch;
  if (!NeedsContentsTest(&left, &right, status)) return status != psMatch;
  if (FullPath(left) == FullPath(right)) return false;
  const int result = CompareEntryContents(left, right);
  if (contentsFailed) *contentsFailed = result == qcFailed;
  return result != qcIdentical;
}

uint8_t ClassifyPair(const TEntry* left, const TEntry* right) {
  if (!left) return psRightOnly;
  if (!right) return psLeftOnly;
  return EntriesDiffer(*left, *right) ? psMismatch : psMatch;
}

void ClassifyRow(TEntryCompare& row) {
  row.ContentsFailed = false;
  if (!row.Left || !row.Right) {
    row.Status = ClassifyPair(row.Left, row.Right);
    return;
  }
  row.Status = EntriesDiffer(*row.Left, *row.Right, &row.ContentsFailed) ? psMismatch : psMatch;
}

// What the pool's threads work on for one batch: the two folders open, the sides of each pair
// and their outcomes. It outlives the batch's rows should they be freed while it runs.
struct TRowClassifier::TContentsWork {
  ~TContentsWork() {
    if (LeftFd >= 0) close(LeftFd);
    if (RightFd >= 0) close(RightFd);
  }
  int LeftFd = -1;
  int RightFd = -1;
  bool TextBased = false;
  bool Flexible = false;
  std::atomic<bool> Stop{false};
  std::vector<TContentsSide> First, Second;
  std::vector<TContentsOutcome> Outcomes;
};

namespace {
// How far the classification may lag behind the walk: folders open at a time (two descriptors
// each) and contents tests waiting.
constexpr size_t MaxPendingBatches = 64;
constexpr size_t MaxPendingTests = 8192;
}  // namespace

TRowClassifier::TRowClassifier(TClassified classified) : Classified(std::move(classified)) {}

TRowClassifier::~TRowClassifier() {
  CancelPending();
}

void TRowClassifier::Add(TFolderCompare& folder, const std::vector<TEntryCompare*>& rows) {
  TPending pending{&folder, {}, nullptr, nullptr};
  std::string leftPrefix, rightPrefix;
  bool prefixesKnown = false;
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
  }
  if (!pending.Rows.empty()) {
    auto work = std::make_shared<TContentsWork>();
    work->LeftFd = OpenFolder(leftPrefix);
    work->RightFd = work->LeftFd < 0 ? -1 : OpenFolder(rightPrefix);
    // Without both folders open the rows are compared by path when written back.
    if (work->RightFd >= 0) {
      work->TextBased = TextBasedContents();
      work->Flexible = CurrentSession.TextRules.GetFlexibleTermination();
      for (const TEntryCompare* row : pending.Rows) {
        work->First.push_back(SideOf(work->LeftFd, *row->Left));
        work->Second.push_back(SideOf(work->RightFd, *row->Right));
      }
      work->Outcomes.resize(pending.Rows.size());
      pending.Batch = WorkPool.Start(pending.Rows.size(), [work](size_t i) {
        work->Outcomes[i] = CompareContentsAt(work->First[i], work->Second[i], work->TextBased,
                                              work->Flexible, &work->Stop);
      });
      pending.Work = std::move(work);
    }
    PendingTests += pending.Rows.size();
  }
  Pending.push_back(std::move(pending));
}

void TRowClassifier::WriteBackOldest() {
  TPending pending = std::move(Pending.front());
  Pending.pop_front();
  PendingTests -= pending.Rows.size();
  for (size_t i = 0; i < pending.Rows.size(); ++i) {
    TEntryCompare& row = *pending.Rows[i];
    int result;
    if (pending.Work) {
      const TContentsOutcome& outcome = pending.Work->Outcomes[i];
      ShowContentsFailure(outcome, FullPath(outcome.FailedSide == 0 ? *row.Left : *row.Right));
      result = outcome.Result;
    } else {
      result = QuickCompareFiles(FullPath(*row.Left), FullPath(*row.Right));
    }
    row.Status = result == qcIdentical ? psMatch : psMismatch;
    row.ContentsFailed = result == qcFailed;
  }
  if (Classified) Classified(*pending.Folder);
}

bool TRowClassifier::WriteBack(bool all, bool cancellable) {
  using namespace std::chrono_literals;
  while (!Pending.empty()) {
    const TPending& oldest = Pending.front();
    if (oldest.Batch && !oldest.Batch->Finished()) {
      if (!all && Pending.size() <= MaxPendingBatches && PendingTests <= MaxPendingTests)
        return true;
      if (!oldest.Batch->WaitFor(50ms)) {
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
  while (!Pending.empty() && (!Pending.front().Batch || Pending.front().Batch->Finished()))
    WriteBackOldest();
  std::vector<TFolderCompare*> folders;
  for (const TPending& pending : Pending) folders.push_back(pending.Folder);
  CancelPending();
  return folders;
}

void TRowClassifier::CancelPending() {
  for (const TPending& pending : Pending) {
    if (pending.Batch) pending.Batch->Cancel();
    if (pending.Work) pending.Work->Stop = true;
  }
  Pending.clear();
  PendingTests = 0;
}

TTimeOrder TimeRelation(const TEntryCompare& row) {
  if (!Rule(fcTimestamp) || !row.Left || !row.Right) return toEqual;
  int c = ComparePairTimes(row.Left->Time, row.Right->Time);
  return c > 0 ? toLeftNewer : (c < 0 ? toLeftOlder : toEqual);
}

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
      if (CompareTextIgnoringCase(BaseName(candidate->Name), base) != 0) break;
      if (other.EntryOn(side) || other.IsFolderRow()) continue;
      row.SetEntryOn(missing, candidate);
      if (joined)
        joined->push_back(&row);
      else
        ClassifyRow(row);
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(k));
      break;
    }
  }
}

}  // namespace duovex
