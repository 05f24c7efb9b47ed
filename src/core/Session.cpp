/*
 * Converts a session to and from its one-line text, keeps its line in SessionList and checks its
 * base folders. The line is a row of fields split at "/", so folders and filters are escaped on
 * writing and unescaped on reading, and SessionString and LoadFromList must agree on the field
 * order. Loading also takes the rules from RulesList by name. Changing a folder or an offset
 * renames the session to the untitled name, so that a later save does not overwrite the stored
 * one.
 */
#include "core/Session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/SettingsKeys.h"
#include "platform/HexDigit.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace {

// Base folders may hold "/", the field separator: "%", "/" and control characters are written
// as "%" and two hex digits.
std::string EncodeFolder(const std::string& folder) {
  std::string out;
  // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and
  // count as control characters. "/home/a" becomes "%2Fhome%2Fa".
  for (unsigned char c : folder) {
    if (c == '%' || c == '/' || c < 32) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// A "%" not followed by two hex digits stays as it is.
std::string DecodeFolder(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // i + 2 must still be inside the text, so "%2" at the end is copied literally.
    if (field[i] == '%' && i + 2 < field.size() && HexDigitValue(field[i + 1]) >= 0 &&
        HexDigitValue(field[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(field[i + 1]) * 16 + HexDigitValue(field[i + 2]));
      i += 2;
    } else {
      out += field[i];
    }
  }
  return out;
}

// A filter may end with "/" (a folder mask): "%" and "/" are written as "%25" and "%2F".
std::string EncodeFilter(const std::string& filter) {
  std::string out;
  for (char c : filter) {
    if (c == '%')
      out += "%25";
    else if (c == '/')
      out += "%2F";
    else
      out += c;
  }
  return out;
}

// Only "%25" and "%2F" (either case) are read back, so that the filters of strings written
// before folder masks, which could hold any other "%", load as they were.
std::string DecodeFilter(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '%' && i + 2 < field.size() && field[i + 1] == '2') {
      const char d = field[i + 2];
      if (d == '5' || d == 'F' || d == 'f') {
        out += d == '5' ? '%' : '/';
        i += 2;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// Hands out the fields from left to right. Once the text is used up Next keeps returning an empty
// string, so a missing field looks just like an empty one and the caller's defaults cover both.
class TFieldReader {
 public:
  explicit TFieldReader(std::string value) : Rest(std::move(value)) {}
  std::string Next() {
    size_t slash = Rest.find('/');
    std::string field = Rest.substr(0, slash);
    Rest = slash == std::string::npos ? std::string() : Rest.substr(slash + 1);
    return field;
  }

 private:
  std::string Rest;
};

// A time-zone field: an integer (ParseIntegerText) clamped to -12..12; 0 when unreadable.
int16_t ReadTimeZone(const std::string& field) {
  int v = 0;
  if (!ParseIntegerText(field, v)) return 0;
  return static_cast<int16_t>(v < -12 ? -12 : (v > 12 ? 12 : v));
}

bool IsFolder(const std::string& path) {
  struct stat st;
  // Search permission is required too: a folder that exists but cannot be entered counts as
  // unavailable.
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

// Checks one folder; false when the user cancelled. replaced is set when a new text was taken.
bool CheckFolder(std::string& folder, bool& replaced, TPrompter& prompter) {
  if (IsFolder(folder)) return true;
  // The caller has the busy cursor on; it goes off while the user answers and comes back before
  // either return below.
  SetBusyCursor(false);
  TMessage m;
  m.Kind = mkWarning;
  m.Dialog = "TPathWarning";
  m.Caption = "Path Not Found";
  m.Text = "Folder not available.";
  m.Fields = {folder};
  // Input carries the suggestion into the dialog and the user's text back out.
  m.Input = NearestExistingAncestor(folder);
  m.Buttons = mbOK | mbCancel;
  int answer = prompter.Ask(m);
  SetBusyCursor(true);
  if (answer != mrOk) return false;
  folder = m.Input;
  replaced = true;
  return true;
}

}  // namespace

void TSession::Assign(const TSession& source) {
  Name = source.Name;
  LeftBaseFolder = source.LeftBaseFolder;
  RightBaseFolder = source.RightBaseFolder;
  Filters = source.Filters;
  FolderRules.Assign(source.FolderRules);
  TextRules.Assign(source.TextRules);
  LeftTimeZone = source.LeftTimeZone;
  RightTimeZone = source.RightTimeZone;
  Flags = source.Flags;
}

void TSession::ResetToUntitled() {
  Name = settings::UntitledName;
  LeftBaseFolder.clear();
  RightBaseFolder.clear();
  Filters.Clear();
  Filters.Add("*.*");
  Flags = 0;
}

void TSession::LoadFromList(int index) {
  Name = SessionList.Name(index);
  // The value comes from the line found by exact name; index itself serves only when that search
  // finds nothing.
  int line = SessionList.ExactIndexOfName(Name);
  TFieldReader fields(SessionList.ValueAt(line < 0 ? index : line));
  LeftBaseFolder = DecodeFolder(fields.Next());
  RightBaseFolder = DecodeFolder(fields.Next());
  Filters.Clear();
  for (std::string filter = fields.Next(); !filter.empty(); filter = fields.Next())
    Filters.Add(DecodeFilter(filter));
  if (Filters.Empty()) Filters.Add("*.*");
  std::string rulesName = fields.Next();
  if (rulesName.empty()) rulesName = settings::DefaultRulesName;
  TextRules.Name = rulesName;
  // Both rules objects read the same stored string, which holds the folder part and the text part.
  FolderRules.LoadFromString(RulesList.Value(rulesName));
  TextRules.LoadFromString(RulesList.Value(rulesName));
  LeftTimeZone = ReadTimeZone(fields.Next());
  RightTimeZone = ReadTimeZone(fields.Next());
  Flags = 0;
  int flags = 0;
  if (ParseIntegerText(fields.Next(), flags)) Flags = static_cast<uint32_t>(flags);
}

std::string TSession::SessionString() const {
  std::string s = EncodeFolder(LeftBaseFolder) + "/" + EncodeFolder(RightBaseFolder);
  // An empty filter is left out because on loading it would end the filter list early.
  for (const std::string& filter : Filters.Lines)
    if (!filter.empty()) s += "/" + EncodeFilter(filter);
  const std::string& rules = TextRules.Name;
  bool defaultRules = rules.empty() || rules == settings::DefaultRulesName;
  // With nothing but defaults left, the line stops after the filters; LoadFromList fills in the
  // rest.
  if (defaultRules && LeftTimeZone == 0 && RightTimeZone == 0 && Flags == 0) return s;
  // The first slash ends the last filter, the second leaves the empty field that marks the end of
  // the filters. With rules "Quick", left offset 2, right 0 and flags 1 the tail is
  // "//Quick/2//$1".
  s += "//";
  // Written without escaping, so the name must hold no "/"; CleanRulesName replaces it in new
  // names.
  if (!defaultRules) s += rules;
  s += "/";
  if (LeftTimeZone) s += std::to_string(LeftTimeZone);
  s += "/";
  if (RightTimeZone) s += std::to_string(RightTimeZone);
  if (Flags) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "/$%X", Flags);
    s += hex;
  }
  return s;
}

int TSession::SaveToList() {
  std::string line = Name + "=" + SessionString();
  int found = -1;
  // No break: if several lines share the name, the last one is replaced.
  for (int i = 0; i < SessionList.Count(); ++i)
    if (SessionList.Name(i) == Name) found = i;
  if (found < 0) {
    // An untitled line at the top gives way to the newly saved session.
    if (SessionList.Count() > 0 && SessionList.Name(0) == settings::UntitledName)
      SessionList.Delete(0);
    SessionList.Insert(0, line);
    found = 0;
  } else {
    SessionList.Lines[static_cast<size_t>(found)] = line;
  }
  // Sessions merged in from the file are added at the end, so found still points at this session.
  SaveSessionList();
  return found;
}

void TSession::MoveToTop() {
  int found = SessionList.ExactIndexOfName(Name);
  // Absent (negative) or already first: nothing to move.
  if (found <= 0) return;
  if (SessionList.Name(0) == settings::UntitledName) {
    SessionList.Delete(0);
    --found;
  }
  SessionList.Move(found, 0);
}

void TSession::SetLeftFolder(const std::string& folder) {
  // Compared as plain text: "/a" and "/a/" count as different folders.
  if (folder == LeftBaseFolder) return;
  LeftBaseFolder = folder;
  Name = settings::UntitledName;
}

void TSession::SetRightFolder(const std::string& folder) {
  if (folder == RightBaseFolder) return;
  RightBaseFolder = folder;
  Name = settings::UntitledName;
}

void TSession::SetTimeZone(int side, int hours) {
  // Side 1 is the left; every other value means the right, as in TimeZone.
  int16_t& zone = side == 1 ? LeftTimeZone : RightTimeZone;
  if (zone == hours) return;
  zone = static_cast<int16_t>(hours);
  Name = settings::UntitledName;
}

// Checks left, then right. Cancelling at the left folder skips the right one, while a left
// replacement already accepted stays even if the right is cancelled.
TCheckResult TSession::CheckBaseFolders(TPrompter& prompter) {
  SetBusyCursor(true);
  TCheckResult result = crChecked;
  for (std::string* folder : {&LeftBaseFolder, &RightBaseFolder}) {
    bool replaced = false;
    if (!CheckFolder(*folder, replaced, prompter)) {
      result = crCancelled;
      break;
    }
    if (replaced) Name = settings::UntitledName;
  }
  SetBusyCursor(false);
  return result;
}

}  // namespace duovex
