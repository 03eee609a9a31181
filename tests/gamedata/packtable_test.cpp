/*
 * Checks how a graphic id is turned into a pack, a local index inside that pack and an image size.
 * The case tables put ids on both sides of range boundaries, because a shifted boundary shows up
 * there first.
 */
#include <gtest/gtest.h>

#include "gamedata/packtable.h"

TEST(PackTable, PackAndLocalIndexOfGraphicIds)
{
    struct Case {
        int id;
        int pack;
        int local;
    };
    // The local index is the id less the pack's first id, so 1117 gives 1117 - 372 = 745. From
    // 9326 on, ids land in pack 13, whose first id reads as 0, and come back unchanged.
    const Case cases[] = {
        {-1, 0, -1},   {0, 1, 0},      {371, 1, 371},    {372, 2, 0},      {1117, 2, 745}, {1118, 2, 746},
        {1863, 2, 1491}, {2427, 2, 2055}, {2428, 3, 0},   {5463, 4, 2944},  {9227, 12, 0},  {9325, 12, 98},
        {9326, 13, 9326}, {65535, 13, 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPackIndex(c.id), c.pack) << c.id;
        EXPECT_EQ(GetLocalIndex(c.id), c.local) << c.id;
    }
}

TEST(PackTable, FirstIdsAndFileNames)
{
    EXPECT_EQ(GetPackFirstId(0), 0);
    EXPECT_EQ(GetPackFirstId(2), 372);
    EXPECT_EQ(GetPackFirstId(12), 9227);
    EXPECT_EQ(GetPackFirstId(13), 0);
    EXPECT_EQ(GetPackFirstId(-1), 0);
    EXPECT_EQ(GetPackEndId(2), 2428);
    EXPECT_EQ(GetPackEndId(12), 9326);
    EXPECT_STREQ(GetPackFileName(0), "G_MAIN.VX");
    EXPECT_STREQ(GetPackFileName(1), "G_MAIN.VX");
    EXPECT_STREQ(GetPackFileName(11), "G_IKUnit.VX");
    EXPECT_EQ(GetPackFileName(13), nullptr);
}

TEST(PackTable, ImageSizes)
{
    struct Case {
        int id;
        int width;
        int height;
    };
    // Ids without a size of their own, negative ones included, give 4 x 4.
    const Case cases[] = {
        {-5, 4, 4},      {0, 24, 64},     {2, 64, 64},     {47, 176, 200}, {48, 4, 4},     {49, 452, 220},
        {309, 16, 16},   {371, 32, 29},   {372, 160, 180}, {1117, 160, 180}, {1118, 64, 80}, {1863, 64, 80},
        {1864, 4, 4},    {2975, 4, 4},    {2976, 256, 32}, {2989, 256, 32}, {2990, 4, 4},   {2991, 96, 24},
        {2992, 4, 4},    {9325, 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetImageWidth(c.id), c.width) << c.id;
        EXPECT_EQ(GetImageHeight(c.id), c.height) << c.id;
    }
}
