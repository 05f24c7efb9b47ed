#pragma once
// The texts of --help and --version.
#include <string>

namespace duovex {

// The usage: every command line of the program, one per line, in the user's language (the
// command words and options as typed).
std::string UsageText();
// "duovex " and the version number.
std::string VersionText();

}  // namespace duovex
