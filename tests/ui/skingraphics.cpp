/*
 * Fills the program-wide stores once, writing each pack to the test folder before its load and
 * building the game palettes last.
 */
#include "skingraphics.h"

#include "gamedata/graphicpalette.h"
#include "gamedata/packstore.h"
#include "gamedata/packtable.h"

void SkinGraphicsTest::SetUp()
{
    static bool s_bLoaded = false;
    if (s_bLoaded)
        return;
    Write("G_MAIN.VX", MakePack(kGraphic + 1, [](int id) {
              return static_cast<size_t>(GetImageWidth(id) * GetImageHeight(id));
          }));
    Write("P_MAIN.VX", MakeNumberedPalettes());
    ASSERT_TRUE(GetGraphicsPackStore().LoadResidentPack(PACK_MAIN_RESIDENT));
    ASSERT_TRUE(GetPalettePackStore().LoadPalettes());
    ASSERT_TRUE(BuildGamePalettes(GetPalettePackStore()));
    // Set only after every step succeeds, so the next test retries a failed load.
    s_bLoaded = true;
}
