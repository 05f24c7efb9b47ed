#pragma once
// The one entry point of the window library, looked up by the program with dlsym after dlopen.
// Returns the process's exit status once the main window has closed.
extern "C" int DuovexRunWindows(int argc, char** argv);
