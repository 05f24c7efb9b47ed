#pragma once
// A list of text lines, most of them of the form name "=" value: the session, plugin, Send To and
// rules lists, filter lists, report lines. Name lookups ignore letter case (A-Z folded), as the
// settings file's keys do; ExactIndexOfName compares names exactly.
#include <string>
#include <vector>

#include "platform/TextCase.h"  // AsciiLower and SameTextIgnoringCase, for the lists' users

namespace duovex {

class TStringList {
 public:
  std::vector<std::string> Lines;

  int Count() const { return static_cast<int>(Lines.size()); }
  bool Empty() const { return Lines.empty(); }
  void Clear() { Lines.clear(); }
  void Add(const std::string& line) { Lines.push_back(line); }
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Move(int from, int to);
  const std::string& operator[](int index) const { return Lines[static_cast<size_t>(index)]; }

  // The text before the first "=" of line index (the whole line when it has none).
  std::string Name(int index) const;
  // The text after the first "=" of line index (empty when it has none).
  std::string ValueAt(int index) const;
  // Index of the first line whose name equals name ignoring case, or -1.
  int IndexOfName(const std::string& name) const;
  // Index of the first line whose name equals name exactly, or -1.
  int ExactIndexOfName(const std::string& name) const;
  // The value of the first line named name (ignoring case), or empty.
  std::string Value(const std::string& name) const;
  // Replaces the value of the line named name (ignoring case), or appends name=value.
  void SetValue(const std::string& name, const std::string& value);
};

}  // namespace duovex
