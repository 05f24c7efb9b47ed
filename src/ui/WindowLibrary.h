#pragma once
// The window start after the program's start-up has read the command line.
#include "app/CommandLine.h"

namespace duovex {

// Shows the first window for the start mode and runs the event loop until it closes. With --view
// or --output the two files go straight to the viewer (ConfirmFileView off for this run); with
// --output the viewer's merge output is that file, and the status is 0 when the run wrote it,
// 1 when it did not. Two names that are not two files are refused with a message (status 2).
int RunStartWindow(const TProgramArguments& arguments);

}  // namespace duovex
