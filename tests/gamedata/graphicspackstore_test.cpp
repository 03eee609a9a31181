/*
 * Tests the store that hands out image bits by id from pack files. It keeps one pack resident, a
 * selected set of entries in a switchable region, and entries read on demand in a cache. Entries
 * of the synthetic packs carry their index as a tag, so a test can tell which one a pointer leads
 * to. A load attempt has to come first, because the store has no buffer before it and answers
 * null. After that, an entry of a switchable pack that cannot be read gives the start of the
 * switchable region, not null.
 */
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>

#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "support/packfixture.h"

namespace {

class GraphicsPackStoreTest : public PackFolderTest {
protected:
    std::unique_ptr<CGraphicsPackStore> m_pStore = std::make_unique<CGraphicsPackStore>();

    // As the document does first; the file is missing, but the store gets its buffer.
    void PrepareBuffer() { EXPECT_FALSE(m_pStore->LoadResidentPack(0)); }
    BOOL LoadSmallFaces()
    {
        std::vector<WORD> ids(FACE_SLOT_COUNT);
        std::iota(ids.begin(), ids.end(), FIRST_SMALL_FACE_ID);
        // A shuffled order shows that the caller need not sort the ids; the fixed seed makes each
        // run the same.
        std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
        return m_pStore->LoadEntries(PACK_FACES, ids.data(), FACE_SLOT_COUNT);
    }
    // True only after a selective load. Before one, the store's own GetCacheStart is the start of
    // the region itself.
    BYTE* CacheStart() const { return m_pStore->GetSwitchableRegion() + CGraphicsPackStore::SWITCHABLE_ENTRIES_SIZE; }
    BOOL InSwitchableEntries(const BYTE* p) const
    {
        return p >= m_pStore->GetSwitchableRegion() && p < CacheStart();
    }
};

TEST_F(GraphicsPackStoreTest, ResidentPackServesIdsBelow372)
{
    Write("G_MAIN.VX", MakePack(20, [](int j) { return 4 + j; }));
    EXPECT_EQ(m_pStore->GetImageBits(3), nullptr);  // no buffer yet
    ASSERT_TRUE(m_pStore->LoadResidentPack(0));
    ASSERT_TRUE(m_pStore->LoadResidentPack(0));  // already resident
    BYTE* data = m_pStore->GetImageBits(0);
    EXPECT_EQ(EntryTag(data), 0);
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(19)), 19);
    // Entry j has 4 + j bytes, so the twenty take 20 * 4 + 190 = 270. Id 20 has no entry but does
    // have an offset, the one that ends the last entry.
    EXPECT_EQ(m_pStore->GetImageBits(20), data + 20 * 4 + 190);  // the end value of the table
    // Resident ids without an offset fall back to the first image.
    for (int id : {-1, 21, 371}) EXPECT_EQ(m_pStore->GetImageBits(id), data) << id;
    EXPECT_EQ(m_pStore->GetImageBits(9326), nullptr);
}

TEST_F(GraphicsPackStoreTest, ResidentLoadFailures)
{
    EXPECT_FALSE(m_pStore->LoadResidentPack(0));  // missing file
    EXPECT_EQ(m_pStore->GetImageBits(5), nullptr);
    Write("G_MAIN.VX", MakePack(3, [](int) { return 8; }));
    // Numbers 2 and 13 are refused although a good file is there; number 1 is accepted below.
    EXPECT_FALSE(m_pStore->LoadResidentPack(2));
    EXPECT_FALSE(m_pStore->LoadResidentPack(13));
    ASSERT_TRUE(m_pStore->LoadResidentPack(1));
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(2)), 2);

    std::vector<BYTE> big(CGraphicsPackStore::RESIDENT_SIZE + 1);
    Write("G_MAIN.VX", big);
    EXPECT_FALSE(m_pStore->LoadResidentPack(0));
}

