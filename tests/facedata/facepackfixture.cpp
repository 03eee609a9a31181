/*
 * Builds a synthetic face pack once per test program and gives each test its own copy on disk.
 * Pixels come from a formula, so a test can compute what a slot should hold. The fixture points
 * the global data folders at its own directories and puts the former ones back at the end.
 */
#include "facepackfixture.h"

#include <filesystem>

#include "gamedata/packtable.h"
#include "gamedata/packwriter.h"
#include "platform/core/datapath.h"
#include "facedata/faceimage.h"
#include "graphics/dibpal.h"

namespace {

// The face pack: the 1,492 faces, then the remaining entries of the pack as 16-byte images.
std::string MakeFacePack()
{
    CPackWriter writer;
    for (int id = GetPackFirstId(PACK_FACES); id < GetPackEndId(PACK_FACES); ++id) {
        std::vector<BYTE> pixels(16, static_cast<BYTE>(id));
        // FacePicture takes slot ids, which are the small-face ids, so a large face's id is
        // shifted to its slot first.
        if (id < FIRST_SMALL_FACE_ID)
            pixels = FacePicture(id + LARGE_FACE_ID_OFFSET, true);
        else if (IsFaceSlot(id))
            pixels = FacePicture(id, false);
        writer.AddEntry(pixels.data(), pixels.size());
    }
    const std::vector<BYTE> bytes = writer.GetBytes();
    return std::string(bytes.begin(), bytes.end());
}

// The original pack, written once per test program.
struct SharedPack {
    // Members are initialised in this order: path needs dir, and the constructor body needs both
    // path and bytes.
    TempDir dir{MemoryTempBase()};
    std::string bytes = MakeFacePack();
    std::string path = dir.file(FACE_PACK_NAME);
    SharedPack() { WriteFileBytes(path, bytes); }
};

SharedPack& Shared()
{
    static SharedPack pack;
    return pack;
}

} // namespace

BYTE FacePixel(int slot, bool large, int i, int seed)
{
    // The sum wraps modulo 256. The i / 64 term keeps 7 * i from repeating every 256 bytes. Slot
    // index 0, small, i = 64, seed 0 gives 448 + 3 + 101 = 552, stored as 40.
    return static_cast<BYTE>(GetSlotIndex(slot) * 31 + i * 7 + (i / 64) * 3 + (large ? 0 : 101) + seed * 53);
}

std::vector<BYTE> FacePicture(int slot, bool large, int seed)
{
    std::vector<BYTE> pixels(large ? LARGE_FACE_SIZE : SMALL_FACE_SIZE);
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
        pixels[i] = FacePixel(slot, large, i, seed);
    return pixels;
}

FacePackTest::FacePackTest() : m_strOldGame(GetGameFolder()), m_strOldFaces(GetFaceFileFolder())
{
    std::filesystem::create_directories(GameFolder());
    std::filesystem::create_directories(FaceFolder());
    std::filesystem::copy_file(Shared().path, PackPath());
    SetDataFolders(GameFolder().c_str(), FaceFolder().c_str());
}

FacePackTest::~FacePackTest()
{
    SetDataFolders(m_strOldGame, m_strOldFaces);
}

const std::string& FacePackTest::OriginalPack()
{
    return Shared().bytes;
}

std::string FacePackTest::ExpectedBackup()
{
    // A backup is one flag byte per slot, zero for unmodified, followed by the face data.
    return std::string(FACE_SLOT_COUNT, '\0') + OriginalPack().substr(FACE_PACK_DATA_START, FACE_DATA_SIZE);
}

CDIBPal& TestFacePalette()
{
    static CDIBPal palette;
    if (palette.GetEntryCount() == 0) {
        BYTE entries[1024];
        for (int i = 0; i < 256; ++i) {
            entries[4 * i] = static_cast<BYTE>(i);
            entries[4 * i + 1] = static_cast<BYTE>(255 - i);
            entries[4 * i + 2] = static_cast<BYTE>(i / 2);
            entries[4 * i + 3] = 0;
        }
        CreateFacePalette(palette, entries);
    }
    return palette;
}
