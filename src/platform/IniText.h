#pragma once
// The text of a settings file held as its lines, with private-profile lookups and edits.
// A section starts at a line "[name]" (a name without "="); a key is a line "key=value" inside a
// section. Names match
// ignoring the case of A-Z and surrounding blanks; the first of duplicate sections or keys wins.
// Edits touch only the lines they own: every other line (comments, garbage, lines before the first
// section, duplicates) is kept byte for byte.
#include <string>
#include <string_view>
#include <vector>

namespace duovex {

class TIniText {
 public:
  TIniText() = default;
  explicit TIniText(std::string_view bytes);

  // The file's bytes.
  std::string Text() const;

  // Finds the value of key in section (blanks around it removed). False when absent.
  bool Find(std::string_view section, std::string_view key, std::string& value) const;
  // Key names of the first matching section, in file order (duplicates included).
  std::vector<std::string> KeyNames(std::string_view section) const;
  // Replaces the key's line, or appends it to its section, or appends a new section.
  void Write(std::string_view section, std::string_view key, std::string_view value);
  // Removes every section of that name with all its lines. False when there was none.
  bool EraseSection(std::string_view section);

  // Names are cut at 127 characters; names and values end at a NUL, CR or LF, so that no value
  // can add lines to the file.
  static std::string CleanName(std::string_view name);
  static std::string CleanValue(std::string_view value);

 private:
  int FindSection(std::string_view section) const;
  int SectionEnd(int header) const;
  int FindKey(int header, std::string_view key) const;
  std::string Eol() const;

  std::vector<std::string> Lines;  // without their "\n"; a CR before it stays in the line
  bool FinalNewline = false;
};

}  // namespace duovex
