#pragma once
// The command line: the POSIX words joined back into one text, its analysis into the first and
// second argument, and the options of the headless modes that come before the operands.
#include <cstdint>
#include <string>
#include <vector>

#include "app/HeadlessModes.h"

namespace duovex {

// The words joined by blanks; a word that is empty or holds a blank or other control character
// is put in double quotes, and so is the first when the second is.
std::string JoinCommandLine(const std::vector<std::string>& words);

// Splits the raw argument text into the first and the second argument: a leading double quote
// groups the first name and lets the rest (a quoted name, or the whole rest) be the second;
// otherwise the first two words separated by blanks, quotes not interpreted.
void AnalyseCommandLine(const std::string& text, std::string& first, std::string& second);

enum TProgramAction : uint8_t { paWindows, paHeadless, paHelp, paVersion, paBadArguments };

struct TProgramArguments {
  TProgramAction Action = paWindows;
  THeadlessOptions Options;        // Headless: mode, options and operands
  std::vector<std::string> Words;  // Windows: the words after the program name
  std::string Problem;             // BadArguments: what was wrong, for the usage message
};

// Reads argv[1..]: options start with "--" and come before the operands ("--" alone ends them).
// No option at all means a window start with the words as they are.
TProgramArguments ParseProgramArguments(int argc, const char* const* argv);

}  // namespace duovex
