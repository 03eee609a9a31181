// Fonts and text: extents in the Mincho face, DrawText placement and flags, monochrome and antialiased
// glyphs, system metrics and the message-box font.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "gdi_fixture.h"
#include "platform/gdi/sysmetrics.h"

namespace {

// A negative height asks for that character height, a positive one for a cell height. The fields
// not set here stay zero.
LOGFONT Mincho(int nHeight)
{
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "ＭＳ 明朝");
    return lf;
}

// A canvas with a Mincho font selected, transparent text on black.
class TextCanvas : public MemoryCanvas {
public:
    // The white text colour is in the 8-bit table too, so the same setup works at indexed depths.
    // Black must stay the background, because Ink counts whatever is not black.
    TextCanvas(int w, int h, int nBits, int nFontHeight = -16) : MemoryCanvas(w, h, nBits, BasicColors())
    {
        const LOGFONT lf = Mincho(nFontHeight);
        m_font.CreateFontIndirect(&lf);
        m_pOld = dc().SelectObject(&m_font);
        dc().SetBkMode(TRANSPARENT);
        dc().SetTextColor(RGB(255, 255, 255));
    }
    // The old font goes back before m_font is destroyed, and this body runs before the base
    // destructor, so the DC still exists.
    ~TextCanvas() { dc().SelectObject(m_pOld); }
    // Bounding box of the pixels that are not black.
    CRect Ink()
    {
        // The box starts inside out, so the first ink pixel sets all four sides. With no ink it
        // stays inverted and IsRectEmpty is true. Right and bottom are exclusive, hence the + 1.
        CRect rc(1 << 20, 1 << 20, -1, -1);
        const int w = section()->GetWidth(), h = section()->GetHeight();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (dc().GetPixel(x, y) != RGB(0, 0, 0))
                    rc = CRect(std::min<int>(rc.left, x), std::min<int>(rc.top, y), std::max<int>(rc.right, x + 1),
                               std::max<int>(rc.bottom, y + 1));
        return rc;
    }

private:
    CFont m_font;
    CFont* m_pOld = nullptr;
};

TEST(Text, MinchoExtents)
{
    struct Case {
        int nHeight;
        const char* pszText;
        CSize size;
    };
    // Japanese characters are as wide as the font height and Latin ones half that: "AbC 12" is 6 *
    // 8 = 48 and "選択された顔" is 6 * 12 = 72. Empty text has no width but keeps the line height.
    const Case aCases[] = {
        {-16, "顔編集", CSize(48, 16)},  {-16, "AbC 12", CSize(48, 16)}, {-14, "顔編集", CSize(42, 14)},
        {-12, "選択された顔", CSize(72, 12)}, {16, "顔", CSize(16, 16)}, {-16, "", CSize(0, 16)},
    };
    for (const Case& c : aCases) {
        TextCanvas canvas(1, 1, 32, c.nHeight);
        EXPECT_EQ(canvas.dc().GetTextExtent(c.pszText), c.size) << c.pszText << " " << c.nHeight;
    }
    TextCanvas canvas(1, 1, 32, -16);
    TEXTMETRIC tm{};
    ASSERT_TRUE(canvas.dc().GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
}

TEST(Text, DrawTextCalcRect)
{
    struct Case {
        const char* pszText;
        UINT nFormat;
        CRect rcExpected;
        int nHeight;
    };
    // The top left corner (5, 5) stays and the other corner moves to fit the text, even with
    // DT_CENTER. Three wide characters give 5 + 48 = 53, and two lines give 5 + 32 = 37. With
    // DT_SINGLELINE the line break takes no width: 4 * 16 = 64, so the right side is 69. "&A&&"
    // measures two narrow characters with prefixes handled and four without: 21 against 37.
    const Case aCases[] = {
        {"12", DT_NOPREFIX | DT_VCENTER, CRect(5, 5, 21, 21), 16},
        {"一\n二行目", DT_CENTER, CRect(5, 5, 53, 37), 32},
        {"一\r\n二行目", DT_SINGLELINE, CRect(5, 5, 69, 21), 16},
        {"&A&&", 0, CRect(5, 5, 21, 21), 16},              // shows "A&"
        {"&A&&", DT_NOPREFIX, CRect(5, 5, 37, 21), 16},
    };
    TextCanvas canvas(1, 1, 32);
    for (const Case& c : aCases) {
        CRect rc(5, 5, 6, 6);
        EXPECT_EQ(canvas.dc().DrawText(c.pszText, -1, &rc, c.nFormat | DT_CALCRECT), c.nHeight) << c.pszText;
        EXPECT_EQ(rc, c.rcExpected) << c.pszText;
    }
}

TEST(Text, DrawTextPlacesTheLineByItsFlags)
{
    struct Case {
        UINT nFormat;
        CRect rcCell; // where the one 16 x 16 character cell must lie
    };
    // The free space is 100 - 16 = 84 across and 40 - 16 = 24 down. Centring takes half of each,
    // 42 and 12; right and bottom alignment take all of it.
    const Case aCases[] = {
        {DT_SINGLELINE, CRect(0, 0, 16, 16)},
        {DT_SINGLELINE | DT_VCENTER, CRect(0, 12, 16, 28)},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, CRect(42, 12, 58, 28)},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, CRect(84, 24, 100, 40)},
        {DT_VCENTER, CRect(0, 0, 16, 16)}, // vertical centring needs a single line
    };
    for (const Case& c : aCases) {
        TextCanvas canvas(100, 40, 32);
        CRect rc(0, 0, 100, 40);
        canvas.dc().DrawText("顔", -1, &rc, c.nFormat);
        const CRect ink = canvas.Ink();
        EXPECT_FALSE(ink.IsRectEmpty()) << c.nFormat;
        // A glyph rarely fills its cell, so the test asks for containment: cutting the ink box by
        // the cell must leave it unchanged.
        EXPECT_EQ(ink & c.rcCell, ink) << c.nFormat << ": ink " << ink.left << "," << ink.top << " " << ink.right << ","
                                       << ink.bottom;
    }
}

