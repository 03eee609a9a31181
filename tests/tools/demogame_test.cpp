/*
 * Runs the demo game generator into a scratch folder and checks the result at three levels: the
 * raw pack containers, the pictures and the film, and loading through the program's own stores. A
 * second run into another folder is then compared byte for byte. The helpers read the files afresh
 * from the folder they are given, so only the generation has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include "gamedata/graphicpalette.h"
#include "gamedata/packformat.h"
#include "gamedata/packstore.h"
#include "graphics/dibpal.h"
#include "platform/core/datapath.h"
#include "platform/media/videodecoder.h"
#include "support/runtool.h"
#include "support/tempdir.h"

namespace {

bool Generate(const TempDir& dir)
{
    // The command goes through a shell, where the quotes keep a path with spaces as one argument.
    const std::string command = "'" + ToolPath("quorvel-demo-game") + "' '" + dir.folder() + "'";
    return std::system(command.c_str()) == 0;
}

std::vector<BYTE> Bytes(const std::string& path)
{
    const std::string s = ReadFileBytes(path);
    return std::vector<BYTE>(s.begin(), s.end());
}

// The offsets of a whole pack file, checked for a sound container.
std::vector<DWORD> PackOffsets(std::vector<BYTE>& file, long long* dataPos)
{
    // The size is tested first because the magic check gets a pointer without a length. On failure
    // the list is empty and dataPos is untouched, so callers must check the count before using
    // either.
    PackIndex index;
    if (file.size() < 4 || !HasPackMagic(file.data()) ||
        !LocateEntries(file.data(), static_cast<long long>(file.size()), static_cast<long long>(file.size()), &index))
        return {};
    *dataPos = index.nDataPos;
    std::vector<DWORD> offsets;
    for (int i = 0; i < index.nCount; ++i) offsets.push_back(OffsetAt(index.pTable, i));
    return offsets;
}

// Colour i of palette p of "P_MAIN.VX" as (r, g, b).
struct PaletteFile {
    std::vector<BYTE> file;
    std::vector<DWORD> offsets;
    long long dataPos = 0;
    std::vector<int> Colour(int p, int i) const
    {
        // Colours take four bytes each, of which the fourth is ignored: colour 2 of palette 3
        // starts 8 bytes after offsets[3] in the data.
        const BYTE* c = file.data() + dataPos + offsets[p] + 4 * i;
        return {c[0], c[1], c[2]};
    }
};

// Every pack holds the entries of its ID range with the size table's sizes.
void CheckPacks(const TempDir& dir)
{
    for (int pack = PACK_MAIN; pack < PACK_COUNT; ++pack) {
        SCOPED_TRACE(GetPackFileName(pack));
        std::vector<BYTE> file = Bytes(dir.file(GetPackFileName(pack)));
        long long dataPos = 0;
        const std::vector<DWORD> offsets = PackOffsets(file, &dataPos);
        const int first = GetPackFirstId(pack), count = GetPackEndId(pack) - first;
        // There is one offset more than entries, the last marking the end of the data, so an
        // entry's size is the difference of two neighbours. This must hold before offsets are
        // indexed below.
        ASSERT_EQ(static_cast<int>(offsets.size()), count + 1);
        EXPECT_EQ(offsets[0], 0u);
        // Pixels take one byte each, so an entry of 64 by 80 must span 5120 bytes.
        for (int j = 0; j < count; ++j)
            ASSERT_EQ(offsets[j + 1] - offsets[j], static_cast<DWORD>(GetImageWidth(first + j) * GetImageHeight(first + j)))
                << "entry " << j;
        // The file has to end exactly where the last entry does, with nothing cut off or trailing.
        EXPECT_EQ(static_cast<long long>(file.size()), dataPos + offsets.back());
        if (pack == PACK_FACES) {
            EXPECT_EQ(dataPos, 8264);
        }
        if (pack == PACK_MAIN) {
            EXPECT_LE(file.size(), static_cast<size_t>(CGraphicsPackStore::RESIDENT_SIZE));
        }
    }
}

void CheckPalettesAndPictures(const TempDir& dir)
{
    PaletteFile palettes;
    palettes.file = Bytes(dir.file("P_MAIN.VX"));
    palettes.offsets = PackOffsets(palettes.file, &palettes.dataPos);
    // 392 offsets mean 391 palettes, each of 256 colours at four bytes, which makes 1024.
    ASSERT_EQ(palettes.offsets.size(), 392u);
    for (size_t i = 0; i + 1 < palettes.offsets.size(); ++i) ASSERT_EQ(palettes.offsets[i + 1] - palettes.offsets[i], 1024u);
    EXPECT_EQ(palettes.Colour(4, 1), (std::vector<int>{16, 16, 16}));
    EXPECT_EQ(palettes.Colour(4, 22), (std::vector<int>{248, 248, 248}));
    std::vector<std::vector<int>> palette0;
    for (int i = 0; i < 256; ++i) palette0.push_back(palettes.Colour(0, i));
    // Only indices 10 to 245 count as a match; a label colour found just among the first or last
    // ten entries fails.
    for (const std::vector<int>& label : {std::vector<int>{232, 232, 224}, {248, 208, 80}, {17, 16, 14}})
        EXPECT_NE(std::find(palette0.begin() + 10, palette0.begin() + 246, label), palette0.begin() + 246);

    struct Picture {
        const char* name;
        int width, height, bits;
    };
    const Picture pictures[] = {
        {"back800.vx", 800, 600, 8},
        {"Samples/portrait_photo.bmp", 400, 480, 24},
        {"Samples/portrait_small.bmp", 120, 150, 8},
        {"Samples/portrait_64x80.bmp", 64, 80, 8},
    };
    for (const Picture& p : pictures) {
        const std::vector<BYTE> file = Bytes(dir.file(p.name));
        // The header fields below are read at fixed positions, so a missing or short file has to
        // stop the check here.
        ASSERT_GE(file.size(), 54u) << p.name;
        // BMP rows are padded to a multiple of four bytes: 400 pixels at 24 bits give 1200.
        const int stride = ((p.width * p.bits / 8) + 3) & ~3;
        // An 8-bit picture has 256 four-byte colours between header and pixels. The 120 by 150 one
        // therefore takes 54 + 1024 + 18000 = 19078 bytes.
        const size_t table = p.bits == 8 ? 1024 : 0;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(ReadLE32(&file[18]), static_cast<DWORD>(p.width)) << p.name;
        EXPECT_EQ(ReadLE32(&file[22]), static_cast<DWORD>(p.height)) << p.name;
        EXPECT_EQ(file[28], p.bits) << p.name;
        EXPECT_EQ(file.size(), 54 + table + static_cast<size_t>(stride * p.height)) << p.name;
    }
    CVideoDecoder movie;
    ASSERT_TRUE(movie.Open(dir.file("Samples/demo_movie.avi").c_str()));
    EXPECT_EQ(movie.GetFrameSize(), CSize(160, 120));
    EXPECT_EQ(movie.GetFrameCount(), 45);
    EXPECT_EQ(movie.GetFrameRate(), 15000);
}

// The skinned dialogs' graphics: caption pieces without the key colour and with the inactive row
// unlike the active one; rounded caption buttons and the shaped panel, their corners on the key colour.
void CheckSkinGraphics(CGraphicsPackStore& store)
{
    // Each piece is read as 64 rows holding two states one above the other; rows 16 and 48 are the
    // middles of the two halves. Index 0 is the key colour.
    for (int id = 0; id < 4; ++id) {
        const int width = GetImageWidth(id);
        const BYTE* bits = store.GetImageBits(id);
        EXPECT_EQ(std::count(bits, bits + width * 64, 0), 0) << id;
        EXPECT_NE(bits[16 * width + width / 2], bits[48 * width + width / 2]) << id;
    }
    WORD help = 2991;
    // Only this entry is loaded here; the other images are expected in the store from the caller's
    // loading.
    ASSERT_TRUE(store.LoadEntries(GetPackIndex(help), &help, 1));
    for (int id : {4, 2991, 60}) {
        // Images 4 and 2991 are strips of square phases side by side, so a strip four times as
        // wide as high is checked four times. Image 60 is a single phase as wide as the image. For
        // each phase the top left corner must be key colour and the centre must not.
        const int width = GetImageWidth(id), height = GetImageHeight(id), phase = id == 60 ? width : height;
        const BYTE* bits = store.GetImageBits(id);
        for (int x = 0; x < width; x += phase) {
            EXPECT_EQ(bits[x], 0) << id << " " << x;
            EXPECT_NE(bits[height / 2 * width + x + phase / 2], 0) << id << " " << x;
        }
    }
}

// The program's start-up path: resident pack, palettes, then the 746 small faces; then the skin
// graphics.
void CheckStoresLoadTheFaces(const TempDir& dir)
{
    // The data folders are shared by the whole process, so the old ones are kept to be put back at
    // the end.
    const CString oldGame = GetGameFolder(), oldFaces = GetFaceFileFolder();
    SetDataFolders(dir.folder().c_str(), dir.folder().c_str());
    // The palette store holds on to the graphics store, so it is created second and thus destroyed
    // first.
    auto store = std::make_unique<CGraphicsPackStore>();
    auto palettes = std::make_unique<CPalettePackStore>(store.get());
    EXPECT_TRUE(store->LoadResidentPack(0));
    EXPECT_TRUE(palettes->LoadPalettes());
    EXPECT_TRUE(BuildGamePalettes(*palettes));
    PALETTEENTRY faceColours[23];
    ASSERT_EQ(GetGraphicPalette(FIRST_LARGE_FACE_ID)->GetEntries(0, 23, faceColours), 23u);
    EXPECT_EQ(faceColours[1].peRed, 16);
    EXPECT_EQ(faceColours[22].peBlue, 248);
    std::vector<WORD> ids(FACE_SLOT_COUNT);
    std::iota(ids.begin(), ids.end(), FIRST_SMALL_FACE_ID);
    ASSERT_TRUE(store->LoadEntries(PACK_FACES, ids.data(), FACE_SLOT_COUNT));

    std::vector<BYTE> previous;
    // Every seventh slot is a sample, 107 of the 746, which keeps the pixel comparison short.
    for (int slot = FIRST_SMALL_FACE_ID; slot < FIRST_SMALL_FACE_ID + FACE_SLOT_COUNT; slot += 7) {
        const std::vector<BYTE> small(store->GetImageBits(slot), store->GetImageBits(slot) + 64 * 80);
        const BYTE* large = store->GetImageBits(slot - FACE_SLOT_COUNT);
        // The small face is the large one sampled every one and a half pixels, aligned at the
        // bottom. Row 79 comes from large row 149 and row 0 from 149 - 118 = 31; columns 0 and 63
        // come from 32 and 126.
        for (int row = 0; row < 80; ++row)
            for (int col = 0; col < 64; ++col)
                ASSERT_EQ(small[row * 64 + col], large[(149 - 3 * (79 - row) / 2) * 160 + 32 + 3 * col / 2])
                    << slot << " " << row << " " << col;
        // Neighbouring samples must differ, which catches one face repeated in all slots; the
        // first is compared with an empty vector and passes.
        EXPECT_NE(small, previous);
        previous = small;
    }
    CheckSkinGraphics(*store);
    SetDataFolders(oldGame, oldFaces);
}

void CheckSameFiles(const TempDir& dir, const TempDir& again)
{
    // A file missing from the second folder reads as empty and so differs from any with content.
    // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure message.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), dir.path());
        EXPECT_TRUE(ReadFileBytes(entry.path().string()) == ReadFileBytes((again.path() / relative).string()))
            << relative;
    }
}

}  // namespace

// One test, so that the folder is generated once (twice, for the comparison) per test run.
TEST(DemoGame, GeneratesACompleteDeterministicGameFolder)
{
    TempDir dir, again;
    ASSERT_TRUE(Generate(dir)) << ToolPath("quorvel-demo-game");
    {
        // A failed ASSERT leaves only the helper it is in, so the later blocks still run, and the
        // trace tells which block failed.
        SCOPED_TRACE("packs");
        CheckPacks(dir);
    }
    {
        SCOPED_TRACE("palettes and pictures");
        CheckPalettesAndPictures(dir);
    }
    {
        SCOPED_TRACE("stores");
        CheckStoresLoadTheFaces(dir);
    }
    ASSERT_TRUE(Generate(again));
    CheckSameFiles(dir, again);
}
