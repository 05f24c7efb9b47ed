#pragma once
// The one entry point of the window library, looked up by the program with dlsym after dlopen.
// arguments is the window start read from the command line: its words as the system gave them,
// and --view / --output. The library runs the program's start over the words once the window
// framework is up. Returns the process's exit status once the main window has closed.
#include "app/CommandLine.h"

extern "C" int DuovexRunWindows(int argc, char** argv, const duovex::TProgramArguments* arguments);
