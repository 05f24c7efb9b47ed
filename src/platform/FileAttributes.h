#pragma once
// DOS attribute bits of a file, derived from its status. An entry shows what its link points to;
// a broken link reads as a plain file (which then cannot be opened).
#include <sys/stat.h>

#include <string>

namespace duovex {

// The DOS attribute bits, of files on disk and of entries in the comparison tree.
enum TAttribute : int {
  atReadOnly = 0x01,  // the owner may not write
  atHidden = 0x02,    // the name begins with "."
  atSystem = 0x04,    // neither a regular file nor a folder (device, FIFO, socket)
  atFolder = 0x10,
  atArchive = 0x20,  // every regular file
};

// The bits for an entry called name (the name part only) with the given status.
int AttributesOf(const std::string& name, const struct stat& st);
// The bits of the file at path; -1 when there is nothing there at all.
int FileGetAttr(const std::string& path);
// Applies the read-only bit (set: no write permission for anyone; clear: the owner may write);
// the other bits are accepted and ignored. Returns 0 or errno.
int FileSetAttr(const std::string& path, int attributes);

}  // namespace duovex
