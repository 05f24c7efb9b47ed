// Program entry: headless modes run on the engine alone; a window loads the window library.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessModes.h"
#include "app/StartUp.h"
#include "app/Usage.h"
#include "app/WindowLibrary.h"
#include "core/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/FreedMemory.h"
#include "platform/MessageCatalogue.h"
#include "platform/MessagePatterns.h"
#include "platform/Paths.h"
#include "platform/PrintableText.h"
#include "platform/Prompter.h"
#include "platform/SettingsFile.h"

namespace {

using duovex::FormatText;
using duovex::Translated;

// A line on standard error.
void Say(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
}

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
    Say(Translated("Duovex", "duovex: no display to show a window on (DISPLAY is not set)"));
    return 2;
  }
  // Beside the program itself: /proc/self/exe names the file a link such as bin/duovex points at.
  std::string library = duovex::ProgramFolder() + "/libduovex_windows.so";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    const std::string problem = dlerror();
    Say(FormatText(Translated("Duovex", "duovex: cannot load the window library: %1"),
                   {duovex::PrintableText(problem)}));
    return 2;
  }
  auto run = reinterpret_cast<decltype(&DuovexRunWindows)>(dlsym(handle, "DuovexRunWindows"));
  if (!run) {
    Say(Translated("Duovex", "duovex: the window library has no entry point"));
    return 2;
  }
  return run(argc, argv, &arguments);
}

// Start-up in a headless mode tells nothing: a settings folder that cannot be written (the run
// keeps the built-in rules sets in memory) is no concern of a comparison.
class TQuietPrompter : public duovex::TPrompter {
 public:
  int Ask(duovex::TMessage& message) override { return duovex::DefaultAnswer(message.Buttons); }
};

int RunMode(const duovex::THeadlessOptions& options) {
  duovex::KeepFreedMemory();
  TQuietPrompter quiet;
  duovex::StartUp({}, quiet);
  // A settings file that is there but cannot be read is worth a word: its values are not used.
  const std::string problem = duovex::TSettingsFile(duovex::settings::FileName).ReadProblem();
  if (!problem.empty())
    duovex::DefaultPrompter().Tell(FormatText(Translated("Duovex", "%1 (the defaults are used)"),
                                              {duovex::TranslateComposed(problem)}),
                                   duovex::mkWarning);
  if (options.Mode == "--compare") return duovex::RunCompareMode(options);
  if (options.Mode == "--diff") return duovex::RunDiffMode(options);
  if (options.Mode == "--snapshot") return duovex::RunSnapshotMode(options);
  return duovex::RunReportMode(options);
}

// Writes form with %1 and %2 replaced by the names, without allocating.
void WriteNaming(const char* form, const std::vector<std::string>& names) {
  for (const char* c = form; *c; ++c) {
    const auto n = static_cast<size_t>(c[1] - '1');
    if (c[0] == '%' && (c[1] == '1' || c[1] == '2') && n < names.size()) {
      duovex::WritePrintableText(stderr, names[n]);
      ++c;
    } else {
      std::fputc(*c, stderr);
    }
  }
}

int RunHeadless(const duovex::THeadlessOptions& options) {
  // Looked up before the run: when memory runs out there is none to open a catalogue with.
  const char* outOfMemory = options.Operands.size() >= 2
                                ? Translated("Duovex", "Error: Out of memory comparing %1 and %2")
                                : Translated("Duovex", "Error: Out of memory");
  try {
    return RunMode(options);
  } catch (const std::bad_alloc&) {
    // What the mode held is freed by now; the message needs no more than a few bytes of stack.
    WriteNaming(outOfMemory, options.Operands);
    std::fputc('\n', stderr);
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  duovex::OpenMessageCatalogue();
  duovex::TProgramArguments arguments = duovex::ParseProgramArguments(argc, argv);
  try {
    switch (arguments.Action) {
      case duovex::paHelp:
        std::fputs(duovex::UsageText().c_str(), stdout);
        return 0;
      case duovex::paVersion:
        std::puts(duovex::VersionText().c_str());
        return 0;
      case duovex::paBadArguments:
        Say(FormatText(Translated("Duovex", "duovex: %1"),
                       {duovex::PrintableText(arguments.Problem)}));
        std::fputs(duovex::UsageText().c_str(), stderr);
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
    Say(FormatText(Translated("Duovex", "Error: %1"), {duovex::TranslateComposed(e.what())}));
  }
  return 2;
}
