// A viewer plugin for the tools tests. Every call is appended to the file named by
// DUOVEX_PLUGIN_LOG as one line: the entry point and each text argument as its length byte and
// characters. DUOVEX_PLUGIN_THROW makes InvokeViewer throw. Built once with InvokeViewer and once
// without it (NO_INVOKE_VIEWER).
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

std::string Text(const unsigned char* prefixed) {
  return std::to_string(prefixed[0]) + ":" +
         std::string(reinterpret_cast<const char*>(prefixed + 1), prefixed[0]);
}

void Log(const std::string& line) {
  const char* path = std::getenv("DUOVEX_PLUGIN_LOG");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

struct UnloadLogger {
  ~UnloadLogger() { Log("unloaded"); }
} Logger;

}  // namespace

extern "C" {

void SetIniFilename(const unsigned char* name) {
  Log("SetIniFilename " + Text(name));
}

#ifndef NO_INVOKE_VIEWER
void InvokeViewer(const unsigned char* left, const unsigned char* right) {
  Log("InvokeViewer " + Text(left) + " " + Text(right));
  if (std::getenv("DUOVEX_PLUGIN_THROW")) throw std::runtime_error("viewer broke");
}
#endif

void Info(unsigned char* buffer) {
  std::string text = "Shows " + std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]) +
                     " side by side\r\nsecond line";
  buffer[0] = static_cast<unsigned char>(text.size());
  text.copy(reinterpret_cast<char*>(buffer + 1), text.size());
}

}  // extern "C"
