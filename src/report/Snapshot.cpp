/*
 * Turns a listed folder tree into tab-separated text and saves it. SaveSnapshot first gathers the
 * whole text in memory through SnapshotText, which starts the recursive WriteFolder at the base,
 * and only then replaces the file. Names and paths are escaped on the way, since a raw tab or
 * newline would break the record format. Gathering can change the tree, because content CRCs found
 * missing are stored in its entries.
 */
#include "report/Snapshot.h"

#include <cstdint>
#include <cstring>
#include <exception>

#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

// With enter false the folder gets its D line and nothing below it. Links are written this way, so
// a link to a folder above can't make the recursion endless.
void WriteFolder(TFolder& folder, bool enter, std::string& text) {
  text += "D\t" + EscapedRecordText(FullPath(folder)) + "\n";
  if (!enter) return;
  for (const auto& child : folder.Children) {
    if (child->IsFolder()) continue;
    TEntry& file = *child;
    // Zero stands for "not computed yet", so a file whose CRC really is 0 is computed anew at
    // every snapshot.
    if (file.Crc == 0) file.Crc = folder.Mechanism->FileCrc(file);
    text += "F\t" + EscapedRecordText(file.Name) + "\t" + std::to_string(file.Size) + "\t" +
            FileTimeText(file.Time) + "\t" + AttributeLetters(file.Attributes) + "\t" +
            std::to_string(static_cast<int32_t>(file.Crc)) + "\n";
  }
  for (const auto& child : folder.Children)
    if (child->IsFolder()) WriteFolder(static_cast<TFolder&>(*child), !child->Link, text);
}

}  // namespace

namespace {

// Whether any of the eight bytes is a newline, tab or backslash.
bool HasEscapedByte(uint64_t bytes) {
  constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
  // Taking 1 from a zero byte sets its high bit, and ~v drops bytes that had the bit set before.
  // The XOR below turns a byte equal to the wanted character into zero.
  const auto hasZero = [](uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
  return hasZero(bytes ^ (ones * '\n')) || hasZero(bytes ^ (ones * '\t')) ||
         hasZero(bytes ^ (ones * '\\'));
}

}  // namespace

void AppendEscapedRecordText(std::string& out, std::string_view text) {
  // Whole words without such a byte are skipped at once.
  size_t clean = 0;
  for (uint64_t bytes; clean + 8 <= text.size(); clean += 8) {
    std::memcpy(&bytes, text.data() + clean, 8);
    if (HasEscapedByte(bytes)) break;
  }
  // from is the first byte not yet copied: for a, tab, b the loop appends "a" and the escape, and
  // the append after it adds "b".
  size_t from = 0;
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

void SnapshotText(TFolder& base, std::string& text) {
  WriteFolder(base, true, text);
}

void SaveSnapshot(TFolder& base, const std::string& path) {
  // A snapshot that could not be gathered whole is not written: the old one stays, and the
  // message names the path and what stopped the gathering.
  std::string text;
  try {
    SnapshotText(base, text);
  } catch (const std::exception& e) {
    throw EDuovexError("Unable to write to " + path + ": " + e.what(), "EInOutError");
  }
  if (int error = WriteFileReplacing(path, text); error != 0)
    throw EDuovexError("Unable to write to " + path + ": " + std::strerror(error), "EInOutError");
}

}  // namespace duovex
