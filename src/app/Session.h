#pragma once
// A session: two base folders, file-name filters, a rules set and a time-zone offset per side,
// with the one-line text form it is stored in (section "Sessions").
#include <cstdint>
#include <string>

#include "app/StringList.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

namespace duovex {

class TSession {
 public:
  std::string Name;
  std::string LeftBaseFolder;
  std::string RightBaseFolder;
  TStringList Filters;
  TFolderCompareRules FolderRules;
  TRulesObject TextRules;  // its Name is the session's rules name
  int16_t LeftTimeZone = 0;
  int16_t RightTimeZone = 0;
  uint32_t Flags = 0;
};

}  // namespace duovex
