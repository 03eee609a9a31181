/*
 * Checks that palettes are read from P_MAIN.VX into the palette store and then turned into the
 * palettes looked up by graphic id. The order is fixed: the graphics store's buffer must be
 * allocated, then LoadPalettes must succeed, and only then can BuildGamePalettes work. The tests
 * write pack files into the fixture's folder and also check the refusals when a step is left out
 * or a pack does not fit.
 */
#include <memory>

#include "gamedata/graphicpalette.h"
#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"
#include "support/packfixture.h"

namespace {

class PalettePackStoreTest : public PackFolderTest {
protected:
    // Declared before the palette store, which is built from its pointer; members are created in
    // this order and destroyed in reverse.
    std::unique_ptr<CGraphicsPackStore> m_pGraphics = std::make_unique<CGraphicsPackStore>();
    std::unique_ptr<CPalettePackStore> m_pPalettes = std::make_unique<CPalettePackStore>(m_pGraphics.get());

    void PrepareHeaderScratch() { ASSERT_TRUE(m_pGraphics->AllocateBuffer(m_pGraphics->GetBufferSize())); }
};

TEST_F(PalettePackStoreTest, LoadsThe391PalettesOnce)
{
    Write("P_MAIN.VX", MakePack(392, [](int) { return 1024u; }));
    EXPECT_FALSE(m_pPalettes->LoadPalettes());  // no header scratch yet
    PrepareHeaderScratch();
    ASSERT_TRUE(m_pPalettes->LoadPalettes());
    for (int i : {0, 4, 390}) EXPECT_EQ(EntryTag(m_pPalettes->GetEntry(i)), i);
    // Entries lie back to back, so four palettes of 1024 bytes separate these two.
    EXPECT_EQ(m_pPalettes->GetEntry(4) - m_pPalettes->GetEntry(0), 4096);
    // An index outside the table yields the start of the buffer rather than null.
    EXPECT_EQ(m_pPalettes->GetEntry(500), m_pPalettes->GetBuffer());
    EXPECT_EQ(m_pPalettes->GetEntry(-1), m_pPalettes->GetBuffer());
    EXPECT_FALSE(m_pPalettes->LoadPalettes());  // a second load reads nothing
}

TEST_F(PalettePackStoreTest, RefusesPacksThatAreNotPalettes)
{
    PrepareHeaderScratch();
    struct Case {
        const char* what;
        int count;
        size_t firstSize;  // of entry 0
        size_t size;       // of the others
    };
    const Case cases[] = {
        {"too few palettes", 390, 1024, 1024},
        {"entries of another size", 391, 1000, 1000},
        {"more offsets than the store keeps", 400, 1024, 1024},
        // Entry 1 would start 704 bytes before the buffer's end.
        {"entries that overrun the buffer", 392, 401500, 1024},
    };
    for (const Case& c : cases) {
        Write("P_MAIN.VX", MakePack(c.count, [&c](int j) { return j == 0 ? c.firstSize : c.size; }));
        // A fresh store for each case, so that no offsets from an earlier one can hide a bad load.
        CPalettePackStore store(m_pGraphics.get());
        EXPECT_FALSE(store.LoadPalettes()) << c.what;
        for (int i : {1, 3}) EXPECT_EQ(store.GetEntry(i), store.GetBuffer()) << c.what << " entry " << i;
    }
    CPalettePackStore missing(m_pGraphics.get());
    EXPECT_FALSE(missing.LoadPalettes());
}

TEST_F(PalettePackStoreTest, GamePalettesComeFromThePackByGraphicId)
{
    EXPECT_EQ(GetGraphicPalette(372), GetGraphicPalette(1863));
    EXPECT_EQ(GetDefaultPalette(), GetGraphicPalette(65535));
    EXPECT_EQ(GetDefaultPalette(), GetGraphicPalette(-1));
    EXPECT_FALSE(BuildGamePalettes(*m_pPalettes));  // nothing loaded

    Write("P_MAIN.VX", MakeNumberedPalettes());
    PrepareHeaderScratch();
    ASSERT_TRUE(m_pPalettes->LoadPalettes());
    ASSERT_TRUE(BuildGamePalettes(*m_pPalettes));
    struct Case {
        int id;
        int palette;
    };
    for (const Case& c : {Case{1118, 4}, Case{1864, 347}, Case{65535, 0}, Case{9325, 350}}) {
        CDIBPal* palette = GetGraphicPalette(c.id);
        ASSERT_EQ(palette->GetEntryCount(), 256) << c.id;
        PALETTEENTRY entries[256];
        ASSERT_EQ(palette->GetEntries(0, 256, entries), 256u);
        // The red byte holds only the low eight bits of the palette number: 347 is compared as 91
        // and 350 as 94.
        EXPECT_EQ(entries[0].peRed, static_cast<BYTE>(c.palette)) << c.id;
        EXPECT_EQ(entries[22].peGreen, 22) << c.id;
        EXPECT_EQ(entries[22].peBlue, 233) << c.id;
        EXPECT_EQ(entries[22].peFlags, 2) << c.id;
    }
}

}  // namespace
