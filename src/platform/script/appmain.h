// The program's entry, for main(): starts the window system as the options ask (sdl, headless, or a
// scripted run), then InitInstance, Run (or the screenshot) and ExitInstance of the application
// object. Returns the exit code.
#pragma once

#include <iosfwd>

class CWinApp;
class CCommandLineInfo;

int AfxWinMain(int argc, char** argv);
// What --help prints: the usage line of pszProgram and the window system's options.
void AfxWriteHelp(const CWinApp& app, const char* pszProgram, std::ostream& out);
// The window scale that --scale or else QUORVEL_SCALE asks for, 0 when neither does (the display's
// density decides). A bad --scale is an error: false, with a message on err. A bad QUORVEL_SCALE is
// ignored with a message.
bool AfxGetWindowScale(const CCommandLineInfo& info, std::ostream& err, int& nScale);
