#pragma once
// The program's start: what it does before any window exists, the values it leaves for the
// windows, and the start mode read from the command line.
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace duovex {

// Start modes; a value of 0 or more is the index of a saved session in the session list.
constexpr int StartNone = -1;
constexpr int StartTwoFolders = -2;
constexpr int StartTwoFiles = -3;

// The values below are defined in app/ProcessState.cpp.
extern int StartMode;
// The names of the command line. In the two-folder and two-file modes they are absolute, made so
// against the folder the program was started in (an empty second name of two folders becomes the
// first folder; of two files it stays empty).
extern std::string FirstArgument;
extern std::string SecondArgument;
extern bool ConfirmFileView;
extern bool FlatButtons;

constexpr const char* ApplicationTitle = "Duovex";
constexpr const char* HelpFileName = "DUOVEX16.HLP";

// Everything before the first window: StartUp(words).
void StartProgram(const std::vector<std::string>& words);

// Loads the four lists from the settings file with their first-start defaults (writing the
// built-in rules sets when "Rules" is empty), reads ConfirmFileView and FlatButtons, prepares the
// current session with the "<default>" rules, and reads the command-line words into the arguments
// and the start mode. A settings write the system refuses is told to prompter and start-up goes
// on.
void StartUp(const std::vector<std::string>& words, TPrompter& prompter = DefaultPrompter());

// Gives the current session the rules set named name (ignoring case) from the rules list; false,
// with the session unchanged, when there is none.
bool UseRulesSet(const std::string& name);

}  // namespace duovex
