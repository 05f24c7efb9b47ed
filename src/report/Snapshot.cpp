/*
 * Walks a folder tree, turns it into text records and writes them to a file, fetching missing file
 * CRCs on the way. SaveSnapshot builds the whole text in memory before it touches the file. A file
 * that can't be read doesn't stop the walk: its error goes into a list that SaveSnapshot returns
 * and UnreadFilesText words as a warning.
 */
#include "report/Snapshot.h"

#include <cstdint>
#include <cstring>

#include "content/FileCrc.h"
#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

// The file's CRC, computed once and cached; a failure is not cached.
uint32_t CrcOf(TFolder& folder, TEntry& file, std::vector<TError>& unread) {
  // Zero marks a CRC not yet computed, so a content whose CRC is 0 is computed again at the next
  // call.
  if (file.Crc != 0) return file.Crc;
  TCrcResult result = folder.Mechanism->FileCrc(file);
  if (result.Error.Failed()) {
    unread.push_back(std::move(result.Error));
    return FailedCrc;
  }
  file.Crc = result.Crc;
  return file.Crc;
}

void WriteFolder(TFolder& folder, bool enter, std::string& text, std::vector<TError>& unread) {
  // The folder's own line comes before the test, so a link that is not entered still gets its
  // record.
  text += "D\t" + EscapedRecordText(FullPath(folder)) + "\n";
  if (!enter) return;
  for (const auto& child : folder.Children) {
    if (child->IsFolder()) continue;
    TEntry& file = *child;
    const uint32_t crc = CrcOf(folder, file, unread);
    // An F line holds no path: it belongs to the last D line above it, which is why the subfolders
    // wait for a second pass. The signed cast writes 0xFFFFFFFF as -1.
    text += "F\t" + EscapedRecordText(file.Name) + "\t" + std::to_string(file.Size) + "\t" +
            FileTimeText(file.Time) + "\t" + AttributeLetters(file.Attributes) + "\t" +
            std::to_string(static_cast<int32_t>(crc)) + "\n";
  }
  for (const auto& child : folder.Children)
    if (child->IsFolder()) WriteFolder(static_cast<TFolder&>(*child), !child->Link, text, unread);
}

}  // namespace

namespace {

// Whether any of the eight bytes is a newline, tab or backslash.
bool HasEscapedByte(uint64_t bytes) {
  constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
  // The XOR turns a matching byte into zero; subtracting one then borrows into its high bit, which
  // ~v and highs pick out.
  const auto hasZero = [](uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
  return hasZero(bytes ^ (ones * '\n')) || hasZero(bytes ^ (ones * '\t')) ||
         hasZero(bytes ^ (ones * '\\'));
}

}  // namespace

void AppendEscapedRecordText(std::string& out, std::string_view text) {
  // Whole words without such a byte are skipped at once.
  size_t clean = 0;
  for (uint64_t bytes; clean + 8 <= text.size(); clean += 8) {
    // Copied because the text need not be aligned for a 64-bit read.
    std::memcpy(&bytes, text.data() + clean, 8);
    if (HasEscapedByte(bytes)) break;
  }
  size_t from = 0;
  // Starts at the word that held a hit, or at the last bytes short of a word. from stays 0, so the
  // skipped part is copied with the first run.
  for (size_t i = clean; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\t' && c != '\\') continue;
    out.append(text.substr(from, i - from));
    out += c == '\n' ? "\\n" : (c == '\t' ? "\\t" : "\\\\");
    from = i + 1;
  }
  out.append(text.substr(from));
}

std::string EscapedRecordText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  AppendEscapedRecordText(out, text);
  return out;
}

std::string AttributeLetters(unsigned attributes) {
  std::string letters;
  if (attributes & atArchive) letters += "a";
  if (attributes & atSystem) letters += "s";
  if (attributes & atHidden) letters += "h";
  if (attributes & atReadOnly) letters += "r";
  return letters;
}

void SnapshotText(TFolder& base, std::string& text, std::vector<TError>& unread) {
  WriteFolder(base, true, text, unread);
}

std::vector<TError> SaveSnapshot(TFolder& base, const std::string& path) {
  std::string text;
  std::vector<TError> unread;
  SnapshotText(base, text, unread);
  // The error is an errno value; on a throw the unread list is lost to the caller.
  if (int error = WriteFileReplacing(path, text); error != 0)
    throw EDuovexError("Unable to write to " + path + ": " + std::strerror(error), "EInOutError");
  return unread;
}

std::string UnreadFilesText(const std::vector<TError>& unread) {
  constexpr size_t named = 10;
  std::string text = std::to_string(unread.size()) + (unread.size() == 1 ? " file" : " files") +
                     " could not be read; the snapshot gives CRC -1 for:";
  // With 12 unread files, ten are named and the last line says "... and 2 more".
  for (size_t i = 0; i < unread.size() && i < named; ++i) {
    text += "\r" + unread[i].Path;
    if (unread[i].Code != 0) text += " (" + unread[i].Reason() + ")";
  }
  if (unread.size() > named) text += "\r... and " + std::to_string(unread.size() - named) + " more";
  return text;
}

}  // namespace duovex
