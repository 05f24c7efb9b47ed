/*
 * Edits a list of text lines by index and reads lines of the form name=value as a small table.
 * Names are looked up from the top, so the first of several equal names wins. Indexes are used
 * unchecked, so callers must pass valid ones.
 */
#include "app/StringList.h"

#include <algorithm>

namespace duovex {

// Changes only A to Z, whatever the locale; the bytes of UTF-8 letters beyond ASCII stay as they
// are.
std::string AsciiLower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

void TStringList::Insert(int index, const std::string& line) {
  Lines.insert(Lines.begin() + index, line);
}

void TStringList::Delete(int index) { Lines.erase(Lines.begin() + index); }

// The index to counts after the removal: moving 0 to 2 in A, B, C gives B, C, A.
void TStringList::Move(int from, int to) {
  if (from == to) return;
  std::string line = Lines[static_cast<size_t>(from)];
  Delete(from);
  Insert(to, line);
}

std::string TStringList::Name(int index) const {
  const std::string& line = Lines[static_cast<size_t>(index)];
  size_t eq = line.find('=');
  return eq == std::string::npos ? line : line.substr(0, eq);
}

// Splits at the first '=', so "a=b=c" gives "b=c"; a line without one gives an empty value.
std::string TStringList::ValueAt(int index) const {
  const std::string& line = Lines[static_cast<size_t>(index)];
  size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameTextIgnoringCase(Name(i), name)) return i;
  return -1;
}

int TStringList::ExactIndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i)
    if (Name(i) == name) return i;
  return -1;
}

std::string TStringList::Value(const std::string& name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueAt(i);
}

// An existing line keeps its place and its own spelling of the name.
void TStringList::SetValue(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  if (i < 0)
    Add(name + "=" + value);
  else
    Lines[static_cast<size_t>(i)] = Name(i) + "=" + value;
}

}  // namespace duovex