TEST_F(GraphicsPackStoreTest, OnDemandReadsFindTheLocalEntry)
{
    Write("G_Init.VX", MakeSizedPack(12));
    Write("G_EVENT.VX", MakeSizedPack(3));
    EXPECT_EQ(m_pStore->GetImageBits(9325), nullptr);  // no buffer yet
    PrepareBuffer();
    // The pack's ids start at 9227, so 9325 is its entry 98.
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(9325)), 98);
    EXPECT_EQ(ReadLE32(m_pStore->GetHeaderScratch()), 0x0C483253u);
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(9227)), 0);
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(2428)), 0);
    // The first word differs between the two packs, which shows that the scratch now holds the
    // header of the pack read last.
    EXPECT_EQ(ReadLE32(m_pStore->GetHeaderScratch()), 0x03483253u);
    EXPECT_EQ(m_pStore->GetCacheStart(), m_pStore->GetSwitchableRegion());
    // A pack that is missing: the switchable region's start.
    EXPECT_EQ(m_pStore->GetImageBits(5000), m_pStore->GetSwitchableRegion());
}

TEST_F(GraphicsPackStoreTest, SelectiveLoadOfSmallFacesAndCachedLargeFaces)
{
    Write("G_MAINDY.VX", MakeSizedPack(PACK_FACES));
    std::vector<WORD> ids = {1863, 1118, 1500, 1118};
    ASSERT_TRUE(m_pStore->LoadEntries(PACK_FACES, ids.data(), 4));
    // The caller's array is sorted in place, and a duplicate id is kept without harm.
    EXPECT_EQ(ids, (std::vector<WORD>{1118, 1118, 1500, 1863}));
    ASSERT_TRUE(LoadSmallFaces());
    EXPECT_EQ(m_pStore->GetCurrentPack(), PACK_FACES);
    EXPECT_EQ(ReadLE32(m_pStore->GetHeaderScratch()), 0x0D483253u);
    for (int id : {1118, 1119, 1863}) {
        BYTE* bits = m_pStore->GetImageBits(id);
        EXPECT_TRUE(InSwitchableEntries(bits)) << id;
        // The pack starts at id 372, so small face 1118 is entry 746.
        EXPECT_EQ(EntryTag(bits), id - 372) << id;
    }
    EXPECT_EQ(m_pStore->GetImageBits(1119) - m_pStore->GetImageBits(1118), 5120);

    BYTE* large = m_pStore->GetImageBits(372);
    // Large faces were not selected, so they are read on demand and packed one after another
    // behind the switchable entries, 28800 bytes each.
    EXPECT_EQ(large, CacheStart());
    EXPECT_EQ(EntryTag(large), 0);
    BYTE* last = m_pStore->GetImageBits(1117);
    EXPECT_EQ(last, CacheStart() + 28800);
    EXPECT_EQ(EntryTag(last), 745);
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(1864)), 1492);  // an entry after the faces

    ASSERT_EQ(std::rename(Path("G_MAINDY.VX").c_str(), Path("gone").c_str()), 0);
    EXPECT_EQ(m_pStore->GetImageBits(372), large);  // from the cache, no file access
    // The same pointer means two things here. Face 1118 is the first selected entry, so its image
    // really lies at the region's start, while for 400 it means that nothing could be read.
    EXPECT_EQ(m_pStore->GetImageBits(1118), m_pStore->GetSwitchableRegion());
    EXPECT_EQ(m_pStore->GetImageBits(400), m_pStore->GetSwitchableRegion());  // not cached, pack gone
}

TEST_F(GraphicsPackStoreTest, ThirtySeventhLargeFaceEmptiesTheCache)
{
    Write("G_MAINDY.VX", MakeSizedPack(PACK_FACES));
    ASSERT_TRUE(LoadSmallFaces());
    for (int i = 0; i < 36; ++i) ASSERT_EQ(m_pStore->GetImageBits(372 + i), CacheStart() + i * 28800) << i;
    BYTE* thirtySeventh = m_pStore->GetImageBits(372 + 36);
    // The new face is written over the first one, so a pointer handed out earlier now leads to
    // another picture. Callers must not keep pointers across further reads.
    EXPECT_EQ(thirtySeventh, CacheStart());
    EXPECT_EQ(EntryTag(thirtySeventh), 36);
    // The first face was dropped with the rest and is read again after the 37th.
    EXPECT_EQ(m_pStore->GetImageBits(372), CacheStart() + 28800);
}

TEST_F(GraphicsPackStoreTest, FailedSelectiveLoad)
{
    std::vector<WORD> ids = {1118};
    EXPECT_FALSE(m_pStore->LoadEntries(PACK_FACES, ids.data(), 1));
    // The failure is remembered as the current pack, and small faces then get the fallback
    // pointer.
    EXPECT_EQ(m_pStore->GetCurrentPack(), CGraphicsPackStore::FAILED_PACK);
    EXPECT_EQ(m_pStore->GetImageBits(1118), m_pStore->GetSwitchableRegion());
    EXPECT_FALSE(m_pStore->LoadEntries(13, ids.data(), 1));
}

