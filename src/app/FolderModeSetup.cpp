/*
 * Prepares the global session and comparison tree for a headless folder run. A saved session or
 * two operands supply the folders, command-line options are laid over them, and the tree is then
 * expanded into the caller's list. Both folders are tested for reading before the tree is touched,
 * and a failure there or in a name lookup returns 2.
 */
#include "app/FolderModeSetup.h"

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/SessionList.h"
#include "core/SettingsKeys.h"
#include "folders/FolderCommands.h"
#include "folders/TreeCompare.h"
#include "folders/TreeSettings.h"
#include "platform/MessageCatalogue.h"
#include "platform/Paths.h"
#include "platform/PrintableText.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace {

// Whether the folder can be listed; errno tells why not.
bool Readable(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  closedir(dir);
  return true;
}

// The position in names is the enum value, so "matching", at index 2, becomes the filter with
// value 2. An empty or unknown name gives sfAnyFiles.
TShowFilter ModeOf(const std::string& show) {
  static const char* const names[] = {"any",        "mismatched",      "matching",
                                      "both",       "mismatched-both", "single",
                                      "left-older", "left-newer"};
  for (int i = 0; i < ShowFilterCount; ++i)
    if (show == names[i]) return static_cast<TShowFilter>(i);
  return sfAnyFiles;
}

// The saved session of that name (exactly, else ignoring case) made current; false when there
// is none.
bool LoadNamedSession(const std::string& name) {
  // The exact match goes first so that sessions whose names differ only in case can each be
  // reached.
  int index = SessionList.ExactIndexOfName(name);
  if (index < 0) index = SessionList.IndexOfName(name);
  if (index < 0) return false;
  CurrentSession.LoadFromList(index);
  return true;
}

}  // namespace

int PrepareFolderMode(const THeadlessOptions& options, TDisplayList& list) {
  TSession& session = CurrentSession;
  const bool saved = !options.Session.empty();
  // The session is loaded before --rules is applied, so that the option prevails over the
  // session's own rules.
  if (saved && !LoadNamedSession(options.Session)) {
    std::fprintf(
        stderr, "%s\n",
        FormatText(Translated("Duovex", "Unknown session: %1"), {PrintableText(options.Session)})
            .c_str());
    return 2;
  }
  if (options.RulesGiven && !UseRulesSet(options.Rules)) {
    std::fprintf(
        stderr, "%s\n",
        FormatText(Translated("Duovex", "Unknown rules set: %1"), {PrintableText(options.Rules)})
            .c_str());
    return 2;
  }
  std::string left = session.LeftBaseFolder, right = session.RightBaseFolder;
  if (!saved) {
    left = MakeAbsolute(!options.Operands.empty() ? options.Operands[0] : "", CurrentFolder());
    right = MakeAbsolute(options.Operands.size() > 1 ? options.Operands[1] : "", CurrentFolder());
  }
  for (const std::string& folder : {left, right}) {
    if (!Readable(folder)) {
      // Saved at once, because the translation and formatting below may change errno.
      const int error = errno;
      WriteMessageLine(Translated("Duovex", "Cannot read folder: %1: %2"),
                       {PrintableText(folder), std::strerror(error)});
      return 2;
    }
  }
  if (!saved) {
    session.ResetToUntitled();
    session.LeftBaseFolder = left;
    session.RightBaseFolder = right;
  }
  // Given filters replace the session's masks instead of adding to them.
  if (!options.Filters.empty()) {
    session.Filters.Clear();
    for (const std::string& mask : options.Filters) session.Filters.Add(mask);
  }

  TSettingsFile settings;
  TTreeCompare& tree = ComparisonTree;
  if (saved) {
    ReadTreeSettings(settings, tree);
  } else {
    tree.ShowHidden = settings.ReadBool(settings::DirectoryWindow, settings::ShowHiddenKey,
                                        settings::ShowHiddenDefault);
    tree.ShowFolders = settings.ReadBool(settings::DirectoryWindow, settings::SubdirectoriesKey,
                                         settings::SubdirectoriesDefault);
  }
  // The option can only turn hidden files on; without it the setting stands.
  tree.ShowHidden = tree.ShowHidden || options.ShowHidden;
  // A saved session keeps its own display filter unless --show is given, so "--show any" overrides
  // it. Without a session, an empty Show also means any files.
  if (!options.Show.empty() || !saved)
    tree.SetShowFilter(ModeOf(options.Show));
  else
    tree.SetShowFilter(static_cast<TShowFilter>(SessionShowFilter(session.DisplayFilter(), 0)));
  tree.FileMasks = session.Filters;
  tree.AttachList(&list);
  tree.SetBaseFolders(left, right);
  list.Clear();
  // Masks, flags, display filter and base folders are all set by now, since the expansion lists
  // the folders under them.
  tree.ExpandRow(*tree.Root);
  tree.ExpandBelow(nullptr);
  return 0;
}

}  // namespace duovex
