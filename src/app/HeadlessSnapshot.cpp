// duovex [--rules NAME] [--filter MASK]... [--hidden] --snapshot SIDE FILE LEFT RIGHT (or
// --session NAME in place of the folders): lists every folder of both sides and writes the
// snapshot of one side to FILE ("-": standard output).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/FolderModeSetup.h"
#include "app/HeadlessModes.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/TreeCompare.h"
#include "platform/Error.h"
#include "platform/MessageCatalogue.h"
#include "platform/MessagePatterns.h"
#include "platform/PrintableText.h"
#include "report/Snapshot.h"

namespace duovex {

namespace {

// The files the snapshot could not read, one line each on standard error.
void TellUnread(const std::vector<TError>& unread) {
  for (const TError& e : unread) {
    const std::string reason =
        e.Code != 0 ? e.Reason() : std::string(Translated("Duovex", "read error"));
    WriteMessageLine(Translated("Duovex", "Cannot read file: %1: %2"),
                     {PrintableText(e.Path), reason});
  }
}

// The snapshot on standard output; false when it could not all be written.
bool WriteToStandardOutput(TFolder& base, std::vector<TError>& unread) {
  std::string text;
  SnapshotText(base, text, unread);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

}  // namespace

int RunSnapshotMode(const THeadlessOptions& options) {
  TDisplayList list;
  if (int status = PrepareFolderMode(options, list); status != 0) return status;
  TTreeCompare& tree = ComparisonTree;
  TFolder& base = options.SnapshotSide == "left" ? tree.LeftBase() : tree.RightBase();
  std::vector<TError> unread;
  bool written = true;
  if (options.SnapshotFile == "-") {
    written = WriteToStandardOutput(base, unread);
    if (!written) {
      const int error = errno;
      WriteMessageLine(Translated("Duovex", "Unable to write to standard output: %1"),
                       {std::strerror(error)});
    }
  } else {
    try {
      unread = SaveSnapshot(base, options.SnapshotFile);
    } catch (const EDuovexError& e) {
      std::fprintf(stderr, "%s\n", PrintableText(TranslateComposed(e.what())).c_str());
      written = false;
    }
  }
  TellUnread(unread);
  const int unreadFolders = ReportUnreadable(base);
  tree.AttachList(nullptr);
  return written && unread.empty() && unreadFolders == 0 ? 0 : 2;
}

}  // namespace duovex
