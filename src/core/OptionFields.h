#pragma once
// Reading and writing the option fields of one settings section through a single list of
// (key, field, default): the list is written once, as a function that hands each entry to a
// visitor, and the reader and the writer below are the two visitors.
#include <string>

#include "platform/SettingsFile.h"

namespace duovex {

class TOptionReader {
 public:
  TOptionReader(const TSettingsFile& ini, const char* section) : Ini(ini), Section(section) {}
  void operator()(const char* key, bool& field, bool fallback) const {
    field = Ini.ReadBool(Section, key, fallback);
  }
  void operator()(const char* key, int& field, int fallback) const {
    field = Ini.ReadInteger(Section, key, fallback);
  }
  void operator()(const char* key, std::string& field, const char* fallback) const {
    field = Ini.ReadString(Section, key, fallback);
  }

 private:
  const TSettingsFile& Ini;
  const char* Section;
};

class TOptionWriter {
 public:
  TOptionWriter(TSettingsFile& ini, const char* section) : Ini(ini), Section(section) {}
  void operator()(const char* key, const bool& field, bool /*fallback*/) const {
    Ini.WriteBool(Section, key, field);
  }
  void operator()(const char* key, const int& field, int /*fallback*/) const {
    Ini.WriteInteger(Section, key, field);
  }
  void operator()(const char* key, const std::string& field, const char* /*fallback*/) const {
    Ini.WriteString(Section, key, field);
  }

 private:
  TSettingsFile& Ini;
  const char* Section;
};

}  // namespace duovex
