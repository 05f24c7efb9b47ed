#pragma once
// The command line: the words as the system hands them over, their analysis into the first and
// second argument, and the options (headless modes, window starts) that come before the operands.
#include <cstdint>
#include <string>
#include <vector>

#include "app/HeadlessModes.h"

namespace duovex {

// The words joined by blanks for showing (a saved session, a message); a word that is empty or
// holds a blank or other control character is put in double quotes, and so is the first when the
// second is. Nothing parses this text again.
std::string JoinCommandLine(const std::vector<std::string>& words);

// The first and the second argument: the first two words exactly as they arrived (blanks, quotes
// and every other character are part of the name); a missing word is empty, later ones are
// ignored.
void AnalyseCommandLine(const std::vector<std::string>& words, std::string& first,
                        std::string& second);

enum TProgramAction : uint8_t { paWindows, paHeadless, paHelp, paVersion, paBadArguments };

struct TProgramArguments {
  TProgramAction Action = paWindows;
  THeadlessOptions Options;        // Headless: mode, options and operands
  std::vector<std::string> Words;  // Windows: the words after the program name (the operands)
  bool View = false;               // Windows, --view: two files straight into the viewer
  std::string Output;              // Windows, --output FILE: the viewer's merge output
  std::string Problem;             // BadArguments: what was wrong, in the user's language
};

// Reads argv[1..]: options start with "--" and come before the operands ("--" alone ends them);
// "-h" alone is "--help". No option at all means a window start with the words as they are;
// --view and --output FILE start the windows on two files.
TProgramArguments ParseProgramArguments(int argc, const char* const* argv);

}  // namespace duovex