// Packs whose header or offsets do not describe entries inside the file give no images.
TEST_F(GraphicsPackStoreTest, HostilePacksYieldNoImages)
{
    const CPackWriter good = MakeSizedPack(3);  // G_EVENT.VX, 91 entries of 16 bytes
    const size_t table = 24;                    // first offset value
    // 91 entries need 92 offsets, the last one marking the end of the data.
    const size_t end = table + 4 * 92;          // end chunk
    struct Case {
        const char* what;
        size_t at;
        DWORD value;
    };
    const Case cases[] = {
        {"foreign magic", 0, 0x52424D42},
        {"foreign chunk kind", end, 7},
        {"offset table past the header", 16, 0x7FFFFFF0},
        {"decreasing offsets", table + 4 * 5, 1},
        {"offset past the end of the file", table + 4 * 91, 100000},
        {"first offset past the end", table, 0xFFFFFFF0},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = good.GetBytes();
        // One value is changed in a good pack, so each case fails for a single reason. Offset 5,
        // for instance, ends entry 4, which is id 2432 in the checks below.
        WriteLE32(bytes.data() + c.at, c.value);
        Write("G_EVENT.VX", bytes);
        // A new store for each case, so that nothing read earlier can answer for the broken pack.
        auto store = std::make_unique<CGraphicsPackStore>();
        std::vector<WORD> ids(91);
        std::iota(ids.begin(), ids.end(), 2428);
        EXPECT_FALSE(store->LoadEntries(3, ids.data(), 91)) << c.what;
        for (int id : {2428, 2432, 2518})
            EXPECT_EQ(store->GetImageBits(id), store->GetSwitchableRegion()) << c.what << " " << id;
        Write("G_MAIN.VX", bytes);
        EXPECT_FALSE(store->LoadResidentPack(0)) << c.what;
        // As a resident pack the same bytes give null, not the region's start.
        EXPECT_EQ(store->GetImageBits(5), nullptr) << c.what;
    }
}

TEST_F(GraphicsPackStoreTest, EntriesThatDoNotFitTheirRegion)
{
    // An entry larger than the whole image cache is refused, not written over the header scratch.
    Write("G_GUNGI.VX", MakePack(112, [](int j) { return j == 1 ? 6u << 20 : 16u; }));
    PrepareBuffer();
    EXPECT_EQ(m_pStore->GetImageBits(6801), m_pStore->GetSwitchableRegion());
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(6802)), 2);
    // Selected entries beyond the switchable entry area fail the selective load.
    std::vector<WORD> ids = {6800, 6801, 6802};
    EXPECT_FALSE(m_pStore->LoadEntries(7, ids.data(), 3));
    // More offsets than the store keeps.
    Write("G_STRCMD.VX", MakePack(3000, [](int) { return 1u; }));
    ids = {2519};
    EXPECT_FALSE(m_pStore->LoadEntries(4, ids.data(), 1));
}

TEST_F(GraphicsPackStoreTest, ShortPackHeaderAndMissingEntries)
{
    Write("G_GUNGI.VX", MakePack(3, [](int) { return 16u; }));  // shorter than the header read
    std::vector<WORD> ids = {6800, 6802, 6850};
    // Id 6850 would be entry 50 of a pack with three. It is passed over and does not fail the
    // load.
    ASSERT_TRUE(m_pStore->LoadEntries(7, ids.data(), 3));
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(6802)), 2);
    EXPECT_EQ(EntryTag(m_pStore->GetImageBits(6801)), 1);                          // read on demand
    EXPECT_EQ(m_pStore->GetImageBits(6850), m_pStore->GetSwitchableRegion());  // no such entry
}

TEST(PackStoreGlobals, TableAndLoader)
{
    EXPECT_EQ(g_apPackStores[0], &GetGraphicsPackStore());
    EXPECT_EQ(g_apPackStores[1], &GetPalettePackStore());
    // Only the pointers are compared, so this holds whether or not an image is loaded.
    EXPECT_EQ(LoadGraphicBits(1118), GetGraphicsPackStore().GetImageBits(1118));
}

}  // namespace
