#pragma once
// The one entry point of the window library, looked up by the program with dlsym after dlopen.
// commandLine is the argument text (the POSIX words joined back); the library runs the program's
// start over it once the window framework is up. Returns the process's exit status once the main
// window has closed.
extern "C" int DuovexRunWindows(int argc, char** argv, const char* commandLine);
