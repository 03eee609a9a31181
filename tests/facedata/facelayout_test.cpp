/*
 * Checks the arithmetic that places 746 face slots, 1118 to 1863, in the pack and the backup.
 * Large faces come first, then small ones, and both files use the same offsets from their own data
 * start. The later tests cover the chunks in which the data is copied and how flagged slots select
 * them.
 */
#include <gtest/gtest.h>

#include "facedata/facelayout.h"
#include "facedata/facepack.h"

TEST(FaceLayout, OffsetsOfFirstAndLastSlot)
{
    const struct {
        // Large faces take 28800 bytes and small ones 5120. The small faces start at 8264 + 746 *
        // 28800 = 21493064.
        int slot;
        long long large, small;
    } cases[] = {{1118, 8264, 21493064}, {1119, 8264 + 28800, 21493064 + 5120}, {1863, 21464264, 25307464}};
    for (const auto& c : cases) {
        EXPECT_EQ(FACE_PACK_DATA_START + LargeFaceDataOffset(c.slot), c.large) << c.slot;
        EXPECT_EQ(FACE_PACK_DATA_START + SmallFaceDataOffset(c.slot), c.small) << c.slot;
        // The backup has 746 flag bytes where the pack has 8264 bytes ahead of the face data.
        EXPECT_EQ(FACE_BACKUP_DATA_START + SmallFaceDataOffset(c.slot), c.small - 8264 + 746) << c.slot;
    }
    EXPECT_EQ(FACE_PACK_DATA_START + FACE_DATA_LARGE_SIZE, 0x147F548);
    EXPECT_EQ(FACE_PACK_DATA_END - 1, 25312583);
    EXPECT_EQ(FACE_BACKUP_SIZE, 25305066);
}

TEST(FaceLayout, NumbersIdsAndWrapAround)
{
    EXPECT_EQ(GetSlotNumber(1118), 1);
    EXPECT_EQ(GetSlotNumber(1863), 746);
    EXPECT_EQ(SlotFromNumber(746), 1863);
    EXPECT_EQ(GetLargeFaceId(1118), 372);
    EXPECT_EQ(GetLargeFaceId(1863), 1117);
    EXPECT_EQ(StepSlot(1863, 1), 1118);
    EXPECT_EQ(StepSlot(1118, -1), 1863);
    // Steps wrap around the 746 slots: 1850 + 21 = 1871 is past 1863 and becomes 1871 - 746 =
    // 1125.
    EXPECT_EQ(StepSlot(1850, 21), 1125);
    EXPECT_EQ(StepSlot(1130, -21), 1855);
    EXPECT_FALSE(IsFaceSlot(1117));
    EXPECT_FALSE(IsFaceSlot(1864));
}

TEST(FaceLayout, ChunksCoverTheFaceData)
{
    const struct {
        int chunk, faces;
        UINT bytes;
    } cases[] = {{0, 36, 1036800}, {19, 36, 1036800}, {20, 26, 748800}, {21, 180, 921600}, {25, 26, 133120}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetFaceChunk(c.chunk).nFaces, c.faces) << c.chunk;
        EXPECT_EQ(GetFaceChunk(c.chunk).nBytes, c.bytes) << c.chunk;
    }
    long long total = 0;
    for (int chunk = 0; chunk < FACE_CHUNKS; ++chunk) total += GetFaceChunk(chunk).nBytes;
    EXPECT_EQ(FACE_CHUNKS, 26);
    EXPECT_EQ(total, FACE_DATA_SIZE);
}

TEST(FaceLayout, ModifiedSlotsMarkTheirChunks)
{
    const struct {
        std::vector<int> slots;
        std::vector<int> chunks;
    } cases[] = {
        {{}, {}},
        {{1130}, {0, 21}},
        {{1118, 1863}, {0, 20, 21, 25}},
        {{1153, 1154, 1297, 1298}, {0, 1, 4, 5, 21, 22}},
    };
    for (const auto& c : cases) {
        FaceFlags flags{};
        for (int slot : c.slots) flags[GetSlotIndex(slot)] = 1;
        flags[GetSlotIndex(1500)] = 2;  // only 1 means modified
        FaceChunkMarks marks;
        // The result counts modified slots, not marked chunks: one slot marks two chunks, one
        // large and one small.
        EXPECT_EQ(MarkModifiedChunks(flags, marks), static_cast<int>(c.slots.size()));
        std::vector<int> marked;
        for (int chunk = 0; chunk < FACE_CHUNKS; ++chunk)
            if (marks[chunk]) marked.push_back(chunk);
        EXPECT_EQ(marked, c.chunks);
    }
}
