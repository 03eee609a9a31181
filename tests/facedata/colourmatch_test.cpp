#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "facedata/colourmatch.h"
#include "support/photopicture.h"
#include "support/truecolourwalk.h"

TEST(ColourMatch, NearestTakesLowestIndexAmongEquals)
{
    FacePaletteColours palette{};
    palette.fill(RGB(255, 255, 255));
    palette[7] = RGB(16, 16, 16);
    palette[9] = RGB(16, 16, 16);
    palette[200] = RGB(40, 0, 0);
    EXPECT_EQ(NearestFaceColour(palette, 0, 0, 0), 7);
    EXPECT_EQ(NearestFaceColour(palette, 30, 1, 0), 200);
    EXPECT_EQ(NearestFaceColour(palette, 255, 255, 255), 0);
}

// The finder answers a region's first searches over all entries and later ones from its candidate
// list: both must agree with the plain search, ties included (the palette repeats colours), as must
// the search over all entries at once.
TEST(ColourMatch, FinderAgreesWithThePlainSearch)
{
    FacePaletteColours palette = MakeFaceLikePalette(3);
    for (int i = 200; i < 256; ++i) palette[i] = palette[i - 100];
    CNearestColourFinder finder(palette);
    const CFaceColourSearch search(palette);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255), near(-9, 9);
    for (int n = 0; n < 20000; ++n) {
        const bool clustered = n % 2 == 0;
        const int r = clustered ? std::clamp(96 + near(rng), 0, 255) : byte(rng);
        const int g = clustered ? std::clamp(64 + near(rng), 0, 255) : byte(rng);
        const int b = clustered ? std::clamp(48 + near(rng), 0, 255) : byte(rng);
        ASSERT_EQ(finder.Find(r, g, b), NearestFaceColour(palette, r, g, b)) << r << "," << g << "," << b;
        ASSERT_EQ(search.Find(r, g, b), NearestFaceColour(palette, r, g, b)) << r << "," << g << "," << b;
    }
}

TEST(ColourMatch, ToleranceGrowsPerEightyThousandPixels)
{
    const struct {
        int w, h, t;
    } cases[] = {{200, 300, 0}, {400, 200, 1}, {800, 600, 6}, {1600, 1200, 23}, {4000, 4000, 23}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(TrueColourTolerance(c.w, c.h), c.t) << c.w << "x" << c.h;
}

// The grouping depends on walk order across rows; compare with the literal walk on odd sizes (row
// padding), on tolerances from exact colours to wide groups, on a picture of more pixels than there
// are blocks of colour space (its blocks get pages at once), and on a picture of noise of the size
// whose tolerance is the smallest above 0: a group for nearly every pixel, the worst case.
TEST(ColourMatch, SameResultAsTheLiteralWalk)
{
    const struct {
        int w, h, t;
        unsigned seed;
        bool noise;
    } cases[] = {{37, 23, 0, 1, false},   {64, 80, 1, 2, false},   {51, 40, 3, 3, false},
                 {90, 61, 6, 4, false},   {33, 77, 23, 5, false},  {1, 1, 4, 6, false},
                 {160, 120, 2, 7, false}, {150, 130, 9, 8, false}, {200, 150, 23, 9, false},
                 {600, 440, TrueColourTolerance(600, 440), 11, false},
                 {400, 300, TrueColourTolerance(400, 300), 10, true}};
    for (const auto& c : cases) {
        const std::vector<BYTE> src = c.noise ? MakeNoisePicture(c.w, c.h, c.seed) : MakePhotoPicture(c.w, c.h, c.seed);
        const FacePaletteColours palette = MakeFaceLikePalette(c.seed);
        const size_t size = ((static_cast<size_t>(c.w) + 3) & ~size_t{3}) * static_cast<size_t>(c.h);
        std::vector<BYTE> expected(size, 0), actual(size, 0);
        MapTrueColourPixelsByWalk(src.data(), c.w, c.h, palette, c.t, expected.data());
        MapTrueColourPixels(src.data(), c.w, c.h, palette, c.t, actual.data());
        EXPECT_EQ(actual, expected) << c.w << "x" << c.h << " t=" << c.t;
    }
}

TEST(ColourMatch, SameResultOnRandomNoise)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255);
    const int w = 45, h = 31;
    std::vector<BYTE> src(((w * 3 + 3) & ~3) * h);
    for (BYTE& b : src) b = static_cast<BYTE>(byte(rng) / 32 * 32 + byte(rng) % 9);  // clustered values
    const FacePaletteColours palette = MakeFaceLikePalette(7);
    for (int t : {0, 2, 5, 12, 23}) {
        std::vector<BYTE> expected(((w + 3) & ~3) * h, 0), actual(expected.size(), 0);
        MapTrueColourPixelsByWalk(src.data(), w, h, palette, t, expected.data());
        MapTrueColourPixels(src.data(), w, h, palette, t, actual.data());
        EXPECT_EQ(actual, expected) << "t=" << t;
    }
}

TEST(ColourMatch, ReportsProgressPerRow)
{
    const std::vector<BYTE> src = MakePhotoPicture(10, 4, 1);
    std::vector<BYTE> dst(12 * 4);
    std::vector<long long> counts;
    MapTrueColourPixels(src.data(), 10, 4, MakeFaceLikePalette(1), 0, dst.data(),
                        [&](long long n) { counts.push_back(n); });
    EXPECT_EQ(counts, (std::vector<long long>{10, 20, 30, 40}));
}
