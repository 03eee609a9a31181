/*
 * Pins the choice of palette for a graphic id, with samples around the changes between ranges and
 * a sweep over the ids.
 */
#include <gtest/gtest.h>

#include "gamedata/graphicpalette.h"

TEST(GraphicPalette, SelectionTable)
{
    struct Case {
        int id;
        int palette;
    };
    // Neighbouring ids catch a boundary that is off by one: 371 gives 1 and 372 gives 4. Ids
    // outside the graphics, such as -1 and 9326, give 0.
    const Case cases[] = {
        {-1, 0},     {0, 0},      {5, 332},    {6, 332},    {371, 1},    {372, 4},    {1117, 4},   {1118, 4},
        {1863, 4},   {1864, 347}, {2003, 252}, {2013, 262}, {2014, 253}, {2120, 314}, {2128, 315}, {2151, 317},
        {2152, 314}, {2183, 317}, {2348, 330}, {2349, 329}, {2350, 328}, {2427, 329}, {2428, 271}, {2459, 279},
        {2463, 283}, {2582, 381}, {2584, 383}, {2590, 380}, {2592, 379}, {2595, 381}, {2604, 380}, {3012, 385},
        {3013, 386}, {5462, 387}, {5463, 385}, {5988, 12},  {6371, 42},  {6620, 86},  {6799, 94},  {7241, 174},
        {7310, 243}, {7336, 244}, {7355, 248}, {7356, 95},  {8475, 147}, {8476, 151}, {8535, 151}, {8536, 338},
        {9325, 350}, {9326, 0},   {65535, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetGraphicPaletteNumber(c.id), c.palette) << c.id;
}

TEST(GraphicPalette, EveryIdHasAGamePalette)
{
    // The sweep starts below zero and runs past 9325, the last graphic, so the fallback is covered
    // too.
    for (int id = -2; id < 9400; ++id) {
        const int palette = GetGraphicPaletteNumber(id);
        ASSERT_TRUE(palette >= 0 && palette < GAME_PALETTE_COUNT) << id;
    }
}
