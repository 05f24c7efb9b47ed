#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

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

// Work offered to the helper thread. Whoever takes it from the offer runs Work: the helper, or
// the offerer when it takes it back untaken.
struct THelperJob {
  virtual ~THelperJob() = default;
  virtual void Work() = 0;
  std::atomic<bool> HelperDone{false};
};

// The status calls of one folder's entries, shared out in batches between the lister and the
// helper thread (both run Work); Found[i] tells whether Status[i] was read.
struct TStatJob : THelperJob {
  int DirFd = -1;
  const TListedItem* Items = nullptr;
  struct stat* Status = nullptr;
  bool* Found = nullptr;
  size_t Count = 0;
  std::atomic<size_t> Next{0};

  // Runs batches until none is left.
  void Work() override {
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

// A task run once, by whoever takes it; what it throws is kept for the offerer.
struct TTaskJob : THelperJob {
  explicit TTaskJob(const std::function<void()>& task) : Task(task) {}
  void Work() override {
    try {
      Task();
    } catch (...) {
      Error = std::current_exception();
    }
  }
  const std::function<void()>& Task;
  std::exception_ptr Error;
};

// Tells the core that this is a wait loop.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// One thread that takes a share of the listing work: the status calls of large folders, and a
// folder listed beside another, so that listing a tree uses a second core (the status calls cost
// the kernel far more than the rest of the listing). An offerer never waits for it to start: what
// it has not taken when the offerer is done with its own part, the offerer does.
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

  void Run(TStatJob& job) {
    const bool offered = Offer(job);
    job.Work();
    if (offered && !Withdraw(job)) AwaitHelper(job);  // it finishes the batch it is in
  }

  void RunBeside(const std::function<void()>& task, const std::function<void()>& own) {
    TTaskJob job(task);
    const bool offered = Offer(job);
    try {
      own();
    } catch (...) {
      if (offered && !Withdraw(job)) AwaitHelper(job);
      throw;
    }
    if (!offered || Withdraw(job)) {
      task();
      return;
    }
    AwaitHelper(job);
    if (job.Error) std::rethrow_exception(job.Error);
  }

 private:
  // The thread starts with every signal blocked: they stay the main thread's to take.
  TListingHelper() {
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    Thread = std::thread([this] { Loop(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }

  // Offers the job; false while another offer waits (the job is then the offerer's alone).
  bool Offer(THelperJob& job) {
    THelperJob* none = nullptr;
    if (!Offered.compare_exchange_strong(none, &job)) return false;
    if (Sleeping.load()) {
      std::lock_guard<std::mutex> lock(Mutex);
      Wake.notify_one();
    }
    return true;
  }
  // Takes the job back; false when the helper has taken it.
  bool Withdraw(THelperJob& job) {
    THelperJob* expected = &job;
    return Offered.compare_exchange_strong(expected, nullptr);
  }
  static void AwaitHelper(THelperJob& job) {
    for (int spins = 0; spins < 2000; ++spins) {
      if (job.HelperDone.load(std::memory_order_acquire)) return;
      Pause();
    }
    while (!job.HelperDone.load(std::memory_order_acquire)) job.HelperDone.wait(false);
  }

  THelperJob* Take() {
    if (!Offered.load(std::memory_order_relaxed)) return nullptr;
    return Offered.exchange(nullptr, std::memory_order_acq_rel);
  }

  using TClock = std::chrono::steady_clock;

  // The next job offered, after spinning for up to spinFor and then sleeping; null to quit.
  THelperJob* WaitForJob(TClock::duration spinFor) {
    const auto until = TClock::now() + spinFor;
    for (;;) {
      for (int i = 0; i < 64; ++i) {
        if (THelperJob* job = Take()) return job;
        Pause();
      }
      if (Quit.load()) return nullptr;
      if (TClock::now() < until) continue;
      std::unique_lock<std::mutex> lock(Mutex);
      Sleeping.store(true);
      Wake.wait(lock, [this] { return Quit.load() || Offered.load() != nullptr; });
      Sleeping.store(false);
    }
  }

  void Loop() {
    // It spins for about twice the last wait between jobs: a walk that lists folder after folder
    // keeps it awake, while one that spends long between them (comparing contents, or a window
    // listing on demand) does not have it spend a core on waiting.
    constexpr TClock::duration maxSpin = std::chrono::microseconds(500);
    TClock::duration spinFor = maxSpin;
    for (;;) {
      const auto idleFrom = TClock::now();
      THelperJob* job = WaitForJob(spinFor);
      if (!job) return;
      const auto gap = TClock::now() - idleFrom;
      spinFor = gap < maxSpin ? std::min(maxSpin, 2 * gap + std::chrono::microseconds(20))
                              : TClock::duration::zero();
      job->Work();
      job->HelperDone.store(true, std::memory_order_release);
      job->HelperDone.notify_one();
    }
  }

  std::atomic<THelperJob*> Offered{nullptr};
  std::atomic<bool> Sleeping{false};
  std::atomic<bool> Quit{false};
  std::mutex Mutex;
  std::condition_variable Wake;
  std::thread Thread;
};

// Folders with fewer entries are not worth sharing out.
constexpr size_t SharedStatMinimum = 32;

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

bool ListFolder(const std::string& path, std::vector<TListedItem>& items) {
  int fd = OpenFolder(path);
  if (fd < 0) return false;
  DIR* dir = fdopendir(fd);
  if (!dir) {
    int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  // The names first, then their status: a large folder's status calls are shared out.
  const size_t first = items.size();
  items.reserve(first + 128);  // most folders hold fewer: no growing while they are read
  while (struct dirent* d = readdir(dir)) {
    const char* name = d->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    items.emplace_back().Name = name;
  }
  const size_t count = items.size() - first;
  TListedItem* listed = items.data() + first;
  std::unique_ptr<struct stat[]> status(new struct stat[count]);
  std::unique_ptr<bool[]> found(new bool[count]);
  TStatJob job;
  job.DirFd = fd;
  job.Items = listed;
  job.Status = status.get();
  job.Found = found.get();
  job.Count = count;
  if (count >= SharedStatMinimum)
    TListingHelper::Instance().Run(job);
  else
    job.Work();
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
  closedir(dir);
  return true;
}

void RunBeside(const std::function<void()>& task, const std::function<void()>& own) {
  TListingHelper::Instance().RunBeside(task, own);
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
