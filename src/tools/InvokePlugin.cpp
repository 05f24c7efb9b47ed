#include "tools/InvokePlugin.h"

#include <dlfcn.h>

#include <cstring>

#include "core/SettingsKeys.h"
#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/SettingsFile.h"

namespace duovex {

TInternalViewer& InternalViewer() {
  return BoundInternalViewer;
}

namespace {

using TSetIniFilenameProc = void (*)(const unsigned char*);
using TInvokeViewerProc = void (*)(const unsigned char*, const unsigned char*);
using TInfoProc = void (*)(unsigned char*);

// A length byte, the characters, a zero. Names longer than a length byte can hold are refused:
// cutting a path would name another file.
std::string LengthPrefixed(const std::string& text, const std::string& pluginName) {
  if (text.size() > 255)
    throw EDuovexError("File name too long for plugin " + pluginName + ": " + text);
  std::string buffer(1, static_cast<char>(text.size()));
  buffer += text;
  buffer += '\0';
  return buffer;
}

const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

class TPluginLibrary {
 public:
  explicit TPluginLibrary(const std::string& name) {
    std::string path = PluginLibraryPath(name);
    if (!path.empty()) Handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) throw EDuovexError("Plugin " + name + " not found");
  }
  ~TPluginLibrary() { dlclose(Handle); }
  TPluginLibrary(const TPluginLibrary&) = delete;
  TPluginLibrary& operator=(const TPluginLibrary&) = delete;

  template <class Proc>
  Proc Find(const char* entry) const {
    return reinterpret_cast<Proc>(dlsym(Handle, entry));
  }

 private:
  void* Handle = nullptr;
};

// Runs plugin code while its library is loaded. What the plugin throws is copied out as text
// before the library goes, since its exception objects live in the library's code: the text is
// returned, empty when the call succeeded.
template <class Call>
std::string RunPluginCode(const std::string& name, Call call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Plugin " + name + " failed";
  }
  return "";
}

bool IsInternalViewer(const std::string& name) {
  return SameTextIgnoringCase(name, DefaultViewerName) ||
         SameTextIgnoringCase(name, InternalViewerName);
}

int ShowInternalViewer(const std::string& left, const std::string& right, TPrompter& prompter) {
  TViewerRequest request{left, right, ViewerStartOptions.Value("mergeoutput"),
                         ViewerStartOptions.IndexOfName("noedit") >= 0};
  if (!InternalViewer()) {
    prompter.Tell("The file viewer is not available.", mkInformation);
    return 0;
  }
  return InternalViewer()(request) ? 1 : 0;
}

}  // namespace

std::string PluginLibraryPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  return AddBackslash(ProgramFolder()) + name + ".so";
}

int InvokePlugin(const std::string& name, const std::string& left, const std::string& right,
                 TPrompter& prompter) {
  if (IsInternalViewer(name)) return ShowInternalViewer(left, right, prompter);
  const std::string leftText = LengthPrefixed(left, name);
  const std::string rightText = LengthPrefixed(right, name);
  // The full path of the settings file in use, so that a plugin never writes one of its own in
  // whatever its current folder is.
  const std::string iniText = LengthPrefixed(TSettingsFile(settings::FileName).Path(), name);
  int result = -1;
  std::string failure;
  {
    TPluginLibrary library(name);
    failure = RunPluginCode(name, [&] {
      if (auto setIni = library.Find<TSetIniFilenameProc>("SetIniFilename")) setIni(Bytes(iniText));
      if (auto invoke = library.Find<TInvokeViewerProc>("InvokeViewer")) {
        invoke(Bytes(leftText), Bytes(rightText));
        result = 0;
      }
    });
  }
  if (!failure.empty()) throw EDuovexError(failure);
  return result;
}

std::string PluginInfo(const std::string& name) {
  unsigned char buffer[256] = {};
  std::string failure;
  {
    TPluginLibrary library(name);
    auto info = library.Find<TInfoProc>("Info");
    if (!info) return "";
    const std::string fileName = (name + ".so").substr(0, 255);
    buffer[0] = static_cast<unsigned char>(fileName.size());
    // The name is length-prefixed, not terminated.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(buffer + 1, fileName.data(), fileName.size());
    failure = RunPluginCode(name, [&] { info(buffer); });
  }
  if (!failure.empty()) throw EDuovexError(failure);
  std::string description(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
  const size_t lineEnd = description.find_first_of("\r\n");
  return lineEnd == std::string::npos ? description : description.substr(0, lineEnd);
}

}  // namespace duovex
