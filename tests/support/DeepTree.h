#pragma once
// Folders "d...d" (200 bytes a name) nested below a root until the path is longer than
// PATH_MAX, with one file at the bottom; made and removed relative to each other, as the whole
// path can't be named at once.
#include <string>

namespace duovex::test {

class DeepTree {
 public:
  DeepTree(const std::string& root, const std::string& leafContent = {});
  ~DeepTree();
  DeepTree(const DeepTree&) = delete;
  DeepTree& operator=(const DeepTree&) = delete;

  // The path of the bottom folder; its file is Path + "/" + Leaf.
  std::string Path;
  static constexpr const char* Leaf = "leaf";
  static constexpr size_t PartLength = 200;

 private:
  // The folder at level (0: root) opened one folder at a time.
  int OpenLevel(int level) const;
  std::string Root;
  std::string Part = std::string(PartLength, 'd');
  int Depth = 0;
};

}  // namespace duovex::test
