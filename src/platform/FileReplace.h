#pragma once
// Replacing a file without ever leaving half of it behind: the new contents go to a temporary file
// beside the target, which is flushed to disk and then renamed over the target. Any failure (a
// short or failed write, a full disk, a refused rename) removes the temporary file and leaves the
// target as it was. Failures are reported as errno values.
#include <string>
#include <string_view>

namespace duovex {

// Writes bytes as the new contents of path. Returns 0, or the errno of the first failure.
// A path that is a symbolic link replaces the file the link points to, creating it when the link
// dangles; the link stays.
// The new file keeps the old one's permission bits, owner where allowed and extended attributes
// (new files: 0666 less the umask).
[[nodiscard]] int WriteFileReplacing(const std::string& path, std::string_view bytes);

// The streaming form, for outputs too large to build in memory:
//   TReplacingFile out(path); if (!out.Open() || !out.Write(...) || !out.Commit()) ...Error()...
// Destroying it without Commit abandons the new contents.
class TReplacingFile {
 public:
  explicit TReplacingFile(std::string path);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  // Creates the temporary file. False on failure (see Error).
  bool Open();
  // Appends all of data; false (and the file abandoned) on a short or failed write.
  bool Write(std::string_view data);
  // Flushes, closes and renames over the target. False on failure; the target is then untouched.
  bool Commit();
  // Removes the temporary file; the target is untouched.
  void Abandon();

  int Error() const { return ErrorCode; }
  // The file that will be replaced (the link's target where the path is a symbolic link).
  const std::string& Target() const { return TargetPath; }
  const std::string& TempPath() const { return TempName; }

 private:
  bool Fail(int error);

  std::string TargetPath;
  std::string TempName;
  int Fd = -1;
  int ErrorCode = 0;
};

}  // namespace duovex
