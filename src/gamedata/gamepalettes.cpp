/*
 * Keeps the palettes in one static array that BuildGamePalettes fills in place from the pack, so
 * pointers handed out before the build stay valid.
 */
#include <cstring>
#include <vector>

#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"

namespace {

CDIBPal* GamePalettes()
{
    static CDIBPal s_aPalettes[GAME_PALETTE_COUNT];
    return s_aPalettes;
}

BOOL BuildPalette(CDIBPal& palette, const BYTE* entries)
{
    constexpr int kColours = 256;
    // LOGPALETTE declares room for a single entry, so the block is sized by hand for the header
    // and all 256 colours.
    std::vector<BYTE> block(offsetof(LOGPALETTE, palPalEntry) + sizeof(PALETTEENTRY) * kColours);
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = kColours;
    std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), entries, sizeof(PALETTEENTRY) * kColours);
    CPalette platform;
    return platform.CreatePalette(pLog) && palette.CreateFromPalette(platform, FALSE);
}

}  // namespace

CDIBPal* GetGraphicPalette(int id) { return &GamePalettes()[GetGraphicPaletteNumber(id)]; }

CDIBPal* GetDefaultPalette() { return &GamePalettes()[0]; }

BOOL BuildGamePalettes(const CPalettePackStore& store)
{
    for (int k = 0; k < GAME_PALETTE_COUNT; ++k) {
        const BYTE* entries = store.GetEntry(k);
        // Stops at the first failure; palettes before k have already been rebuilt by then.
        if (!entries || !BuildPalette(GamePalettes()[k], entries)) return FALSE;
    }
    return TRUE;
}
