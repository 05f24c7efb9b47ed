#pragma once
// Walking a tree by descriptors: each folder is opened relative to the one above it and never
// through a symbolic link, so an entry swapped for a link after it was listed is not followed out
// of the tree. Only the base folder is opened by its path (a base folder may itself be a link).
#include <sys/stat.h>

#include <string>
#include <vector>

namespace duovex {

// An open descriptor, closed when it goes.
class TUniqueFd {
 public:
  explicit TUniqueFd(int fd = -1) : Fd(fd) {}
  ~TUniqueFd() { Reset(); }
  TUniqueFd(TUniqueFd&& other) noexcept : Fd(other.Fd) { other.Fd = -1; }
  TUniqueFd& operator=(TUniqueFd&& other) noexcept {
    if (this != &other) {
      Reset();
      Fd = other.Fd;
      other.Fd = -1;
    }
    return *this;
  }
  TUniqueFd(const TUniqueFd&) = delete;
  TUniqueFd& operator=(const TUniqueFd&) = delete;
  void Reset();
  bool Valid() const { return Fd >= 0; }
  int Get() const { return Fd; }
  // Gives the descriptor up to the caller.
  int Release() {
    const int fd = Fd;
    Fd = -1;
    return fd;
  }

 private:
  int Fd;
};

// Opens the folder base (links followed) and then each of parts below it without following a
// link. Answers the descriptor, or -errno: ELOOP or ENOTDIR when a part is a link or no folder.
int OpenFolderBelow(const std::string& base, const std::vector<std::string>& parts);
// Opens the folder name in the folder open as dirFd, never through a link; descriptor or -errno.
int OpenFolderAt(int dirFd, const std::string& name);
// The folder of path and its last name ("a/b/c": "a/b" and "c"; "c": "." and "c").
std::pair<std::string, std::string> SplitLast(const std::string& path);

struct TNamedStatus {
  std::string Name;
  struct stat Status;  // the entry's own status: a link is described as a link
};

// Every entry of the folder open as dirFd ("." and ".." left out), hidden ones included. False
// with errno set when it cannot be read.
bool ListFolderAt(int dirFd, std::vector<TNamedStatus>& items);

}  // namespace duovex
