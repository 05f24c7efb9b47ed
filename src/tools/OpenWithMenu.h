#pragma once
// The "Open &With" menu entry of the folder window and the file viewer, as a model the window
// side applies to its menu, and the handling of a choice from the folder window.
#include <functional>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace duovex {

constexpr const char* OpenWithCaption = "Open &With";

struct TOpenWithMenu {
  bool Visible = false;
  // The entry's caption: "Open &With", or "Open &With " + the only tool's name when the entry is
  // itself the command (IsCommand) and has no sub-items.
  std::string Caption = OpenWithCaption;
  bool IsCommand = false;
  // Sub-item captions in order: the Send To names, then (with plugins) every plugin entry, the
  // internal viewer's "<default>" as "Internal Text Viewer".
  std::vector<std::string> Items;
};

TOpenWithMenu OpenWithMenuModel(const TStringList& sendTo, const TStringList& plugins,
                                bool withPlugins);
// The model of the process-wide lists.
TOpenWithMenu OpenWithMenuModel(bool withPlugins);

// The tool named by a chosen caption: without a leading "Open &With ".
std::string OpenWithToolName(const std::string& caption);

// A choice from the folder window's menu on a file row. A Send To entry of that exact name is
// started on the ActiveSide file (first) and the other side's file (second) at line 1: the result
// is then Launched, and the caller makes the row its pending row. Anything else is a plugin or the
// internal viewer on the left and right files: Saved tells whether the row must be re-read.
struct TOpenWithOutcome {
  bool Launched = false;
  bool Saved = false;
};
TOpenWithOutcome OpenWithFromFolderWindow(const std::string& toolName, const std::string& left,
                                          const std::string& right, int activeSide);

// The one row of the folder window waiting to be re-read after an external application was started
// on it; re-read once when the program becomes active again, and forgotten.
class TPendingRow {
 public:
  void Set(std::function<void()> reread) { Reread = std::move(reread); }
  void Clear() { Reread = nullptr; }
  bool Pending() const { return static_cast<bool>(Reread); }
  void Activated() {
    auto reread = std::move(Reread);
    Reread = nullptr;
    if (reread) reread();
  }

 private:
  std::function<void()> Reread;
};

}  // namespace duovex
