#include "report/Snapshot.h"

#include <cstring>
#include <exception>

#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

void WriteFolder(TFolder& folder, bool enter, std::string& text) {
  text += "D\t" + EscapedRecordText(FullPath(folder)) + "\n";
  if (!enter) return;
  for (const auto& child : folder.Children) {
    if (child->IsFolder()) continue;
    TEntry& file = *child;
    if (file.Crc == 0) file.Crc = folder.Mechanism->FileCrc(file);
    text += "F\t" + EscapedRecordText(file.Name) + "\t" + std::to_string(file.Size) + "\t" +
            FileTimeText(file.Time) + "\t" + AttributeLetters(file.Attributes) + "\t" +
            std::to_string(static_cast<int32_t>(file.Crc)) + "\n";
  }
  for (const auto& child : folder.Children)
    if (child->IsFolder()) WriteFolder(static_cast<TFolder&>(*child), !child->Link, text);
}

}  // namespace

std::string EscapedRecordText(const std::string& text) {
  if (text.find_first_of("\n\t\\") == std::string::npos) return text;
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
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
