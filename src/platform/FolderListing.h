#pragma once
// Listing a folder (its names, then fstatat of each, a large folder's calls shared with a helper
// thread), work listed ahead on that thread, the attributes and packed times of its entries, file
// masks, and the order of names.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DosTime.h"         // PackedTimeOf, for the times of listed items
#include "platform/FileAttributes.h"  // the TAttribute bits of listed items
#include "platform/TextCase.h"        // CompareTextIgnoringCase, which CompareNames refines

namespace duovex {

struct TListedItem {
  std::string Name;
  uint32_t Attributes = 0;  // TAttribute bits
  int64_t Size = 0;
  int32_t Time = 0;  // modification time, local, as a packed DOS date and time
  // The nanoseconds of the modification time past Time's 2-second step (0 to 1999999999).
  uint32_t TimeFraction = 0;
  int64_t ModifiedSeconds = 0;  // the modification time's seconds as the system has them
  bool Link = false;  // the name is a symbolic link (the other fields describe its target)
};

// A listed folder's descriptor kept open for opening its files soon after (a contents compare),
// so that they need no walk of the folder's path. Only a few hundred are kept at once in the
// process; past that, listings keep none until some are given back.
class TKeptFolder {
 public:
  TKeptFolder() = default;
  ~TKeptFolder() { Release(); }
  TKeptFolder(const TKeptFolder&) = delete;
  TKeptFolder& operator=(const TKeptFolder&) = delete;
  // Keeps fd (what was kept before is closed) while fewer than the limit are kept; false (fd
  // left to the caller) past it.
  bool Keep(int fd);
  // Hands the descriptor over to the caller, who closes it; -1 when none is kept.
  int Take();
  // Closes what is kept.
  void Release();

 private:
  int Fd = -1;
};

// Lists the folder at path ("." and ".." left out) after what items holds, in directory order.
// An entry is described by what its link points to; a broken link is a file. False (errno
// telling why) when the folder can't be opened. A path too long for the system is opened one
// folder at a time, each relative to the one above, so depth is not limited by PATH_MAX. The
// folder's descriptor goes to keep when given (and under its limit), else it is closed. Safe to
// call from several threads at once.
bool ListFolder(const std::string& path, std::vector<TListedItem>& items,
                TKeptFolder* keep = nullptr);
// Opens the folder at path for reading, as ListFolder does (a path too long for the system
// too); answers the descriptor, or -1 with errno set.
int OpenFolder(const std::string& path);
// Runs task on the listing's helper thread while the caller runs own, and returns when both are
// done; when the helper is busy, the caller runs task itself after own. What task throws is
// thrown here; when own throws, task has finished or was never started. For listing two folders
// at once: task must not touch what own does.
void RunBeside(const std::function<void()>& task, const std::function<void()>& own);

// Work queued for the listing's helper thread ahead of need (the folders a walk reaches next). It
// runs once: on the helper, or on its owner's thread in Finish when the helper has not taken it.
// The owner calls Finish (or Withdraw) before it reads what Work makes or frees what Work uses.
class TListingJob {
 public:
  virtual ~TListingJob() = default;
  // Runs the work here unless the helper has taken it, else waits until the helper is done.
  // What the work threw is thrown here.
  void Finish();
  // Takes the work back untaken (true: it will not run), or waits until the helper is done.
  bool Withdraw();
  // Whether the helper has taken the work and not finished it.
  bool Taken() const;
  // The helper's side: runs the work unless its owner has taken it back.
  void RunTaken();

 protected:
  virtual void Work() = 0;

 private:
  // Queued, taken back by the owner, run by the helper (jsAwaited: while the owner sleeps on
  // it), done by the helper.
  enum TJobState : int { jsQueued, jsOwner, jsHelper, jsAwaited, jsDone };
  void Sleep(int state);
  std::atomic<int> State{jsQueued};
  std::exception_ptr Error;
};
// Queues the jobs for the helper, which takes the newest (the last) first and sleeps while none
// is queued.
void ListAhead(std::vector<std::shared_ptr<TListingJob>> jobs);
// Describes the entry at path as ListFolder would; false when it does not exist.
bool ReadItem(const std::string& path, TListedItem& item);

// Whether the name matches the mask, ignoring the case of A-Z: "*" any run, "?" one byte;
// "*.*" matches every name.
bool MaskMatches(const std::string& mask, const std::string& name);
// CompareTextIgnoringCase (A-Z folded), with ties broken by the plain bytes: 0 only for identical
// names.
int CompareNames(const std::string& a, const std::string& b);

}  // namespace duovex
