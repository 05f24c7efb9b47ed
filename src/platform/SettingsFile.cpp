#include "platform/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/Error.h"
#include "platform/FileReplace.h"
#include "platform/HexDigit.h"
#include "platform/IniText.h"
#include "platform/StringList.h"

namespace duovex {

namespace {

constexpr size_t SectionBuffer = 8192;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  const passwd* pw = getpwuid(getuid());
  return pw != nullptr && pw->pw_dir != nullptr ? pw->pw_dir : "/";
}

// ReadWholeFile's answer for a file that is there but is no regular file.
constexpr int NotRegular = -1;

// Reads the whole file. Returns 0, or the errno that stopped it (NotRegular for a FIFO, device,
// folder or socket, which is never read: a FIFO would block, /dev/zero never end). The open does
// not wait on a FIFO, and the type is checked on what was opened. A regular file is read with one
// read of its size and a byte more: a count equal to the size is the whole file; any other count
// (it shrank or grew meanwhile, a short read) goes on reading to the end.
int ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return NotRegular;
  }
  const size_t expected = static_cast<size_t>(st.st_size);
  size_t chunk = expected + 1;
  for (;;) {
    size_t used = text.size();
    text.resize(used + chunk);
    ssize_t n = read(fd, text.data() + used, chunk);
    text.resize(used + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      close(fd);
      text.clear();
      return error;
    }
    if (n == 0 || text.size() == expected) break;
    chunk = 65536;
  }
  close(fd);
  return 0;
}

std::string ReadErrorText(int error) {
  return error == NotRegular ? "Not a regular file" : std::strerror(error);
}

// mkdir -p; false when a folder could not be made.
bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  for (size_t i = 1; i <= folder.size(); ++i) {
    if (i < folder.size() && folder[i] != '/') continue;
    std::string part = folder.substr(0, i);
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The key names that fit the section buffer: each name and its zero, plus one final zero.
std::vector<std::string> FittingKeyNames(const TIniText& ini, const std::string& section) {
  std::vector<std::string> names = ini.KeyNames(section);
  size_t used = 1;
  for (size_t i = 0; i < names.size(); ++i) {
    used += names[i].size() + 1;
    if (used > SectionBuffer) {
      names.resize(i);
      break;
    }
  }
  return names;
}

// An exclusive flock on path, held until the object goes. A lock file that cannot be made (a
// read-only folder) leaves the write unlocked; the write then fails on its own.
class TWriteLock {
 public:
  explicit TWriteLock(const std::string& path)
      : Fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (Fd < 0) return;
    while (flock(Fd, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TWriteLock() {
    if (Fd >= 0) close(Fd);  // closing releases the lock
  }
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;

 private:
  int Fd;
};

}  // namespace

std::string SettingsFolder() {
  std::string home = Env("DUOVEX_HOME");
  if (!home.empty()) return home;
  std::string xdg = Env("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/duovex";
  return HomeFolder() + "/.config/duovex";
}

bool ParseSettingsInteger(const std::string& text, int& value) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return ParseIntegerText("$" + text.substr(2), value);
  return ParseIntegerText(text, value);
}

bool ParseIntegerText(const std::string& text, int& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  if (i == text.size()) return false;
  uint64_t n = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (hex ? HexDigitValue(c) < 0 : !(c >= '0' && c <= '9')) return false;
    n = hex ? n * 16 + static_cast<uint64_t>(HexDigitValue(c))
            : n * 10 + static_cast<uint64_t>(c - '0');
    if (n > 0xFFFFFFFFull) return false;
  }
  int64_t result;
  if (hex) {
    result = static_cast<int32_t>(static_cast<uint32_t>(n));  // $FFFFFFFF is -1
  } else {
    if (n > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return false;
    result = static_cast<int64_t>(n);
  }
  value = static_cast<int>(negative ? -result : result);
  return true;
}

TSettingsFile::TSettingsFile(std::string fileName) : Name(std::move(fileName)) {
  FullPath = Name.find('/') != std::string::npos ? Name : SettingsFolder() + "/" + Name;
}

TSettingsFile::~TSettingsFile() = default;
TSettingsFile::TSettingsFile(TSettingsFile&&) noexcept = default;
TSettingsFile& TSettingsFile::operator=(TSettingsFile&&) noexcept = default;

void TSettingsFile::HoldText() {
  Held = std::make_unique<TIniText>(Load());
}

const TIniText& TSettingsFile::Current(TIniText& fresh) const {
  if (Held) return *Held;
  fresh = TIniText(Load());
  return fresh;
}

std::string TSettingsFile::Load() const {
  std::string text;
  if (ReadWholeFile(FullPath, text) != 0) text.clear();
  return text;
}

// A file that exists but cannot be read must not be replaced: its lines would be lost.
std::string TSettingsFile::LoadForWrite() const {
  std::string text;
  int error = ReadWholeFile(FullPath, text);
  if (error != 0 && error != ENOENT)
    throw EDuovexError("Unable to read " + FullPath + ": " + ReadErrorText(error));
  return text;
}

std::string TSettingsFile::ReadProblem() const {
  std::string text;
  int error = ReadWholeFile(FullPath, text);
  if (error == 0 || error == ENOENT || error == ENOTDIR) return "";
  return "Unable to read " + FullPath + ": " + ReadErrorText(error);
}

void TSettingsFile::Store(const std::string& text) {
  // A read-only settings file is refused as a read-only folder is: the rename would ignore it.
  struct stat st;
  if (stat(FullPath.c_str(), &st) == 0 &&
      (!(st.st_mode & S_IWUSR) || (geteuid() != 0 && access(FullPath.c_str(), W_OK) != 0)))
    FailWrite();
  if (WriteFileReplacing(FullPath, text) != 0) FailWrite();
}

void TSettingsFile::Modify(const std::function<bool(TIniText& ini)>& change) {
  size_t slash = FullPath.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(FullPath.substr(0, slash)))
    FailWrite();
  // Hidden, so that a settings folder inside a compared tree shows one entry only.
  TWriteLock lock(FullPath.substr(0, slash + 1) + "." + FullPath.substr(slash + 1) + ".lock");
  // Loaded under the lock: what another process wrote before it is kept.
  TIniText ini(LoadForWrite());
  if (change(ini)) Store(ini.Text());
  if (Held) *Held = std::move(ini);
}

void TSettingsFile::FailWrite() const {
  throw EDuovexError("Unable to write to " + FullPath);
}

std::string TSettingsFile::ReadString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
  std::string value;
  TIniText fresh;
  if (!Current(fresh).Find(section, key, value)) return defaultValue;
  return value;
}

