// Fuzzes the settings file's text model. Input: section \x01 key \x01 value \x01 file bytes.
// Checks that parsing keeps the bytes, that a write is read back and keeps every line it does not
// own, and that an erased section is gone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniText.h"
#include "platform/SettingsFile.h"

using duovex::TIniText;

namespace {

std::string_view Next(std::string_view& data) {
  size_t sep = data.find('\x01');
  if (sep == std::string_view::npos) return {};
  std::string_view part = data.substr(0, sep);
  data.remove_prefix(sep + 1);
  return part;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

std::string Trim(std::string s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return s.substr(i);
}

// Reports the failing check's line before aborting, so that a finding explains itself.
#define Check(ok)                                                \
  do {                                                           \
    if (!(ok)) {                                                 \
      std::fprintf(stderr, "check failed: line %d\n", __LINE__); \
      std::abort();                                              \
    }                                                            \
  } while (false)

// after is before with one place changed: lines inserted there and at most `missing` of before's
// lines replaced; everything before and after that place is kept as it was.
bool KeepsLines(const std::string& before, const std::string& after, size_t missing) {
  std::vector<std::string> a = Lines(before), b = Lines(after);
  size_t limit = std::min(a.size(), b.size());
  size_t prefix = 0;
  while (prefix < limit && a[prefix] == b[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < limit - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return prefix + suffix + missing >= a.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string_view data(reinterpret_cast<const char*>(bytes), size);
  std::string section(Next(data)), key(Next(data)), value(Next(data));
  std::string text(data);

  TIniText ini(text);
  Check(ini.Text() == text);
  for (const std::string& name : ini.KeyNames(section)) {
    std::string v;
    Check(ini.Find(section, name, v));
    int n;
    duovex::ParseSettingsInteger(v, n);
  }

  std::string cleanKey = TIniText::CleanName(key);
  std::string cleanSection = TIniText::CleanName(section);
  bool plainKey = !cleanKey.empty() && cleanKey.find('=') == std::string::npos;
  if (plainKey && cleanSection.find_first_of("]=") == std::string::npos) {
    TIniText written(text);
    written.Write(section, key, value);
    std::string v;
    Check(written.Find(section, key, v));
    Check(v == Trim(TIniText::CleanValue(value)));
    Check(KeepsLines(text, written.Text(), 1));
    Check(TIniText(written.Text()).Text() == written.Text());

    TIniText erased(written.Text());
    Check(erased.EraseSection(section));
    Check(!erased.Find(section, key, v));
    Check(erased.KeyNames(section).empty());
  }
  return 0;
}
