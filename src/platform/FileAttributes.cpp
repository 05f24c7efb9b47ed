/*
 * Maps Unix file status to DOS attribute bits and back. Reading follows links and falls back to
 * the link itself when its target cannot be reached; writing changes permission bits alone.
 */
#include "platform/FileAttributes.h"

#include <cerrno>

#include "platform/Paths.h"

namespace duovex {

int AttributesOf(const std::string& name, const struct stat& st) {
  int attributes = 0;
  if ((st.st_mode & S_IWUSR) == 0) attributes |= atReadOnly;
  if (!name.empty() && name[0] == '.') attributes |= atHidden;
  if (S_ISDIR(st.st_mode))
    attributes |= atFolder;
  else if (S_ISREG(st.st_mode))
    attributes |= atArchive;
  else
    attributes |= atSystem;
  return attributes;
}

int FileGetAttr(const std::string& path) {
  std::string name = ExtractFileName(RemoveBackslash(path));
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return AttributesOf(name, st);
  if (lstat(path.c_str(), &st) != 0) return -1;
  // A broken link: a file that cannot be opened.
  st.st_mode = S_IFREG | 0666;
  return AttributesOf(name, st);
}

int FileSetAttr(const std::string& path, int attributes) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return errno;
  mode_t mode = st.st_mode & 07777;
  // Setting the bit turns 0664 into 0444; clearing it turns 0444 into 0644, as only the owner gets
  // write permission back.
  mode_t wanted =
      (attributes & atReadOnly) != 0 ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
  // Skips chmod when nothing changes, so this succeeds even on a file the caller may not change.
  if (wanted == mode) return 0;
  return chmod(path.c_str(), wanted) == 0 ? 0 : errno;
}

}  // namespace duovex
