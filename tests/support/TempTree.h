#pragma once
// A real temporary folder for a test, filled from a table of entries, removed at the end.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace duovex::test {

struct TreeEntry {
  TreeEntry(std::string path, std::string content = {}, std::time_t time = 0, bool readOnly = false)
      : Path(std::move(path)), Content(std::move(content)), Time(time), ReadOnly(readOnly) {}
  std::string Path;      // relative; a path ending in "/" is a folder
  std::string Content;   // file bytes
  std::time_t Time = 0;  // modification time; 0: a folder's time of creation, or for a file
                         // the time all such files share (the first one's, whole seconds)
  bool ReadOnly = false;
};

class TempTree {
 public:
  TempTree();
  explicit TempTree(const std::vector<TreeEntry>& entries);
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& Root() const { return RootPath; }
  // Root + "/" + relative.
  std::string Path(const std::string& relative) const;
  void Add(const TreeEntry& entry);
  void Write(const std::string& relative, const std::string& content);
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string RootPath;
};

// A local time as a time_t (year, month 1-12, ...), for fixture times.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace duovex::test
