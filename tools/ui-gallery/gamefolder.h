// Where the gallery takes its game data from, and loading the graphics it shows.
#pragma once

#include <string>

#include "platform/core/cstring.h"

// The game folder, ending with a separator: pszGiven when not null (whether or not it holds a
// game), else the first "build/demo/Orvo/" holding "G_MAIN.VX" in the current folder or one of
// its parents, then in the program's folder or one of its parents; empty when there is none.
std::string FindGameFolder(const char* pszGiven);

// Points the data folders at the game and loads what the gallery draws: the small faces, the
// resident main pack and the 391 palettes. FALSE with a message in strError when one is missing.
BOOL LoadGameGraphics(const std::string& strGame, CString& strError);
