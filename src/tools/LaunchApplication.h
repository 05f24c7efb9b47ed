#pragma once
// Starting the external applications of the "Send To" list. A template is split into words first
// (blanks separate, double quotes group and are removed); "%f" and "%l" (either case) are then
// replaced inside the words: the first "%f" by the first file, the second by the second file, the
// first "%l" by the line number. A template without "%f" gets a last word "%f". The program is
// started directly, without a shell, so a file name never changes what the command does.
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace duovex {

// The argument words of a template; the first is the program. A word that only held placeholders
// and became empty (a missing second file) is left out.
std::vector<std::string> CommandWords(const std::string& commandTemplate, const std::string& first,
                                      const std::string& second, int line);

// The words as one text for messages (words holding a blank, or empty, in double quotes).
std::string CommandText(const std::vector<std::string>& words);

// Starts the program without waiting for it. Returns 32 or more when it started; otherwise 0 (out
// of memory), 2 (program not found), 3 (a folder of its path is missing) or 31 (any other
// failure); systemError is the system's error number of the failure.
int StartProgramWords(const std::vector<std::string>& words, int& systemError);

// Starts the Send To entry called name on the two files and the line number, telling prompter of
// a failure: "Not enough memory", "Application not found" CR CR + name, "Path not found" CR CR +
// command, or "Unable to run application" CR CR + command + CR "Error = " + the system's error
// number.
void LaunchApplication(const std::string& name, const std::string& first, const std::string& second,
                       int line, TPrompter& prompter = DefaultPrompter());

}  // namespace duovex