TEST(Text, ClippedToTheRectangleUnlessNoClip)
{
    for (UINT nFormat : {0u, static_cast<UINT>(DT_NOCLIP)}) {
        TextCanvas canvas(40, 20, 32);
        CRect rc(0, 0, 8, 20);
        // The two characters are 32 pixels wide in a rectangle of 8, and nothing asks for word
        // wrapping, so the line has to be cut or run over.
        canvas.dc().DrawText("顔顔", -1, &rc, nFormat);
        // The right side is exclusive, so a value of 8 still means that column 7 is the last one
        // with ink.
        EXPECT_EQ(canvas.Ink().right > 8, nFormat == DT_NOCLIP);
    }
}

TEST(Text, MonochromeOnIndexedTargetsAntialiasedOnDeepOnes)
{
    for (int nBits : {8, 32}) {
        TextCanvas canvas(60, 20, nBits);
        canvas.dc().TextOut(2, 2, "顔編集");
        std::set<COLORREF> colours;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) colours.insert(canvas.dc().GetPixel(x, y));
        // The table also holds a mid grey, so blended edges could show up as a third colour here;
        // exactly two colours means no blending. At 32 bits blended edges add shades, so more than
        // four colours must appear.
        if (nBits == 8) EXPECT_EQ(colours, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));
        else EXPECT_GT(colours.size(), 4u);
    }
}

TEST(Text, OpaqueModeFillsTheCell)
{
    // Spaces have no ink of their own, so the box found is purely the background. Two narrow cells
    // from (4, 2) reach 4 + 16 = 20 and 2 + 16 = 18.
    TextCanvas canvas(40, 20, 24);
    canvas.dc().SetBkMode(OPAQUE);
    canvas.dc().SetBkColor(RGB(0, 0, 255));
    canvas.dc().TextOut(4, 2, "  ");
    EXPECT_EQ(canvas.Ink(), CRect(4, 2, 20, 18));
}

TEST(Text, ThinStrokesAreNotHintedAway)
{
    // The Mincho underscore is a fraction of a pixel thick; it must still leave ink at every depth.
    for (int nBits : {8, 32}) {
        TextCanvas canvas(24, 24, nBits);
        RECT rc{0, 0, 24, 24};
        canvas.dc().DrawText("_", 1, &rc, DT_SINGLELINE | DT_NOCLIP);
        EXPECT_FALSE(canvas.Ink().IsRectEmpty()) << nBits << " bits";
    }
}

TEST(Text, FontFallbacksAndPrivateFont)
{
    LOGFONT lf = Mincho(-16);
    std::strcpy(lf.lfFaceName, "No Such Face");
    CFont font;
    // An unknown face name is not an error.
    EXPECT_TRUE(font.CreateFontIndirect(&lf)); // fontconfig's best face for Japanese
    LOGFONT back{};
    EXPECT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof(LOGFONT)));
    // The font reports the name that was asked for, not that of the face put in its place.
    EXPECT_STREQ(back.lfFaceName, "No Such Face");
    // A null buffer asks for the size of the record only.
    EXPECT_EQ(GetObject(font.GetSafeHandle(), 0, nullptr), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_FALSE(SetPrivateCharFont("/nonexistent/vxgaiji.tte"));
    // Null is accepted, unlike a path that cannot be opened.
    EXPECT_TRUE(SetPrivateCharFont(nullptr));
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
}

TEST(SystemMetrics, FramesBelongToTheWindowManager)
{
    struct Case {
        int nIndex;
        int nValue;
    };
    // Frame and caption sizes are 0, so window size sums that add them get nothing extra. An
    // unknown index such as 9999 also gives 0, so the result alone cannot tell it from a real
    // zero.
    const Case aCases[] = {{SM_CXFRAME, 0},    {SM_CYCAPTION, 0}, {SM_CXDLGFRAME, 0},   {SM_CYDLGFRAME, 0},
                           {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}, {SM_CXBORDER, 1},    {SM_CXEDGE, 2},
                           {SM_CXSCREEN, 1280}, {SM_CYSCREEN, 800}, {9999, 0}};
    for (const Case& c : aCases) EXPECT_EQ(GetSystemMetrics(c.nIndex), c.nValue) << c.nIndex;

    NONCLIENTMETRICS ncm{};
    // The caller states the structure's size in cbSize, and a size of 0 is refused; it must be set
    // before each first use.
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0)); // cbSize not set
    ncm.cbSize = sizeof(ncm);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &ncm, 0));
    EXPECT_STREQ(ncm.lfMessageFont.lfFaceName, "MS UI Gothic");
    EXPECT_LT(ncm.lfMessageFont.lfHeight, 0);
    CFont font;
    // The reported LOGFONT has to be usable as it stands to create a font.
    EXPECT_TRUE(font.CreateFontIndirect(&ncm.lfMessageFont));
}

} // namespace
