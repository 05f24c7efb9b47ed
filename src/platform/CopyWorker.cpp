/*
 * Runs a first-in, first-out queue of copy jobs on one background thread. The walk asks Wants,
 * hands over open descriptors, and later collects failures with TakeDone; Wait lets it sit out the
 * rest. Lock guards the queue, its byte total, the flags and the failure list, but is released
 * while a job runs, so handing over never waits for a copy. Once Stop is called the worker stays
 * stopped, and Wants refuses every further file.
 */
#include "platform/CopyWorker.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "platform/FileCloner.h"
#include "platform/KeptAttributes.h"

namespace duovex {

namespace {

// Below this a file is copied sooner than it is handed over; above QueueLimit waiting, the walk
// copies its files itself until the thread has caught up.
constexpr int64_t MinimumBytes = int64_t{64} * 1024;
constexpr int64_t QueueLimit = int64_t{16} * 1024 * 1024;
constexpr size_t MaximumJobs = 64;  // each holds three descriptors

}  // namespace

TCopyWorker::~TCopyWorker() {
  {
    std::lock_guard<std::mutex> guard(Lock);
    StopAsked = true;
    Ending = true;
  }
  Changed.notify_all();
  if (Thread.joinable()) Thread.join();
}

// The limits are tested before the file is added, so a 1 GB file is accepted while 1 MB waits, and
// further files are refused until the thread takes it off the queue.
bool TCopyWorker::Wants(int64_t bytes) {
  if (bytes < MinimumBytes) return false;
  std::lock_guard<std::mutex> guard(Lock);
  return !StopAsked && Queue.size() < MaximumJobs && QueuedBytes < QueueLimit;
}

void TCopyWorker::CopyFile(TUniqueFd in, const struct stat& st, TUniqueFd folder,
                           std::unique_ptr<TNewFileAt> out, int64_t shiftSeconds,
                           std::string sourcePath, std::string targetPath) {
  TJob job;
  job.Source = std::move(in);
  job.Status = st;
  job.Folder = std::move(folder);
  job.Out = std::move(out);
  job.ShiftSeconds = shiftSeconds;
  job.Bytes = st.st_size;
  job.SourcePath = std::move(sourcePath);
  job.TargetPath = std::move(targetPath);
  Hand(std::move(job));
}

void TCopyWorker::KeepFolderAttributes(TUniqueFd from, TUniqueFd to, const struct stat& st,
                                       std::string targetPath) {
  TJob job;
  job.Source = std::move(from);
  job.Status = st;
  job.Folder = std::move(to);
  job.TargetPath = std::move(targetPath);
  Hand(std::move(job));
}

void TCopyWorker::Hand(TJob job) {
  ++HandedCount;
  {
    std::lock_guard<std::mutex> guard(Lock);
    QueuedBytes += job.Bytes;
    Queue.push_back(std::move(job));
    // Started with the first job, so a walk without large files never creates a thread.
    if (!Thread.joinable()) Thread = std::thread([this] { Run(); });
  }
  Changed.notify_all();
}

std::vector<TCopyWorker::TDone> TCopyWorker::TakeDone() {
  std::lock_guard<std::mutex> guard(Lock);
  std::vector<TDone> done = std::move(Done);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  Done.clear();
  return done;
}

void TCopyWorker::Stop() {
  std::lock_guard<std::mutex> guard(Lock);
  StopAsked = true;
}

bool TCopyWorker::Stopped() const {
  std::lock_guard<std::mutex> guard(Lock);
  return StopAsked;
}

void TCopyWorker::Wait(const std::function<bool()>& keepGoing) {
  std::unique_lock<std::mutex> guard(Lock);
  while (!Queue.empty() || Busy) {
    // The timeout lets keepGoing be asked about every 20 ms even while one long copy sends no
    // notification.
    Changed.wait_for(guard, std::chrono::milliseconds(20));
    if (Queue.empty() && !Busy) break;
    // Lock is not recursive: keepGoing could not call Stopped or TakeDone if it were still held
    // here.
    guard.unlock();
    const bool goOn = !keepGoing || keepGoing();
    guard.lock();
    if (!goOn) StopAsked = true;
  }
}

void TCopyWorker::Run() {
  std::unique_lock<std::mutex> guard(Lock);
  for (;;) {
    Changed.wait(guard, [this] { return Ending || !Queue.empty(); });
    // Ending alone does not end the loop: jobs still queued are run first, so folders get their
    // attributes even during destruction.
    if (Queue.empty()) return;  // ending, nothing left
    TJob job = std::move(Queue.front());
    Queue.pop_front();
    QueuedBytes -= job.Bytes;
    // Set under the same lock as the removal, so Wait cannot find an empty queue and an idle
    // thread while this job is pending.
    Busy = true;
    guard.unlock();
    Do(job);
    job = TJob();  // its descriptors closed before the walk hears it is done
    guard.lock();
    Busy = false;
    Changed.notify_all();
  }
}

void TCopyWorker::Do(TJob& job) {
  TDone done;
  // Tested before Stopped, which is why folder jobs still run after Stop.
  if (!job.Out) {
    done.ExtendedError =
        KeepAttributes(job.Source.Get(), job.Folder.Get(), job.Status, 0).ExtendedError;
  } else if (Stopped()) {
    done.Error = ECANCELED;
  } else {
    const int in = job.Source.Get(), out = job.Out->Fd();
    done.Error = CloneData(in, out, job.Status, [this] { return !Stopped(); });
    struct stat made;
    if (done.Error == 0 && ::fstat(out, &made) != 0) done.Error = errno;
    if (done.Error == 0) {
      const TKeptAttributes kept = KeepAttributes(in, out, job.Status, job.ShiftSeconds, &made);
      done.Error = kept.Error;
      done.ExtendedError = kept.ExtendedError;
    }
    // Named last, so a copy that failed or was cancelled earlier never appears under the target's
    // name.
    if (done.Error == 0) done.Error = job.Out->Place();
  }
  if (job.Out) job.Out->Drop();  // nothing once named; else the target's name stays free
  if (done.Error == 0 && done.ExtendedError == 0) return;
  done.SourcePath = std::move(job.SourcePath);
  done.TargetPath = std::move(job.TargetPath);
  std::lock_guard<std::mutex> guard(Lock);
  Done.push_back(std::move(done));
}

}  // namespace duovex
