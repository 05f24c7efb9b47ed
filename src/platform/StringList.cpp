/*
 * Edits the lines by index and reads them as name=value pairs. The pairs are not stored apart:
 * every lookup splits the lines again at their first "=" and scans from the top, so with duplicate
 * names the first line wins. Indexes are not checked here; callers must pass valid ones.
 */
#include "platform/StringList.h"

#include <algorithm>

namespace duovex {

void TStringList::Insert(int index, const std::string& line) {
  Lines.insert(Lines.begin() + index, line);
}

void TStringList::Delete(int index) {
  Lines.erase(Lines.begin() + index);
}

void TStringList::Move(int from, int to) {
  if (from == to) return;
  std::string line = Lines[static_cast<size_t>(from)];
  // The index to counts in the list after this removal: moving 0 to 2 in A, B, C gives B, C, A.
  Delete(from);
  Insert(to, line);
}

std::string TStringList::Name(int index) const {
  const std::string& line = Lines[static_cast<size_t>(index)];
  size_t eq = line.find('=');
  return eq == std::string::npos ? line : line.substr(0, eq);
}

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

void TStringList::SetValue(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  if (i < 0)
    Add(name + "=" + value);
  else
    Lines[static_cast<size_t>(i)] = Name(i) + "=" + value;
}

}  // namespace duovex
