#include "platform/IniText.h"

#include "platform/TextCase.h"

namespace duovex {

namespace {

constexpr size_t MaxNameLength = 127;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view UpToLineBreak(std::string_view s) {
  size_t end = 0;
  while (end < s.size() && s[end] != '\0' && s[end] != '\r' && s[end] != '\n') ++end;
  return s.substr(0, end);
}

// The section name of a header line; false for any other line. A line holding "=" is a key, so
// that keys such as "[work]" or "[old" (with any value) read back as keys; section names therefore
// never hold "=".
bool HeaderName(std::string_view line, std::string_view& name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[' || line.find('=') != std::string_view::npos) return false;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(line.substr(1, close - 1));
  return true;
}

// The key and value of a key line; false for a line without "=" or with an empty key.
bool KeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  return !key.empty();
}

// A name as it is compared: up to a NUL, CR or LF, blanks trimmed, at most 127 characters.
std::string_view NameView(std::string_view name) {
  name = Trim(UpToLineBreak(name));
  if (name.size() > MaxNameLength) name = Trim(name.substr(0, MaxNameLength));
  return name;
}

}  // namespace

std::string TIniText::CleanName(std::string_view name) {
  return std::string(NameView(name));
}

std::string TIniText::CleanValue(std::string_view value) {
  return std::string(UpToLineBreak(value));
}

TIniText::TIniText(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string_view::npos) {
      Lines.emplace_back(bytes.substr(start));
      return;
    }
    Lines.emplace_back(bytes.substr(start, nl - start));
    start = nl + 1;
  }
  FinalNewline = !Lines.empty();
}

std::string TIniText::Text() const {
  std::string out;
  for (size_t i = 0; i < Lines.size(); ++i) {
    out += Lines[i];
    if (i + 1 < Lines.size() || FinalNewline) out += '\n';
  }
  return out;
}

std::string TIniText::Eol() const {
  return !Lines.empty() && !Lines[0].empty() && Lines[0].back() == '\r' ? "\r\n" : "\n";
}

int TIniText::FindSection(std::string_view section) const {
  std::string wanted = CleanName(section);
  std::string_view name;
  for (size_t i = 0; i < Lines.size(); ++i)
    if (HeaderName(Lines[i], name) && SameTextIgnoringCase(NameView(name), wanted))
      return static_cast<int>(i);
  return -1;
}

int TIniText::SectionEnd(int header) const {
  std::string_view name;
  size_t i = static_cast<size_t>(header) + 1;
  while (i < Lines.size() && !HeaderName(Lines[i], name)) ++i;
  return static_cast<int>(i);
}

int TIniText::FindKey(int header, std::string_view key) const {
  std::string wanted = CleanName(key);
  if (wanted.empty()) return -1;
  std::string_view k, v;
  int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i)
    if (KeyLine(Lines[static_cast<size_t>(i)], k, v) && SameTextIgnoringCase(NameView(k), wanted))
      return i;
  return -1;
}

bool TIniText::Find(std::string_view section, std::string_view key, std::string& value) const {
  int header = FindSection(section);
  if (header < 0) return false;
  int line = FindKey(header, key);
  if (line < 0) return false;
  std::string_view k, v;
  KeyLine(Lines[static_cast<size_t>(line)], k, v);
  value = std::string(Trim(UpToLineBreak(v)));  // a value ends at a NUL, as a written one does
  return true;
}

std::vector<std::string> TIniText::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  int header = FindSection(section);
  if (header < 0) return names;
  std::string_view k, v;
  int end = SectionEnd(header);
  for (int i = header + 1; i < end; ++i)
    if (KeyLine(Lines[static_cast<size_t>(i)], k, v) && !NameView(k).empty())
      names.emplace_back(NameView(k));
  return names;
}

void TIniText::Write(std::string_view section, std::string_view key, std::string_view value) {
  std::string name = CleanName(key);
  if (name.empty()) return;
  std::string eol = Eol();
  std::string cr = eol.size() == 2 ? "\r" : "";
  std::string line = name + "=" + CleanValue(value);
  int header = FindSection(section);
  if (header < 0) {
    if (!Lines.empty() && !Trim(Lines.back()).empty()) Lines.push_back(cr);
    Lines.push_back("[" + CleanName(section) + "]" + cr);
    Lines.push_back(line + cr);
    FinalNewline = true;
    return;
  }
  int existing = FindKey(header, key);
  if (existing >= 0) {
    std::string& old = Lines[static_cast<size_t>(existing)];
    old = line + (!old.empty() && old.back() == '\r' ? "\r" : "");
    return;
  }
  // After the section's last non-blank line, so that blank separators stay before the next one.
  int at = SectionEnd(header);
  while (at > header + 1 && Trim(Lines[static_cast<size_t>(at - 1)]).empty()) --at;
  if (at == static_cast<int>(Lines.size())) FinalNewline = true;
  Lines.insert(Lines.begin() + at, line + cr);
}

bool TIniText::EraseSection(std::string_view section) {
  bool erased = false;
  for (int header = FindSection(section); header >= 0; header = FindSection(section)) {
    int end = SectionEnd(header);
    Lines.erase(Lines.begin() + header, Lines.begin() + end);
    erased = true;
  }
  return erased;
}

}  // namespace duovex
