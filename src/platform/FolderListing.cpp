#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
}

// Fills item for name in the folder open as dirFd (or a path relative to the working folder
// when dirFd is AT_FDCWD). A broken link is described by the link itself, as a file.
bool StatAt(int dirFd, const char* path, const std::string& name, TListedItem& item,
            TTimeMemo& times) {
  struct stat st;
  if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  item.Name = name;
  item.Link = S_ISLNK(st.st_mode);
  if (item.Link) {
    struct stat target;
    if (fstatat(dirFd, path, &target, 0) == 0) {
      Describe(name, target, item, times);
      return true;
    }
    Describe(name, st, item, times);
    item.Attributes = (item.Attributes & ~uint32_t{atSystem}) | atArchive;  // cannot be opened
    item.Size = 0;
    return true;
  }
  Describe(name, st, item, times);
  return true;
}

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

// Opens the folder at path; one too long for the system is walked from its start with openat,
// each folder relative to the one above. Answers the descriptor, or -1 with errno set.
int OpenFolder(const std::string& path) {
  constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  int fd = open(path.c_str(), flags);
  if (fd >= 0 || errno != ENAMETOOLONG) return fd;
  fd = open(!path.empty() && path[0] == '/' ? "/" : ".", flags);
  size_t at = 0;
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
  TTimeMemo times;
  while (struct dirent* d = readdir(dir)) {
    const char* name = d->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    TListedItem item;
    if (StatAt(fd, name, name, item, times)) items.push_back(std::move(item));
  }
  closedir(dir);
  return true;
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
  int folded = CompareTextIgnoringCase(a, b);
  if (folded != 0) return folded;
  int plain = a.compare(b);
  return plain < 0 ? -1 : (plain > 0 ? 1 : 0);
}

}  // namespace duovex
