#pragma once
// The headless modes of the program: options and operands as read from the command line, and
// one entry point per mode. Start-up has run before a mode starts; messages go to standard error.
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace duovex {

struct THeadlessOptions {
  std::string Mode;   // "--compare", "--diff", "--report", "--snapshot"
  std::string Rules;  // empty: the session's "<default>"
  bool RulesGiven = false;
  std::vector<std::string> Filters;  // --filter, in order
  std::string Show;                  // --show MODE
  bool SideBySide = false;           // --side-by-side
  bool NoLineNumbers = false;        // --no-line-numbers
  bool ShowHidden = false;           // --hidden: hidden files listed whatever the settings say
  std::string Session;               // --session NAME: a saved session in place of the operands
  std::string SnapshotSide;          // --snapshot SIDE FILE: "left" or "right"
  std::string SnapshotFile;          // ... and the file written ("-": standard output)
  // --encoding, --left-encoding, --right-encoding: the names the sides are read in, empty to
  // detect them.
  std::string LeftEncoding, RightEncoding;
  std::vector<std::string> Operands;
};

// Each returns the process's exit status.
int RunCompareMode(const THeadlessOptions& options);
int RunDiffMode(const THeadlessOptions& options, TPrompter& prompter = DefaultPrompter());
int RunReportMode(const THeadlessOptions& options);
int RunSnapshotMode(const THeadlessOptions& options);

}  // namespace duovex
