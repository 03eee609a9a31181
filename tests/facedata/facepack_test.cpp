/*
 * Checks writing faces into the pack and restoring them from the backup, one slot at a time or by
 * chunks. Each test changes the real file through the library, makes the same change to an
 * in-memory copy of the original pack, and compares the two completely, so a stray byte anywhere
 * fails. Restoring needs the backup to be made while the pack is still unchanged.
 */
#include <gtest/gtest.h>

#include "facedata/facebackup.h"
#include "facedata/facepack.h"
#include "facepackfixture.h"
#include "support/forkedholder.h"

namespace {

using FacePackWrites = FacePackTest;

// The pack with a slot's pictures replaced, as the tests expect it after a write.
void PutSlot(std::string& pack, int slot, int seed)
{
    // Each replacement has the length of what it replaces, so nothing behind it moves.
    const std::vector<BYTE> small = FacePicture(slot, false, seed), large = FacePicture(slot, true, seed);
    pack.replace(FACE_PACK_DATA_START + SmallFaceDataOffset(slot), small.size(), std::string(small.begin(), small.end()));
    pack.replace(FACE_PACK_DATA_START + LargeFaceDataOffset(slot), large.size(), std::string(large.begin(), large.end()));
}

BOOL WriteSlot(int slot, int seed)
{
    // The pack is opened for this one write and closed when the local CFile is destroyed, so the
    // next open or read finds it free.
    CFile pack;
    return OpenFacePackForWriting(pack) &&
           WriteSlotPictures(pack, slot, FacePicture(slot, false, seed).data(), FacePicture(slot, true, seed).data());
}

// Every face of the pack replaced by pictures of seed 1.
void OverwriteAllFaces()
{
    for (int slot = FACE_SLOT_FIRST; slot <= FACE_SLOT_LAST; ++slot) ASSERT_TRUE(WriteSlot(slot, 1));
}

} // namespace

TEST_F(FacePackWrites, FixturePackHasItsDataAreaAtTheFixedOffset)
{
    // The fixture adds 564 * 16 = 9024 bytes behind the face data, so a write running past its end
    // would show up in the comparisons.
    ASSERT_EQ(OriginalPack().size(), static_cast<size_t>(FACE_PACK_DATA_END + 564 * 16));
    EXPECT_EQ(static_cast<BYTE>(OriginalPack()[FACE_PACK_DATA_START]), FacePixel(1118, true, 0));
}

TEST_F(FacePackWrites, WriteTouchesOnlyTheSlotsBytes)
{
    // The last slot is the sharpest case, because its small face ends exactly where the data area
    // ends.
    ASSERT_TRUE(WriteSlot(1863, 5));
    std::string expected = OriginalPack();
    PutSlot(expected, 1863, 5);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == expected);
}

TEST_F(FacePackWrites, PackThatCannotBeWrittenIsRefused)
{
    {
        ForkedHolder game([&] {
            // Static, so that the file stays open after the lambda has returned. The holder merely
            // reads and denies nothing to others, yet opening for writing must still be refused.
            static CFile held;
            return held.Open(PackPath().c_str(), CFile::modeRead | CFile::shareDenyNone) == TRUE;
        });
        ASSERT_TRUE(game.Acquired());
        CFile pack;
        EXPECT_FALSE(OpenFacePackForWriting(pack));
    }
    // One byte short of the data area is enough for a refusal.
    std::filesystem::resize_file(PackPath(), FACE_PACK_DATA_END - 1);
    CFile pack;
    EXPECT_FALSE(OpenFacePackForWriting(pack));
    std::filesystem::remove(PackPath());
    EXPECT_FALSE(OpenFacePackForWriting(pack));
    // Opening for writing must not create a missing pack.
    EXPECT_FALSE(std::filesystem::exists(PackPath()));
}

TEST_F(FacePackWrites, RestoreOneCopiesOnlyThatSlot)
{
    ASSERT_TRUE(CreateFaceBackup());
    ASSERT_TRUE(WriteSlot(1130, 2));
    // The neighbouring slot is changed too and must keep its new pictures when 1130 is restored.
    ASSERT_TRUE(WriteSlot(1131, 2));
    CFile backup, pack;
    ASSERT_TRUE(OpenFaceBackupForReading(backup));
    ASSERT_TRUE(OpenFacePackForWriting(pack));
    // Room for one large face, which is also enough for the smaller one.
    std::vector<BYTE> buffer(LARGE_FACE_SIZE);
    ASSERT_TRUE(RestoreSlotPictures(backup, pack, 1130, buffer));
    // Closed before the file is read back, so the comparison sees everything that was written.
    pack.Close();
    std::string expected = OriginalPack();
    PutSlot(expected, 1131, 2);
    EXPECT_TRUE(ReadFileBytes(PackPath()) == expected);
}

// Whole chunks come back, and nothing outside them: a pack overwritten everywhere shows exactly
// the extent of the copied chunks.
TEST_F(FacePackWrites, RestoreMarkedCopiesWholeChunksOnly)
{
    ASSERT_TRUE(CreateFaceBackup());
    OverwriteAllFaces();
    FaceFlags flags{};
    flags[GetSlotIndex(1130)] = 1;
    // Slot 1130 has index 12 and lies in the first large and small chunks. Slot 1863 has index 745
    // and lies in the last ones, which hold 26 faces instead of 36 or 180.
    flags[GetSlotIndex(1863)] = 1;
    FaceChunkMarks marks;
    ASSERT_EQ(MarkModifiedChunks(flags, marks), 2);
    CFile backup, pack;
    ASSERT_TRUE(OpenFaceBackupForReading(backup));
    ASSERT_TRUE(OpenFacePackForWriting(pack));
    std::vector<BYTE> buffer(FACE_CHUNK_BUFFER_SIZE);
    ASSERT_TRUE(RestoreMarkedChunks(backup, pack, marks, buffer));
    pack.Close();

    std::string expected = OriginalPack();
    // Starts from the fully overwritten pack, then puts the original bytes back for the four
    // chunks expected to return.
    for (int slot = FACE_SLOT_FIRST; slot <= FACE_SLOT_LAST; ++slot) PutSlot(expected, slot, 1);
    const std::string& original = OriginalPack();
    auto restore = [&](long long from, long long count) {
        // The same range is taken from the original, so offsets count from the start of the face
        // data on both sides.
        expected.replace(FACE_PACK_DATA_START + from, count, original, FACE_PACK_DATA_START + from, count);
    };
    // Slots 1118 to 1153 get their large faces back although only 1130 was flagged, while the
    // small chunk reaches on to slot 1297.
    restore(0, 36LL * LARGE_FACE_SIZE);                                   // large chunk 0
    restore(20LL * 36 * LARGE_FACE_SIZE, 26LL * LARGE_FACE_SIZE);         // large chunk 20
    restore(FACE_DATA_LARGE_SIZE, 180LL * SMALL_FACE_SIZE);               // small chunk 0
    restore(FACE_DATA_LARGE_SIZE + 720LL * SMALL_FACE_SIZE, 26LL * SMALL_FACE_SIZE);  // small chunk 4
    EXPECT_TRUE(ReadFileBytes(PackPath()) == expected);
}
