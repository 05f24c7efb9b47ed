#include "report/Snapshot.h"

#include <exception>

#include "folders/Entry.h"
#include "folders/EntryPaths.h"
#include "folders/FileTimes.h"
#include "platform/Error.h"
#include "platform/FileReplace.h"

namespace duovex {

namespace {

void WriteFolder(TFolder& folder, bool enter, std::string& text) {
  text += "D\t" + FullPath(folder) + "\n";
  if (!enter) return;
  for (const auto& child : folder.Children) {
    if (child->IsFolder()) continue;
    TEntry& file = *child;
    if (file.Crc == 0) file.Crc = folder.Mechanism->FileCrc(file);
    text += "F\t" + file.Name + "\t" + std::to_string(file.Size) + "\t" + FileTimeText(file.Time) +
            "\t" + AttributeLetters(file.Attributes) + "\t" +
            std::to_string(static_cast<int32_t>(file.Crc)) + "\n";
  }
  for (const auto& child : folder.Children)
    if (child->IsFolder()) WriteFolder(static_cast<TFolder&>(*child), !child->Link, text);
}

}  // namespace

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
  std::string text;
  // What was gathered is written also when gathering fails; a failing write is the error reported
  // then, so the write cannot run in a scope guard's cleanup.
  std::exception_ptr failure;
  try {
    SnapshotText(base, text);
  } catch (...) {
    failure = std::current_exception();
  }
  if (WriteFileReplacing(path, text) != 0)
    throw EDuovexError("Unable to write to " + path, "EInOutError");
  if (failure) std::rethrow_exception(failure);
}

}  // namespace duovex
