/*
 * Fills the two function tables, whose pointers stay null until LoadSdlLibraries first runs, and
 * exposes them as const references.
 */
#include "platform/backend/sdl/sdllibraries.h"

#include "platform/backend/sdl/x11functions.h"
#include "platform/core/sharedlibraries.h"

namespace {

CSdlFunctions g_sdlFunctions;
CX11Functions g_x11Functions;

bool OpenSdlLibraries()
{
    static CSharedLibraries libraries;
    if (!libraries.Open(GetSdlLibraryNames()))
        return false;
    bool bFound = true;
// Find stands before && so that one missing function does not stop the later lookups.
#define FUNCTION_FIND(name) bFound = libraries.Find(#name, g_sdlFunctions.name) && bFound;
    SDL_FUNCTIONS(FUNCTION_FIND)
#undef FUNCTION_FIND
#define FUNCTION_FIND(name) bFound = libraries.Find(#name, g_x11Functions.name) && bFound;
    X11_FUNCTIONS(FUNCTION_FIND)
#undef FUNCTION_FIND
    return bFound;
}

} // namespace

const CSdlFunctions& g_sdl = g_sdlFunctions;
const CX11Functions& g_x11 = g_x11Functions;

bool LoadSdlLibraries()
{
    // The result is kept, so a failed load is not tried again.
    static const bool bLoaded = OpenSdlLibraries();
    return bLoaded;
}

std::vector<std::string> GetSdlLibraryNames()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    return {"libSDL2-2.0.so.0", "libX11.so.6"};
#else
    return {"libSDL2-2.0.so.0"};
#endif
}
