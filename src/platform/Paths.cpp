/*
 * Takes path strings apart and asks the system about the folders they name. The extracting helpers
 * work on the text alone. The queries about links, mounts and free space go through
 * NearestExistingAncestor, which makes the path absolute and climbs until a folder exists, so they
 * also accept paths that are not created yet. A failed system call yields a fallback such as "/",
 * -1 or the unresolved path.
 */
#include "platform/Paths.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace duovex {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string AddBackslash(const std::string& path) {
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

std::string RemoveBackslash(const std::string& path) {
  if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
  return path;
}

std::string ExtractFileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFilePath(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileDir(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string ExtractFileExt(const std::string& path) {
  // A dot in a folder name does not count: in "/a.d/b" the last dot lies before the name, so the
  // result is empty.
  size_t start = path.rfind('/');
  start = start == std::string::npos ? 0 : start + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < start) return std::string();
  return path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  std::string old = ExtractFileExt(path);
  return path.substr(0, path.size() - old.size()) + ext;
}

std::string MakeAbsolute(const std::string& path, const std::string& startFolder) {
  std::string full = !path.empty() && path[0] == '/' ? path : startFolder + "/" + path;
  std::vector<std::string> parts;
  size_t start = 0;
  // Parts between slashes are kept or folded one by one: "/a/./b/../c/" leaves a and c, giving
  // "/a/c".
  while (start <= full.size()) {
    size_t slash = full.find('/', start);
    if (slash == std::string::npos) slash = full.size();
    std::string part = full.substr(start, slash - start);
    if (part == "..") {
      // At the root there is nothing to remove, so the ".." is dropped.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

std::string CurrentFolder() {
  std::vector<char> buffer(PATH_MAX);
  // ERANGE means the buffer is too small, so it doubles and tries again.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string NearestExistingAncestor(const std::string& path) {
  std::string folder = MakeAbsolute(path, CurrentFolder());
  // The root ends the climb even when stat fails on it.
  while (!IsFolder(folder) && folder != "/") {
    std::string parent = ExtractFileDir(folder);
    folder = parent.empty() ? "/" : parent;
  }
  return folder;
}

std::string ResolvedPath(const std::string& path) {
  std::string full = MakeAbsolute(path, CurrentFolder());
  std::string existing = NearestExistingAncestor(full);
  // The rest keeps its leading slash: "/a/b/c" with only "/a" existing leaves "/b/c".
  std::string rest = full.substr(existing == "/" ? 0 : existing.size());
  char* real = ::realpath(existing.c_str(), nullptr);
  if (!real) return full;
  std::string resolved = real;
  ::free(real);
  // Appending to "/" would double the slash, since a non-empty rest starts with one.
  if (resolved == "/") return rest.empty() ? "/" : rest;
  return resolved + rest;
}

bool PathWithin(const std::string& inner, const std::string& folder) {
  if (folder == "/") return true;
  // The prefix must end at a slash or at the end of inner, or "/ab" would count as below "/a".
  return inner.compare(0, folder.size(), folder) == 0 &&
         (inner.size() == folder.size() || inner[folder.size()] == '/');
}

std::string MountPointOf(const std::string& path) {
  std::string folder = NearestExistingAncestor(path);
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return "/";
  dev_t device = st.st_dev;
  while (folder != "/") {
    std::string parent = ExtractFileDir(folder);
    // A parent on another device makes folder the mount point.
    if (stat(parent.c_str(), &st) != 0 || st.st_dev != device) break;
    folder = parent;
  }
  return folder;
}

int64_t FreeSpace(const std::string& path) {
  if (path.empty()) return -1;
  struct statvfs vfs;
  if (statvfs(NearestExistingAncestor(path).c_str(), &vfs) != 0) return -1;
  return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

std::string ProgramFolder() {
  std::vector<char> buffer(PATH_MAX + 1);
  // readlink writes no terminating NUL, so the string is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return CurrentFolder();
  return ExtractFileDir(std::string(buffer.data(), static_cast<size_t>(n)));
}

}  // namespace duovex
