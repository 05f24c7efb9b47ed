#pragma once
// A session: two base folders, file-name filters, a rules set and a time-zone offset per side,
// with the one-line text form it is stored in (section "Sessions").
#include <cstdint>
#include <string>

#include "platform/Prompter.h"
#include "platform/StringList.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"

namespace duovex {

enum TCheckResult : uint8_t { crChecked, crCancelled };

class TSession {
 public:
  TSession() = default;

  void Assign(const TSession& source);
  // Name "<untitled>", no base folders, filters "*.*", flags 0; time zones and rules stay.
  void ResetToUntitled();
  // Fills the session from line index of the session list; missing or unreadable fields take
  // their defaults.
  void LoadFromList(int index);
  // Stores the session in the session list (replacing its line in place, or first) and writes
  // the list to the settings file; returns the session's index.
  int SaveToList();
  void MoveToTop();
  // The session string of this session ("left/right/filters//rules/tz/tz/$flags").
  std::string SessionString() const;

  // Setting a different folder or offset makes the session "<untitled>".
  void SetLeftFolder(const std::string& folder);
  void SetRightFolder(const std::string& folder);
  int TimeZone(int side) const { return side == 1 ? LeftTimeZone : RightTimeZone; }
  void SetTimeZone(int side, int hours);

  int DisplayFilter() const { return static_cast<int>((Flags >> 8) & 0xFF); }
  bool OpenAllOnLoad() const { return (Flags & 1u) != 0; }
  bool BackupsOnLoad() const { return (Flags & 2u) != 0; }

  // Offers a replacement (the nearest existing ancestor) for a missing base folder through the
  // "TPathWarning" dialog, asked through prompter.
  TCheckResult CheckBaseFolders(TPrompter& prompter = DefaultPrompter());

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
