#pragma once
// Temporary files: $TMPDIR (else /tmp), names beginning "CU"; new contents beside their target.
#include <sys/types.h>

#include <string>
#include <utility>

namespace duovex {

// $TMPDIR when set and not empty, else "/tmp"; no final "/".
std::string TempFolder();
// Creates and opens (read-write, mode 0600) a new file "CUxxxxxx" in TempFolder(). Returns the
// descriptor and sets path, or -1 with errno set.
int CreateTempFile(std::string& path);

// The new contents of name in the folder open as dirFd, written before they take that name: an
// unnamed file (O_TMPFILE) where the file system and this process allow linking one in, so that
// nothing is left behind when the process dies; else a hidden spare name beside it.
class TNewFileAt {
 public:
  TNewFileAt(int dirFd, std::string name) : DirFd(dirFd), Name(std::move(name)) {}
  ~TNewFileAt() { Drop(); }
  TNewFileAt(const TNewFileAt&) = delete;
  TNewFileAt& operator=(const TNewFileAt&) = delete;

  // Creates the file: an unnamed one with the permission bits unnamedMode (less the umask; no
  // other process can open it by a name), a named spare owner-only. Answers 0 or errno.
  int Create(mode_t unnamedMode = 0600);
  // Closes the file and gives it the name, replacing what had it (unless NeverReplace). Answers 0
  // or errno.
  int Place();
  // Place takes the name only while it is free: what stands there then stays, and Place answers
  // EEXIST.
  void NeverReplace() { Replaces = false; }
  // Removes the new file; name stays as it was.
  void Drop();
  int Fd() const { return Descriptor; }
  bool Unnamed() const { return Spare.empty(); }

 private:
  int DirFd;
  std::string Name;
  std::string Spare;  // the hidden name of a named new file
  int Descriptor = -1;
  bool Replaces = true;
};

}  // namespace duovex
