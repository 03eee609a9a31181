// The program's entry, for main(): starts the window system as the options ask (sdl, headless, or a
// scripted run), then InitInstance, Run (or the screenshot) and ExitInstance of the application
// object. Returns the exit code.
#pragma once

#include <iosfwd>

class CWinApp;

int AfxWinMain(int argc, char** argv);
// What --help prints: the usage line of pszProgram and the window system's options.
void AfxWriteHelp(const CWinApp& app, const char* pszProgram, std::ostream& out);
