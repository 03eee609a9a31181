// The game folder check made before start-up: the editor must sit in the game's QUILLBAY folder
// and the game's packs and background picture must be there and whole, else the user is told what
// is missing and where it was looked for.
#pragma once

#include "platform/core/cstring.h"

struct CGameCheck {
    CString strMessage; // for the message box, in the program's language
    CString strLog;     // one line for standard error
};

// Empty texts when the game folder holds what the editor needs; else what is wrong.
CGameCheck CheckGameFolder();
