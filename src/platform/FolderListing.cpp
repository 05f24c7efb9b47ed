#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/DosTime.h"
#include "platform/FileAttributes.h"
#include "platform/TextCase.h"

namespace duovex {

namespace {

// The packed time of the last time converted: the files of one folder often share their times,
// and the conversion to local time costs more than the rest of describing an entry.
struct TTimeMemo {
  bool Known = false;
  std::time_t Time = 0;
  int32_t Packed = 0;
  int32_t Of(std::time_t t) {
    if (!Known || t != Time) {
      Packed = PackedTimeOf(t);
      Time = t;
      Known = true;
    }
    return Packed;
  }
};

void Describe(const std::string& name, const struct stat& st, TListedItem& item, TTimeMemo& times) {
  item.Attributes = static_cast<uint32_t>(AttributesOf(name, st));
  item.Size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
  item.Time = times.Of(st.st_mtime);
  item.TimeFraction =
      static_cast<uint32_t>((st.st_mtim.tv_sec & 1) * 1000000000 + st.st_mtim.tv_nsec);
  item.ModifiedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
}

// Fills item (but its name) from st, the entry's own status (not followed), for name in the
// folder open as dirFd (or a path relative to the working folder when dirFd is AT_FDCWD). A link
// is described by its target; a broken link by the link itself, as a file.
void DescribeStatus(int dirFd, const char* path, const std::string& name, const struct stat& st,
                    TListedItem& item, TTimeMemo& times) {
  item.Link = S_ISLNK(st.st_mode);
  if (item.Link) {
    struct stat target;
    if (fstatat(dirFd, path, &target, 0) == 0) {
      Describe(name, target, item, times);
      return;
    }
    Describe(name, st, item, times);
    item.Attributes = (item.Attributes & ~uint32_t{atSystem}) | atArchive;  // cannot be opened
    item.Size = 0;
    return;
  }
  Describe(name, st, item, times);
}

bool StatAt(int dirFd, const char* path, const std::string& name, TListedItem& item,
            TTimeMemo& times) {
  struct stat st;
  if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  item.Name = name;
  DescribeStatus(dirFd, path, name, st, item, times);
  return true;
}

// The status calls of one folder's entries, shared out in batches between the lister and the
// helper thread (both run Share); Found[i] tells whether Status[i] was read.
struct TStatShare {
  int DirFd = -1;
  const TListedItem* Items = nullptr;
  struct stat* Status = nullptr;
  bool* Found = nullptr;
  size_t Count = 0;
  std::atomic<size_t> Next{0};

  // Runs batches until none is left.
  void Share() {
    constexpr size_t batch = 8;
    for (;;) {
      size_t i = Next.fetch_add(batch, std::memory_order_relaxed);
      if (i >= Count) return;
      const size_t end = i + batch < Count ? i + batch : Count;
      for (; i < end; ++i)
        Found[i] = fstatat(DirFd, Items[i].Name.c_str(), &Status[i], AT_SYMLINK_NOFOLLOW) == 0;
    }
  }
};

// Runs a callable as a listing job.
class TCallJob : public TListingJob {
 public:
  explicit TCallJob(const std::function<void()>& call) : Call(call) {}

 private:
  void Work() override { Call(); }
  const std::function<void()>& Call;
};

// Whether this thread is the listing's helper: what it lists it does not offer to itself.
thread_local bool OnHelper = false;

// One thread that takes a share of the listing work: jobs queued ahead of need, the status calls
// of large folders, a folder listed beside another. It sleeps while nothing is queued and takes
// the newest job first (the one offered last is the one its owner waits for soonest). An owner
// never waits for it to start: what it has not taken by then, the owner does.
class TListingHelper {
 public:
  static TListingHelper& Instance() {
    static TListingHelper helper;
    return helper;
  }
  ~TListingHelper() {
    {
      std::lock_guard<std::mutex> lock(Mutex);
      Quit = true;
    }
    Wake.notify_one();
    if (Thread.joinable()) Thread.join();
  }

  void Queue(std::vector<std::shared_ptr<TListingJob>>& jobs) {
    bool wake;
    {
      std::lock_guard<std::mutex> lock(Mutex);
      for (auto& job : jobs) Jobs.push_back(std::move(job));
      wake = Sleeping;
      Sleeping = false;  // one wake is enough
    }
    if (wake) Wake.notify_one();
  }

  // Runs a share of job's status calls, the rest on this thread.
  void Share(TStatShare& share) {
    if (OnHelper) {
      share.Share();
      return;
    }
    auto job = std::make_shared<TShareJob>(share);
    std::vector<std::shared_ptr<TListingJob>> jobs{job};
    Queue(jobs);
    share.Share();
    job->Finish();  // untaken it does nothing; taken, it waits for the helper's last batch
  }

 private:
  // A share of the status calls as a job; run by the owner it finds nothing left.
  struct TShareJob : TListingJob {
    explicit TShareJob(TStatShare& share) : Share(share) {}
    void Work() override { Share.Share(); }
    TStatShare& Share;
  };

