#pragma once
// The settings file DUOVEX16.INI with private-profile semantics. The object never holds the file
// open: every read loads the file afresh (a missing or unreadable file reads as empty, so reads
// never fail), every write loads it, changes the lines it owns and replaces the whole file through
// a temporary file beside it. Every write holds an exclusive flock on a lock file beside it
// (.DUOVEX16.INI.lock) from that load to the rename, so writers in other processes never lose
// each other's lines. A write the system refuses (a read-only file or folder, a full disk) raises
// EDuovexError "Unable to write to " + the file name; a write over a file that is there but cannot
// be read (or is no regular file: a FIFO or device is never read) raises "Unable to read " + the
// file name + ": " + the reason, and leaves it alone. An object told to HoldText reads from one
// load instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace duovex {

class TIniText;
class TStringList;

// $DUOVEX_HOME, else $XDG_CONFIG_HOME/duovex, else ~/.config/duovex. Not created here.
std::string SettingsFolder();

class TSettingsFile {
 public:
  // A name without "/" lives in SettingsFolder(); a name holding "/" is taken as a path.
  explicit TSettingsFile(std::string fileName = "DUOVEX16.INI");

  ~TSettingsFile();
  TSettingsFile(TSettingsFile&&) noexcept;
  TSettingsFile& operator=(TSettingsFile&&) noexcept;

  const std::string& FileName() const { return Name; }
  const std::string& Path() const { return FullPath; }
  // Why the file, which is there, cannot be read ("Unable to read " + path + ": " + reason), or
  // empty when it reads or is missing. Reads of such a file give the defaults.
  std::string ReadProblem() const;

  // Loads the file now, and reads from that text from here on, for a run of reads at one moment
  // (the program's start reads a dozen values). The object's own writes still load the file under
  // the lock and hold what they stored; another process's writes show only after such a write.
  void HoldText();

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  // Decimal, or hexadecimal after "$" or "0x"; anything else (or out of 32-bit range) gives the
  // default.
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  void WriteInteger(const std::string& section, const std::string& key, int value);
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  void WriteBool(const std::string& section, const std::string& key, bool value);
  // Appends the section's key names in file order, as many as fit a buffer of 8192 bytes
  // (each name and a terminating zero, plus one final zero).
  void ReadSection(const std::string& section, TStringList& names) const;
  // For each key of ReadSection: key=value into the list, replacing the value of a line already
  // named so; keys with empty values are left out.
  void ReadSectionValues(const std::string& section, TStringList& lines) const;
  void EraseSection(const std::string& section);
  // Rewrites a section whole in one locked write: rewrite gets the section's key=value lines as
  // they are in the file now (every key, in file order) and leaves the lines to store instead.
  void RewriteSection(const std::string& section,
                      const std::function<void(TStringList& lines)>& rewrite);

 private:
  // Loads the file under the lock, lets change edit it and stores it when change answers true.
  void Modify(const std::function<bool(TIniText& ini)>& change);
  std::string Load() const;
  // The file's lines: the held ones, else the file loaded into fresh.
  const TIniText& Current(TIniText& fresh) const;
  std::string LoadForWrite() const;
  void Store(const std::string& text);
  [[noreturn]] void FailWrite() const;

  std::string Name;
  std::string FullPath;
  std::unique_ptr<TIniText> Held;
};

// The one reading of the integers the stored texts hold: settings values (through
// ParseSettingsInteger), the numbers of the rules and font strings, and the time zones and flags
// of a session string. An integer text is an optional sign, then decimal digits or "$" and
// hexadecimal digits (either case), with nothing else around them, blanks included (a settings
// value comes with its blanks trimmed; a session field does not). Decimal values lie within a
// signed 32 bits; "$" takes at most 8 digits, read as the 32 bits of a signed value, to which the
// sign then applies ("$FFFFFFFF" is -1, "$80000000" is -2147483648, "-$FFFFFFFF" is 1), so a
// 32-bit word written as "$" and its hex digits, as the session flags are, reads back as the same
// bits. False, with value unchanged, when the text is not such a number.
bool ParseIntegerText(const std::string& text, int& value);
// The settings file's rule: as ParseIntegerText, with "0x" (any case) at the start read as "$".
bool ParseSettingsInteger(const std::string& text, int& value);

}  // namespace duovex
