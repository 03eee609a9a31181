/*
 * Finds the folder with the game data and loads the graphics from it. Folder strings are passed on
 * with a trailing slash, since file and subfolder names are appended to them directly.
 */
#include "gamefolder.h"

#include <filesystem>
#include <system_error>

#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "platform/core/datapath.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDemoFolder = "build/demo/Orvo";

std::string AsFolder(std::string strPath)
{
    if (!strPath.empty() && strPath.back() != '/')
        strPath += '/';
    return strPath;
}

// The demo game below pathStart or one of its parents; empty when none of them has it.
std::string FindDemoAbove(fs::path pathStart)
{
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be examined counts as having
    // no game and the search moves up.
    for (fs::path path = pathStart; !path.empty(); path = path.parent_path()) {
        const fs::path pathGame = path / kDemoFolder;
        if (fs::exists(pathGame / "G_MAIN.VX", ec))
            return AsFolder(pathGame.string());
        // The parent of a root path is the root itself, so without this test the loop would never
        // end.
        if (path == path.root_path())
            break;
    }
    return std::string();
}

} // namespace

std::string FindGameFolder(const char* pszGiven)
{
    if (pszGiven)
        return AsFolder(pszGiven);
    std::error_code ec;
    std::string strGame = FindDemoAbove(fs::current_path(ec));
    if (strGame.empty())
        strGame = FindDemoAbove(fs::path(GetProgramPath().GetString()).parent_path());
    return strGame;
}

BOOL LoadGameGraphics(const std::string& strGame, CString& strError)
{
    // The data folders must be set before the loads below, which read from them.
    SetDataFolders(strGame.c_str(), (strGame + "QUILLBAY/").c_str());
    if (!ReloadSmallFaces() || !GetGraphicsPackStore().LoadResidentPack(PACK_MAIN_RESIDENT)) {
        strError = FormatString("cannot read the graphics packs of %s", strGame.c_str());
        return FALSE;
    }
    CPalettePackStore& palettes = GetPalettePackStore();
    if (!palettes.LoadPalettes() || !BuildGamePalettes(palettes)) {
        strError = FormatString("cannot read the palettes of %sP_MAIN.VX", strGame.c_str());
        return FALSE;
    }
    return TRUE;
}
