// Program entry: headless modes run on the engine alone; a window loads the window library.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "ui/WindowLibrary.h"

namespace {
std::string ProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/'));
}

int RunWindows(int argc, char** argv) {
  std::string library = ProgramFolder() + "/libduovex_windows.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::fprintf(stderr, "duovex: cannot load the window library: %s\n", dlerror());
    return 2;
  }
  auto run = reinterpret_cast<decltype(&DuovexRunWindows)>(dlsym(handle, "DuovexRunWindows"));
  if (!run) {
    std::fprintf(stderr, "duovex: the window library has no entry point\n");
    return 2;
  }
  return run(argc, argv);
}
}  // namespace

int main(int argc, char** argv) { return RunWindows(argc, argv); }
