/*
 * Creates a uniquely named folder under TMPDIR, or under /tmp when that is unset, fills it with
 * files and folders, and deletes it all on destruction. Entries from the table constructor and
 * from Write both go through Add, which settles content first, then time, then permissions. The
 * other methods resolve their relative paths against the one root through Path.
 */
#include "support/TempTree.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace duovex::test {

namespace fs = std::filesystem;

TempTree::TempTree() {
  std::string base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  std::string pattern = base + "/duovex-test-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  RootPath = buffer.data();
}

// The delegated constructor has finished before entries are added, so the destructor still removes
// the folder if Add throws.
TempTree::TempTree(const std::vector<TreeEntry>& entries) : TempTree() {
  for (const TreeEntry& e : entries) Add(e);
}

TempTree::~TempTree() {
  std::error_code ec;
  // Give back write permission first, so read-only fixtures can be removed.
  for (auto it = fs::recursive_directory_iterator(RootPath, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // chmod follows links, so links are skipped to leave their targets' modes alone.
    if (!it->is_symlink()) chmod(it->path().c_str(), 0755);
  }
  fs::remove_all(RootPath, ec);
}

std::string TempTree::Path(const std::string& relative) const {
  return relative.empty() ? RootPath : RootPath + "/" + relative;
}

void TempTree::Add(const TreeEntry& entry) {
  std::string path = Path(entry.Path);
  if (!entry.Path.empty() && entry.Path.back() == '/') {
    fs::create_directories(path);
  } else {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << entry.Content;
  }
  // Files made without a time share one, whole seconds, taken when the first was made: times are
  // compared to the nanosecond, and two sides made alike must match however long making them took.
  static const std::time_t common = std::time(nullptr);
  const bool folder = !entry.Path.empty() && entry.Path.back() == '/';
  if (entry.Time != 0 || !folder) {
    const std::time_t time = entry.Time != 0 ? entry.Time : common;
    utimbuf times{time, time};
    utime(path.c_str(), &times);
  }
  // A folder gets 0555 instead of 0444 so that it can still be entered. An ordinary user can't add
  // to it afterwards, so its contents must come earlier in the table.
  if (entry.ReadOnly) chmod(path.c_str(), 0444 | (fs::is_directory(path) ? 0111 : 0));
}

void TempTree::Write(const std::string& relative, const std::string& content) {
  Add({relative, content});
}

std::string TempTree::Read(const std::string& relative) const {
  // A file that can't be opened reads as an empty string, just like an empty file.
  std::ifstream in(Path(relative), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool TempTree::Exists(const std::string& relative) const {
  std::error_code ec;
  // The link itself is looked at, so a dangling link counts as existing.
  return fs::symlink_status(Path(relative), ec).type() != fs::file_type::not_found;
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace duovex::test
