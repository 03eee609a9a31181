/*
 * Checks window scale arithmetic against tables of worked cases: reading a scale from text,
 * choosing one from a request and a display's dpi, converting points, sizes and areas between
 * display and window pixels, and enlarging pixels into blocks. The tests share no state. Rounding
 * is the main concern: points round down, even below zero, while areas keep whole window pixels
 * only.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/windowscale.h"

TEST(WindowScale, OnlyWholeNumbersFromOneToFourAreScales)
{
    const struct {
        const char* psz;
        bool bValid;
        int nScale;
    } kCases[] = {
        {"1", true, 1}, {"2", true, 2}, {"4", true, 4}, {"0", false, 7},  {"5", false, 7},  {"9", false, 7},
        {"", false, 7}, {"abc", false, 7}, {"2x", false, 7}, {"02", false, 7}, {"-2", false, 7}, {" 2", false, 7},
        {"1.5", false, 7}, {nullptr, false, 7},
    };
    for (const auto& c : kCases) {
        // 7 is no valid scale, so a refused text that still changed nScale would fail the second
        // check.
        int nScale = 7;
        EXPECT_EQ(ParseWindowScale(c.psz, nScale), c.bValid) << (c.psz ? c.psz : "(null)");
        EXPECT_EQ(nScale, c.nScale) << (c.psz ? c.psz : "(null)");
    }
}

TEST(WindowScale, AnAskedScaleWinsAndOtherwiseDenseDisplaysTakeTwo)
{
    // An nAsked of 0 leaves the choice to the dpi: 143.9 gives 1, 144 gives 2, and 288 still gives
    // 2.
    const struct {
        int nAsked;
        float fDpi;
        int nScale;
    } kCases[] = {
        {3, 96.0f, 3}, {1, 192.0f, 1}, {4, 0.0f, 4}, {0, 96.0f, 1}, {0, 143.9f, 1},
        {0, 144.0f, 2}, {0, 288.0f, 2}, {0, 0.0f, 1}, // a display that reports nothing
    };
    for (const auto& c : kCases) EXPECT_EQ(ChooseWindowScale(c.nAsked, c.fDpi), c.nScale) << c.nAsked << " " << c.fDpi;
}

TEST(WindowScale, DisplayCoordinatesRoundDownToTheCoveringPixel)
{
    const CWindowScale scale(2);
    EXPECT_EQ(scale.ToDisplay(CPoint(10, -3)), CPoint(20, -6));
    EXPECT_EQ(scale.ToDisplay(CSize(320, 200)), CSize(640, 400));
    const struct {
        CPoint ptDisplay;
        CPoint pt;
    } kCases[] = {
        {{0, 0}, {0, 0}}, {{1, 1}, {0, 0}}, {{2, 3}, {1, 1}}, {{639, 399}, {319, 199}},
        {{-1, -2}, {-1, -1}}, {{-3, -4}, {-2, -2}}, // left of or above the window
    };
    for (const auto& c : kCases) EXPECT_EQ(scale.FromDisplay(c.ptDisplay), c.pt) << c.ptDisplay.x << "," << c.ptDisplay.y;
    EXPECT_EQ(scale.FromDisplay(CSize(641, 401)), CSize(320, 200));
    // Plain integer division would turn -1 / 3 into 0 and put a point left of the window inside
    // it.
    EXPECT_EQ(CWindowScale(3).FromDisplay(CPoint(-1, 5)), CPoint(-1, 1));
}

TEST(WindowScale, AreasShrinkInwardsAndPlacesKeepTheDisplaysOddPixel)
{
    const CWindowScale scale(2);
    EXPECT_EQ(scale.AreaFromDisplay(CRect(0, 0, 1280, 800)), CRect(0, 0, 640, 400));
    // Left and top round up (25 / 2 to 13), right and bottom round down (1279 / 2 to 639).
    EXPECT_EQ(scale.AreaFromDisplay(CRect(1, 25, 1279, 775)), CRect(1, 13, 639, 387));
    EXPECT_EQ(scale.AreaFromDisplay(CRect(-3, -3, 3, 3)), CRect(-1, -1, 1, 1));
    EXPECT_EQ(scale.PlaceOnDisplay(CPoint(50, 60), CPoint(101, 121)), CPoint(101, 121)); // left where it is
    // (101, 121) rounds down to (50, 60), not the asked (50, 61), so both coordinates are computed
    // afresh and x loses its odd pixel too.
    EXPECT_EQ(scale.PlaceOnDisplay(CPoint(50, 61), CPoint(101, 121)), CPoint(100, 122)); // moved
    EXPECT_EQ(scale.PlaceOnDisplay(CPoint(-2, 0), CPoint(-3, 1)), CPoint(-3, 1));
}

TEST(WindowScale, EnlargedPixelsBecomeBlocks)
{
    // A 4 × 3 store; its middle 2 × 2 enlarged three times.
    const std::vector<DWORD> store = {
        0x01, 0x02, 0x03, 0x04,
        0x05, 0x06, 0x07, 0x08,
        0x09, 0x0A, 0x0B, 0x0C,
    };
    const CRect rc(1, 1, 3, 3);
    for (int nScale : {1, 3}) {
        const int cx = rc.Width() * nScale, cy = rc.Height() * nScale;
        // The fill value is not in the store, so a pixel left unwritten fails the comparison.
        std::vector<DWORD> enlarged(static_cast<size_t>(cx) * cy, 0xFFFFFF);
        EnlargePixels(store.data(), 4, rc, nScale, enlarged.data());
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                ASSERT_EQ(enlarged[static_cast<size_t>(y) * cx + x], store[(rc.top + y / nScale) * 4 + rc.left + x / nScale])
                    << "scale " << nScale << " at " << x << "," << y;
    }
}