  // The thread starts with every signal blocked: they stay the main thread's to take.
  TListingHelper() {
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    Thread = std::thread([this] { Loop(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }

  void Loop() {
    OnHelper = true;
    std::unique_lock<std::mutex> lock(Mutex);
    for (;;) {
      if (Quit) return;
      if (Jobs.empty()) {
        Sleeping = true;
        Wake.wait(lock, [this] { return Quit || !Jobs.empty(); });
        Sleeping = false;
        continue;
      }
      std::shared_ptr<TListingJob> job = std::move(Jobs.back());
      Jobs.pop_back();
      lock.unlock();
      job->RunTaken();
      job.reset();
      lock.lock();
    }
  }

  std::mutex Mutex;
  std::condition_variable Wake;
  std::vector<std::shared_ptr<TListingJob>> Jobs;
  bool Sleeping = false;
  bool Quit = false;
  std::thread Thread;
};

// Folders with fewer entries are not worth sharing out: a walk lists the next folders on the
// helper meanwhile, and two threads' status calls in one folder contend for it.
constexpr size_t SharedStatMinimum = 512;

bool MatchFrom(const char* mask, const char* name) {
  // Iterative glob with one backtracking point: the most recent "*".
  const char* starMask = nullptr;
  const char* starName = nullptr;
  while (*name) {
    if (*mask == '*') {
      starMask = ++mask;
      starName = name;
    } else if (*mask == '?' || (*mask && AsciiLowerChar(*mask) == AsciiLowerChar(*name))) {
      ++mask;
      ++name;
    } else if (starMask) {
      mask = starMask;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (*mask == '*') ++mask;
  return *mask == '\0';
}

}  // namespace

namespace {

// The folder a walk of a long path reached last, kept open on each thread: a tree walk lists
// folders below the one before, so the next walk goes on from there rather than from the start
// (a chain of thousands of folders would otherwise cost a walk of thousands for each).
struct TWalkedFolder {
  std::string Path;
  int Fd = -1;
  ~TWalkedFolder() {
    if (Fd >= 0) close(Fd);
  }
};
thread_local TWalkedFolder LastWalked;

}  // namespace

// Opens the folder at path; one too long for the system is walked with openat, each folder
// relative to the one above, from the last folder so walked when path lies below it, else from
// its start. Answers the descriptor, or -1 with errno set.
int OpenFolder(const std::string& path) {
  constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  int fd = open(path.c_str(), flags);
  if (fd >= 0 || errno != ENAMETOOLONG) return fd;
  size_t at = 0;
  TWalkedFolder& last = LastWalked;
  size_t length = path.size();
  while (length > 1 && path[length - 1] == '/') --length;
  if (last.Fd >= 0 && length > last.Path.size() && path[last.Path.size()] == '/' &&
      path.compare(0, last.Path.size(), last.Path) == 0) {
    fd = fcntl(last.Fd, F_DUPFD_CLOEXEC, 0);
    at = last.Path.size() + 1;
  } else {
    fd = open(!path.empty() && path[0] == '/' ? "/" : ".", flags);
  }
  while (fd >= 0 && at < path.size()) {
    size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(at, slash - at);
    at = slash + 1;
    if (part.empty()) continue;
    int next = openat(fd, part.c_str(), flags);
    int error = errno;
    close(fd);
    fd = next;
    if (fd < 0) errno = error;
  }
  if (fd >= 0) {
    const int kept = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (last.Fd >= 0) close(last.Fd);
    last.Fd = kept;
    last.Path = kept >= 0 ? path.substr(0, length) : std::string();
  }
  return fd;
}

// Appends the names in the folder open as fd ("." and ".." left out), read straight from the
// kernel in large blocks (no directory stream: it would cost a status call and two fcntl calls
// per folder).
void ReadNames(int fd, std::vector<TListedItem>& items) {
  alignas(struct dirent64) char block[32768];
  for (;;) {
    const ssize_t got = getdents64(fd, block, sizeof block);
    if (got <= 0) return;  // the end, or an error: the names so far are the listing
    for (ssize_t at = 0; at < got;) {
      const auto* d = reinterpret_cast<const struct dirent64*>(block + at);
      at += d->d_reclen;
      const char* name = d->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      items.emplace_back().Name = name;
    }
  }
}

namespace {
// Folders' descriptors kept (TKeptFolder) in the whole process, and the most there may be: few,
// so that the process's table of descriptors need not grow for them (it grows with a pause while
// threads share it); a walk takes them back about as fast as its listings keep them.
constexpr int KeptFolderLimit = 32;
std::atomic<int> KeptFolders{0};
}  // namespace

bool TKeptFolder::Keep(int fd) {
  Release();
  if (KeptFolders.fetch_add(1, std::memory_order_relaxed) >= KeptFolderLimit) {
    KeptFolders.fetch_sub(1, std::memory_order_relaxed);
    return false;
  }
  Fd = fd;
  return true;
}

int TKeptFolder::Take() {
  if (Fd < 0) return -1;
  KeptFolders.fetch_sub(1, std::memory_order_relaxed);
  return std::exchange(Fd, -1);
}

void TKeptFolder::Release() {
  const int fd = Take();
  if (fd >= 0) close(fd);
}

bool ListFolder(const std::string& path, std::vector<TListedItem>& items, TKeptFolder* keep) {
  const int fd = OpenFolder(path);
  if (fd < 0) return false;
  // The names first, then their status: a large folder's status calls are shared out.
  const size_t first = items.size();
  items.reserve(first + 128);  // most folders hold fewer: no growing while they are read
  ReadNames(fd, items);
  const size_t count = items.size() - first;
  TListedItem* listed = items.data() + first;
  std::unique_ptr<struct stat[]> status(new struct stat[count]);
  std::unique_ptr<bool[]> found(new bool[count]);
  TStatShare share;
  share.DirFd = fd;
  share.Items = listed;
  share.Status = status.get();
  share.Found = found.get();
  share.Count = count;
  if (count >= SharedStatMinimum)
    TListingHelper::Instance().Share(share);
  else
    share.Share();
  TTimeMemo times;
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!found[i]) continue;  // gone since the folder was read
    TListedItem& item = listed[i];
    DescribeStatus(fd, item.Name.c_str(), item.Name, status[i], item, times);
    if (kept != i) listed[kept] = std::move(item);
    ++kept;
  }
  items.resize(first + kept);
  if (!keep || !keep->Keep(fd)) close(fd);
  return true;
}

// Sleeps while the job's state is state (a futex on it: no spinning, no yielding).
void TListingJob::Sleep(int state) {
  syscall(SYS_futex, reinterpret_cast<int*>(&State), FUTEX_WAIT_PRIVATE, state, nullptr, nullptr,
          0);
}

void TListingJob::RunTaken() {
  int expected = jsQueued;
  if (!State.compare_exchange_strong(expected, jsHelper, std::memory_order_acq_rel)) return;
  try {
    Work();
  } catch (...) {
    Error = std::current_exception();
  }
  // The owner is woken only when it sleeps on the job.
  if (State.exchange(jsDone, std::memory_order_acq_rel) == jsAwaited)
    syscall(SYS_futex, reinterpret_cast<int*>(&State), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

bool TListingJob::Withdraw() {
  int state = jsQueued;
  if (State.compare_exchange_strong(state, jsOwner, std::memory_order_acq_rel)) return true;
  // Taken by the helper: wait until it is done.
  while (state != jsDone) {
    if (state == jsAwaited ||
        State.compare_exchange_weak(state, jsAwaited, std::memory_order_acq_rel))
      Sleep(jsAwaited);
    state = State.load(std::memory_order_acquire);
  }
  return false;
}

bool TListingJob::Taken() const {
  const int state = State.load(std::memory_order_acquire);
  return state == jsHelper || state == jsAwaited;
}

void TListingJob::Finish() {
  if (Withdraw()) {
    Work();
    return;
  }
  if (Error) std::rethrow_exception(std::exchange(Error, nullptr));
}

void ListAhead(std::vector<std::shared_ptr<TListingJob>> jobs) {
  if (!jobs.empty()) TListingHelper::Instance().Queue(jobs);
}

void RunBeside(const std::function<void()>& task, const std::function<void()>& own) {
  if (OnHelper) {
    own();
    task();
    return;
  }
  auto job = std::make_shared<TCallJob>(task);
  ListAhead({job});
  try {
    own();
  } catch (...) {
    job->Withdraw();
    throw;
  }
  job->Finish();
}

bool ReadItem(const std::string& path, TListedItem& item) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  TTimeMemo times;
  return StatAt(AT_FDCWD, path.c_str(), name, item, times);
}

bool MaskMatches(const std::string& mask, const std::string& name) {
  if (mask == "*.*" || mask == "*") return true;
  return MatchFrom(mask.c_str(), name.c_str());
}

int CompareNames(const std::string& a, const std::string& b) {
  // The common prefix first, eight bytes at a time: it folds equally on both sides.
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) {
      if constexpr (std::endian::native == std::endian::little)
        i += static_cast<size_t>(std::countr_zero(x ^ y)) / 8;
      break;
    }
  }
  while (i < n && a[i] == b[i]) ++i;
  const auto shorterFirst = [&] {
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
  };
  if (i == n) return shorterFirst();
  // The folded bytes from the first difference; equal folded, the shorter name comes first,
  // else the plain bytes decide, at the first difference.
  for (size_t j = i; j < n; ++j) {
    const auto x = static_cast<unsigned char>(AsciiLowerChar(a[j]));
    const auto y = static_cast<unsigned char>(AsciiLowerChar(b[j]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return shorterFirst();
  return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

}  // namespace duovex
