#pragma once
// What a copy keeps of its source besides the bytes, as an archiving copy does: the owner (when
// this process may give files away, else the group where it may), the extended attributes (POSIX
// ACLs among them), the permission bits and the times.
#include <sys/stat.h>

#include <cstdint>

namespace duovex {

struct TKeptAttributes {
  int Error = 0;          // errno of a failure that spoils the copy (the mode or times refused)
  int ExtendedError = 0;  // errno of the first extended attribute the target refused
};

// Gives out (an open file or folder) what source (open, described by st) has. The modification
// time moves by shiftSeconds. The mode is set after the owner, which would clear set-id bits.
// With current (out's status now), an owner or mode out has already is not set again.
TKeptAttributes KeepAttributes(int source, int out, const struct stat& st, int64_t shiftSeconds,
                               const struct stat* current = nullptr);
// The extended attributes of source given to out; answers the errno of the first one refused.
int KeepExtendedAttributes(int source, int out);
// The owner and times of st for the link name in the folder open as dirFd (a link has no mode).
int KeepLinkAttributes(int dirFd, const char* name, const struct stat& st, int64_t shiftSeconds);
// Whether an error from setting an extended attribute means the target does not take it.
bool ExtendedAttributeRefused(int error);

}  // namespace duovex
