#include <memory>

#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "packfixture.h"

namespace {

class PalettePackStoreTest : public PackFolderTest {
protected:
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
    EXPECT_EQ(m_pPalettes->GetEntry(4) - m_pPalettes->GetEntry(0), 4096);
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
        size_t size;
    };
    const Case cases[] = {
        {"too few palettes", 390, 1024},
        {"entries of another size", 391, 1000},
        {"more offsets than the store keeps", 400, 1024},
    };
    for (const Case& c : cases) {
        Write("P_MAIN.VX", MakePack(c.count, [&c](int) { return c.size; }));
        CPalettePackStore store(m_pGraphics.get());
        EXPECT_FALSE(store.LoadPalettes()) << c.what;
        EXPECT_EQ(store.GetEntry(3), store.GetBuffer()) << c.what;
    }
    CPalettePackStore missing(m_pGraphics.get());
    EXPECT_FALSE(missing.LoadPalettes());
}

}  // namespace