void TSettingsFile::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
  Modify([&](TIniText& ini) {
    ini.Write(section, key, value);
    return true;
  });
}

int TSettingsFile::ReadInteger(const std::string& section, const std::string& key,
                               int defaultValue) const {
  int value;
  return ParseSettingsInteger(ReadString(section, key, ""), value) ? value : defaultValue;
}

void TSettingsFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

bool TSettingsFile::ReadBool(const std::string& section, const std::string& key,
                             bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TSettingsFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TSettingsFile::ReadSection(const std::string& section, TStringList& names) const {
  TIniText fresh;
  for (const std::string& name : FittingKeyNames(Current(fresh), section)) names.Add(name);
}

void TSettingsFile::ReadSectionValues(const std::string& section, TStringList& lines) const {
  TIniText fresh;
  const TIniText& ini = Current(fresh);
  for (const std::string& name : FittingKeyNames(ini, section)) {
    std::string value;
    if (!ini.Find(section, name, value) || value.empty()) continue;
    lines.SetValue(name, value);
  }
}

void TSettingsFile::EraseSection(const std::string& section) {
  // No file holds nothing to erase: nothing is made, not even the folder or the lock.
  struct stat st;
  if (stat(FullPath.c_str(), &st) != 0 && errno == ENOENT) return;
  Modify([&](TIniText& ini) { return ini.EraseSection(section); });
}

void TSettingsFile::RewriteSection(const std::string& section,
                                   const std::function<void(TStringList& lines)>& rewrite) {
  Modify([&](TIniText& ini) {
    TStringList lines;
    for (const std::string& name : ini.KeyNames(section)) {
      std::string value;
      ini.Find(section, name, value);
      lines.Add(name + "=" + value);
    }
    rewrite(lines);
    ini.EraseSection(section);
    for (int i = 0; i < lines.Count(); ++i) ini.Write(section, lines.Name(i), lines.ValueAt(i));
    return true;
  });
}

}  // namespace duovex
