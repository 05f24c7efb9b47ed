#pragma once
// A second thread for the data of a folder copy's larger files. The walk hands over a file that
// is open and created but empty, and goes on with the next entries while the thread writes it,
// gives it its source's attributes and names it. A folder's own attributes, which must follow
// the naming of the files in it, are handed over after them: the thread takes its work in the
// order it came. The thread touches nothing but the descriptors it is given; the walk's thread
// collects what failed.
#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/FolderWalk.h"
#include "platform/TempFile.h"

namespace duovex {

class TCopyWorker {
 public:
  // A piece of work that did not go as it should: Error, the errno of a copy that failed (the
  // file then has no name: ECANCELED after Stop); ExtendedError, of an extended attribute the
  // target refused.
  struct TDone {
    std::string SourcePath;
    std::string TargetPath;
    int Error = 0;
    int ExtendedError = 0;
  };

  TCopyWorker() = default;
  ~TCopyWorker();  // stops, and waits for what is running
  TCopyWorker(const TCopyWorker&) = delete;
  TCopyWorker& operator=(const TCopyWorker&) = delete;

  // Whether a file of this many bytes of data had better be handed over now: enough to pay for
  // the handing, and the thread not holding enough already.
  bool Wants(int64_t bytes);
  // The bytes of in (status st) written to out (created in the folder open as folder), then its
  // attributes (the modification time moved by shiftSeconds), then its name.
  void CopyFile(TUniqueFd in, const struct stat& st, TUniqueFd folder,
                std::unique_ptr<TNewFileAt> out, int64_t shiftSeconds, std::string sourcePath,
                std::string targetPath);
  // The owner, extended attributes, mode and times of from (status st) given to the folder to,
  // after everything handed over before.
  void KeepFolderAttributes(TUniqueFd from, TUniqueFd to, const struct stat& st,
                            std::string targetPath);
  // What did not go as it should since the last call.
  std::vector<TDone> TakeDone();
  // Files not yet written are dropped and the one being written stops; folders still take their
  // attributes.
  void Stop();
  bool Stopped() const;
  // How many pieces of work were handed over so far (read on the handing thread).
  size_t Handed() const { return HandedCount; }
  // Waits until everything handed over is done, asking keepGoing now and then (false: Stop).
  void Wait(const std::function<bool()>& keepGoing);

 private:
  struct TJob {
    TUniqueFd Source;  // the file, or the source folder
    struct stat Status;
    TUniqueFd Folder;                 // the target file's folder, or the target folder
    std::unique_ptr<TNewFileAt> Out;  // null for a folder's attributes
    int64_t ShiftSeconds = 0;
    int64_t Bytes = 0;
    std::string SourcePath;
    std::string TargetPath;
  };
  void Hand(TJob job);
  void Run();
  void Do(TJob& job);

  mutable std::mutex Lock;
  std::condition_variable Changed;
  std::deque<TJob> Queue;
  int64_t QueuedBytes = 0;
  bool Busy = false;       // a job is running
  bool StopAsked = false;  // Stop: files are dropped
  bool Ending = false;     // the destructor: the thread ends
  std::vector<TDone> Done;
  size_t HandedCount = 0;
  std::thread Thread;
};

}  // namespace duovex
