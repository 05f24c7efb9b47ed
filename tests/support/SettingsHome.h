#pragma once
// Runs a test with DUOVEX_HOME set to a folder of its own (restored afterwards), and reads back
// the settings file.
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "support/TempTree.h"

namespace duovex::test {

class SettingsHome {
 public:
  SettingsHome() {
    const char* old = std::getenv("DUOVEX_HOME");
    HadOld = old != nullptr;
    if (old) Old = old;
    ::setenv("DUOVEX_HOME", Tree.Path("home").c_str(), 1);
  }
  ~SettingsHome() {
    if (HadOld)
      ::setenv("DUOVEX_HOME", Old.c_str(), 1);
    else
      ::unsetenv("DUOVEX_HOME");
  }
  std::string Folder() const { return Tree.Path("home"); }
  std::string IniPath() const { return Tree.Path("home/DUOVEX16.INI"); }
  bool IniExists() const { return Tree.Exists("home/DUOVEX16.INI"); }
  std::string Ini() const { return Tree.Read("home/DUOVEX16.INI"); }
  void WriteIni(const std::string& text) { Tree.Write("home/DUOVEX16.INI", text); }

  TempTree Tree;

 private:
  std::string Old;
  bool HadOld = false;
};

// Modification time in nanoseconds and inode: a rewrite by rename changes both.
inline std::pair<long long, ino_t> FileStamp(const std::string& path) {
  struct stat st = {};
  ::stat(path.c_str(), &st);
  return {st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, st.st_ino};
}

}  // namespace duovex::test
