// Program entry: headless modes run on the engine alone; a window loads the window library.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "app/Usage.h"
#include "app/WindowLibrary.h"
#include "platform/Error.h"
#include "platform/FreedMemory.h"
#include "platform/Paths.h"

namespace {

// Qt aborts the process when it finds no display; say so plainly instead.
bool HaveDisplay() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int RunWindows(int argc, char** argv, const duovex::TProgramArguments& arguments) {
  if (!HaveDisplay()) {
    std::fputs("duovex: no display to show a window on (DISPLAY is not set)\n", stderr);
    return 2;
  }
  // Beside the program itself: /proc/self/exe names the file a link such as bin/duovex points at.
  std::string library = duovex::ProgramFolder() + "/libduovex_windows.so";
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
  return run(argc, argv, &arguments);
}

int RunHeadless(const duovex::THeadlessOptions& options) {
  duovex::KeepFreedMemory();
  duovex::StartProgram({});
  if (options.Mode == "--compare") return duovex::RunCompareMode(options);
  if (options.Mode == "--diff") return duovex::RunDiffMode(options);
  if (options.Mode == "--snapshot") return duovex::RunSnapshotMode(options);
  return duovex::RunReportMode(options);
}

}  // namespace

int main(int argc, char** argv) {
  duovex::TProgramArguments arguments = duovex::ParseProgramArguments(argc, argv);
  try {
    switch (arguments.Action) {
      case duovex::paHelp:
        std::fputs(duovex::UsageText(), stdout);
        return 0;
      case duovex::paVersion:
        std::puts(duovex::VersionText().c_str());
        return 0;
      case duovex::paBadArguments:
        std::fprintf(stderr, "duovex: %s\n%s", arguments.Problem.c_str(), duovex::UsageText());
        return 2;
      case duovex::paHeadless: {
        const int status = RunHeadless(arguments.Options);
        // The run's output is complete: end without taking the process state apart object by
        // object (the comparison tree of a large report takes longer to free than to write).
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
      }
      case duovex::paWindows:
        return RunWindows(argc, argv, arguments);
    }
  } catch (const duovex::EDuovexError& e) {
    std::fprintf(stderr, "Error: %s\n", e.what());
  }
  return 2;
}
