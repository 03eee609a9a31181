// The game's private-character font: installed from the game folder at start-up, it supplies the
// private-use characters of person names; removed at exit.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "app/quorvelapp.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"
#include "platform/gdi/font.h"
#include "support/tempdir.h"
#include "support/uidriver.h"
#include "ui/messagedib.h"

namespace {

// A font with glyphs at U+E0A0 - U+E0B3, as Debian's fonts-powerline ships it.
constexpr const char* kPrivateFont = "/usr/share/fonts/opentype/PowerlineSymbols.otf";

// The pixels of a label of the text in font 1, on a grey palette.
std::vector<BYTE> LabelPixels(CQuorvelApp& app, const char* pszText)
{
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        pLog->palPalEntry[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    CPalette palette;
    palette.CreatePalette(pLog);
    LOGFONT lf{};
    app.GetFont(CFontTable::kLabelFont)->GetLogFont(&lf);
    CMessageDIB label;
    EXPECT_TRUE(label.CreateLabel(&palette, pszText, 0, RGB(232, 232, 224), RGB(17, 16, 14), -1, &lf));
    const BYTE* p = label.GetBits();
    return std::vector<BYTE>(p, p + label.GetImageSize());
}

TEST(PrivateFont, TheGameFolderFontDrawsPrivateUseCharactersWhileTheProgramRuns)
{
    ASSERT_TRUE(std::filesystem::exists(kPrivateFont)) << "scripts/setup.sh installs fonts-powerline";
    CUiDriver driver;
    TempDir dir;
    std::filesystem::copy_file(kPrivateFont, dir.file("vxgaiji.tte"));
    SetDataFolders(dir.folder().c_str(), dir.folder().c_str());
    CQuorvelApp app;
    CCommandLineInfo cmdInfo;
    ASSERT_TRUE(app.CreateAppFonts(cmdInfo));
    const std::vector<BYTE> missing = LabelPixels(app, "\xEE\x9D\x97"); // U+E757: no font has it
    EXPECT_STREQ(app.GetEudcFontPath(), (dir.folder() + "vxgaiji.tte").c_str());
    ASSERT_TRUE(SetPrivateCharFont(app.GetEudcFontPath())); // the file the start-up installs loads
    app.SetEUDCFont(app.GetEudcFontPath());
    const std::vector<BYTE> glyph = LabelPixels(app, "\xEE\x82\xA0"); // U+E0A0 of the game's font
    EXPECT_NE(glyph, missing); // a glyph, not the box of a missing one
    EXPECT_TRUE(SetPrivateCharFont(nullptr));
    SetDataFolders(GameFolderFromProgramPath(GetProgramPath()), FaceFileFolderFromProgramPath(GetProgramPath()));
}

} // namespace
