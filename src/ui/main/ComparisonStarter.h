#pragma once
// TComparisonStarter: how the folder window comes to show a session: the session the command
// line names (or the first one, or the Session Settings dialog), a session chosen from the recent
// sessions or the dialog, and the fresh scan of the session's base folders.
#include <string>

namespace duovex {

class TMainForm;

class TComparisonStarter {
 public:
  explicit TComparisonStarter(TMainForm& form) : Form(form) {}

  // What the program does first, by its start mode.
  void StartFromCommandLine();
  // Scans the session's base folders afresh and shows the top level; nothing while the session
  // has no name.
  void StartComparison();
  void SessionSettingsClick();
  // A session of the recent sessions at the end of the File menu, by its name.
  void LoadRecentSession(const std::string& name);
  // The free space of both base folders' drives.
  void ReadFreeSpace();

 private:
  void LoadSessionAt(int index);
  void AfterSessionLoad();

  TMainForm& Form;
};

}  // namespace duovex
