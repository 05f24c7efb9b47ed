#pragma once
// What a pair of entries is under the folder criteria of the current session's rules.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace duovex {

class TEntry;
class TEntryCompare;
class TFolderCompare;
class TWorkBatch;

// Pair status of a row.
enum TPairStatus : uint8_t { psMatch = 0, psMismatch = 2, psLeftOnly = 3, psRightOnly = 4 };

enum TTimeOrder : uint8_t { toEqual, toLeftNewer, toLeftOlder };

// The order of two entries' modification times, the one rule for every comparison of a pair's
// times (classification, display, selection, copies and synchronizing): to the nanosecond, or,
// with fcTimeTolerance set, by the packed times with two valid ones at most 2 seconds apart equal
// (copies through file systems that keep times in 2-second steps).
int ComparePairTimes(const TEntry& left, const TEntry& right);
// Both entries present: whether a selected criterion finds a difference. Folder pairs never
// differ. The contents test runs last and may show the content comparison's message; a pair
// whose contents could not be compared differs, and contentsFailed (when given) tells so.
bool EntriesDiffer(const TEntry& left, const TEntry& right, bool* contentsFailed = nullptr);
// Status of a pair; either entry may be null (not both).
uint8_t ClassifyPair(const TEntry* left, const TEntry* right);
// Sets the row's Status and ContentsFailed from its entries.
void ClassifyRow(TEntryCompare& row);

// The contents tests of a list of file pairs, started on the work pool at once, each file opened
// relative to its folder (each folder opened once). The results are taken on the starting thread,
// which shows the warnings of the pairs that could not be compared.
class TContentsRun {
 public:
  using TPair = std::pair<const TEntry*, const TEntry*>;
  // Started on the pool, or, with here set, run before the constructor returns: on this thread,
  // shared with the listing's helper thread when they are many (that thread is awake for the
  // walk already; the pool's would have to be woken).
  explicit TContentsRun(std::vector<TPair> pairs, bool here = false);
  ~TContentsRun();
  TContentsRun(const TContentsRun&) = delete;
  TContentsRun& operator=(const TContentsRun&) = delete;

  size_t Size() const { return Pairs.size(); }
  // Whether every test has run.
  bool Finished() const;
  // Waits up to timeout for them all; answers Finished(). Tests of small files not yet started
  // are run on this thread meanwhile: comparing them costs less than waiting for the pool.
  bool WaitFor(std::chrono::milliseconds timeout);
  // Waits for the test of pair i and answers its TQuickCompareResult, its warning shown.
  // Cancellable, it lets window messages run every 50 ms while it waits and answers false
  // when that sets CancelRequested.
  bool Take(size_t i, int& result, bool cancellable);
  // Tests not yet started are left out; those running stop at their next block.
  void Cancel();
  // Runs the tests no thread has started here, while the run's files are all small.
  void RunSmallHere();

 private:
  struct TWork;
  std::vector<TPair> Pairs;
  bool SmallFiles =
      true;  // every file of the run is small enough to compare on the caller's thread
  std::shared_ptr<TWork> Work;
  std::shared_ptr<TWorkBatch> Batch;
};

// Classifies many rows, one batch per folder row, the contents tests on the work pool: a folder
// walk lists the next folders while the files of those before are compared. The tests of several
// batches are gathered and started together (a tree of small folders then wakes the pool once
// for many pairs, not once a folder); a batch of small files is compared as it is added instead,
// on the adding thread and the listing's helper. What the other criteria settle is set when a batch
// is added; the rest, with the warnings of pairs that could not be compared, when it is written
// back on the adding thread, batch by batch in the order they were added and row by row in the
// order given. Rows waiting for their batch have no status yet.
class TRowClassifier {
 public:
  // classified, when given, is called for each batch's folder once its rows all have a status.
  using TClassified = std::function<void(TFolderCompare& folder)>;
  explicit TRowClassifier(TClassified classified = nullptr);
  ~TRowClassifier();
  TRowClassifier(const TRowClassifier&) = delete;
  TRowClassifier& operator=(const TRowClassifier&) = delete;

  // Classifies rows, children of folder, in this order; a batch of no contents tests is
  // finished at once.
  void Add(TFolderCompare& folder, const std::vector<TEntryCompare*>& rows);
  // Writes back the finished batches from the oldest on. While more than a few batches wait,
  // or until none does with all, it waits for the oldest; cancellable, it lets window messages
  // run every 50 ms meanwhile and gives up when that sets CancelRequested (false).
  bool WriteBack(bool all, bool cancellable);
  // Writes back the oldest batches as far as they are finished, then cancels the others and
  // answers their folders, oldest first: their rows wait for a status that will not come.
  std::vector<TFolderCompare*> Abandon();

 private:
  struct TPending {
    TFolderCompare* Folder;
    std::vector<TEntryCompare*> Rows;   // those waiting for their contents test
    std::shared_ptr<TContentsRun> Run;  // their tests (from First on), null until started
    size_t First = 0;
  };
  // Runs the tests of the newest batch (rows from first on) at once when its files are small:
  // the walk compares them while their names are fresh in the kernel's cache. False when they
  // are left to be gathered for the pool.
  bool StartNow(TPending& pending, size_t first);
  void StartGathered();
  void WriteBackOldest();
  void CancelPending();

  TClassified Classified;
  std::deque<TPending> Pending;
  size_t PendingTests = 0;
  std::vector<std::pair<const TEntry*, const TEntry*>> Gathered;  // tests not started yet
  size_t GatheredBatches = 0;  // the newest batches, whose tests those are
};
// The time relation of a row under fcTimestamp (Equal when the criterion is off or a side is
// missing).
TTimeOrder TimeRelation(const TEntryCompare& row);
// With fcIgnoreExtension set, joins one-sided file rows whose names differ only in the
// extension (rows in pairing order; joined rows are removed and freed). A joined row is
// classified anew, or, when joined is given, added to it unclassified.
void PairByBaseName(std::vector<std::unique_ptr<TEntryCompare>>& rows,
                    std::vector<TEntryCompare*>* joined = nullptr);
// The name less its extension (the text from the last dot).
std::string BaseName(const std::string& name);
// The extension without its dot, or "" when the name has no dot.
std::string ExtensionOf(const std::string& name);

}  // namespace duovex
