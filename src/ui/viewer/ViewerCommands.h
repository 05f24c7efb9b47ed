#pragma once
// The file viewer's command controller: turns the window's commands into document commands and
// redraws after them. Loading and aligning the pair with its progress window, edits, linking,
// the clipboard, files, rules and options, display modes and dropped files.
#include <QString>
#include <string>
#include <vector>

#include "platform/Side.h"
#include "text/ViewerItems.h"

namespace duovex {

class TViewerForm;

class TViewerCommands {
 public:
  explicit TViewerCommands(TViewerForm& form) : Form(form) {}
  TViewerCommands(const TViewerCommands&) = delete;
  TViewerCommands& operator=(const TViewerCommands&) = delete;

  // Loading and aligning.
  void LoadSides();
  void Reload();
  void SynchronizeForDisplay();
  // Empties the display and comparison and closes both sides' files.
  void ReleaseSides();
  // The alignment's progress, shown from 500 lines on; cancel from the window's Cancel.
  void ProgressHandler(int leftCount, int rightCount, int lastLeft, int lastRight, int searchLeft,
                       int searchRight, int currentMatch, bool& cancel);

  // Edits and linking.
  void Edit(TRowMark mark);
  // The last edit step taken back or done again, its first row brought into view.
  void UndoLastEdit();
  void RedoEdit();
  // Alt+Delete: the selection deleted on the current side.
  void DeleteOnCurrentSide();
  void LinkCommand();
  void CopyToClipboard();
  int ClipboardChoice();  // 1 left, 2 right, 3 both, 0 stop

  // Files.
  void Refresh();
  void OpenFileCommand();
  // The current side read again in an encoding the user names (after "Lose modifications?" when
  // it is edited); an unknown name is said and changes nothing.
  void ReopenWithEncoding();
  void OpenFile(TSide side, const std::string& name);
  void OpenWithChoice(const QString& caption);
  void DropFiles(const std::vector<std::string>& names, TSide side);

  // Rules, options and the display.
  void RulesCommand();
  // After the rules dialog's OK: the session's text rules into the comparison and the rules list,
  // then the new alignment (after "Apply new rules and lose modifications?" when edited).
  void ApplyNewRules();
  void OptionsCommand();
  void ComparisonInfoCommand();
  void SetDisplayMode(TDisplayMode mode);
  void ToggleWhitespace();

 private:
  bool LoseModifications();

  TViewerForm& Form;
};

}  // namespace duovex
