/*
 * Builds label images with CMessageDIB and examines them pixel by pixel. Text and background
 * colours are exact palette entries, so the index of a pixel tells whether it belongs to the text,
 * the shape or the fill outside it. The fixture builds a label, then finds the bounding box or the
 * number of pixels of an index. Most expected sizes follow one rule: the text extent plus 10
 * pixels on each side, with the width rounded up to a multiple of 4.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/fonttable.h"
#include "gamedata/graphicpalette.h"
#include "graphics/dibpal.h"
#include "skingraphics.h"
#include "ui/messagedib.h"

namespace {

// Entries of palette 0 of the fixture: entry i is (0, i, 255 - i).
constexpr COLORREF Entry(int i) { return RGB(0, i, 255 - i); }
// Two indices that differ from each other and from the fill index 0, so the three kinds of pixel
// cannot be confused.
constexpr int kText = 100;
constexpr int kBack = 200;

// The description of the application's font i ("ＭＳ 明朝": 1 at 16 pixels, 3 at 14, 4 at 12).
LOGFONT AppFont(int i)
{
    // Made on the first call and kept for the whole run. The table has to be declared before the
    // flag, whose initializer uses it.
    static CFontTable s_fonts;
    static const BOOL s_bMade = s_fonts.CreateAppFonts();
    EXPECT_TRUE(s_bMade);
    LOGFONT lf{};
    // The && keeps a missing font from being dereferenced; the expectation then fails and the
    // zeroed description is returned.
    EXPECT_TRUE(s_fonts.GetFont(i) && s_fonts.GetFont(i)->GetLogFont(&lf));
    return lf;
}

class MessageDIBTest : public SkinGraphicsTest {
protected:
    BOOL Build(const char* pszText, int nShape, const LOGFONT& lf = AppFont(CFontTable::kLabelFont))
    {
        // The key colour is left as it is, so the pixels outside the shape have index 0.
        return m_label.CreateLabel(GetDefaultPalette(), pszText, nShape, Entry(kText), Entry(kBack), -1, &lf);
    }
    int At(int x, int y) const { return *m_label.GetPixelAddress(x, y); }
    // Bounding box of the pixels of an index within rc (the whole image without one).
    CRect Find(int nIndex, CRect rc = CRect()) const
    {
        if (rc.IsRectEmpty())
            rc = CRect(0, 0, m_label.GetWidth(), m_label.GetHeight());
        // Starts inside out, so the first hit sets all four sides; a right side still at -1 means
        // there was no hit. Right and bottom are exclusive: a single pixel at (3, 5) gives (3, 5,
        // 4, 6).
        CRect found(1 << 20, 1 << 20, -1, -1);
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (At(x, y) == nIndex)
                    found = CRect(std::min<int>(found.left, x), std::min<int>(found.top, y),
                                  std::max<int>(found.right, x + 1), std::max<int>(found.bottom, y + 1));
        return found.right < 0 ? CRect() : found;
    }
    int Count(int nIndex) const
    {
        int n = 0;
        for (int y = 0; y < m_label.GetHeight(); ++y)
            for (int x = 0; x < m_label.GetWidth(); ++x)
                n += At(x, y) == nIndex;
        return n;
    }

    CMessageDIB m_label;
};

TEST_F(MessageDIBTest, PlainLabelIsTheTextCentredInTheFillIndex)
{
    struct Case {
        int nFont;
        int nFontHeight;
        CSize sizeImage; // "12" in digits half as wide as high, plus 20, the width rounded up to 4
    };
    // At 14 pixels the digits are 7 wide: 2 * 7 + 20 = 34, rounded up to 36, while the height
    // stays 14 + 20 = 34.
    for (const Case& c : {Case{1, 16, CSize(36, 36)}, Case{3, 14, CSize(36, 34)}, Case{4, 12, CSize(32, 32)}}) {
        SCOPED_TRACE(c.nFontHeight);
        ASSERT_TRUE(Build("12", 0, AppFont(c.nFont)));
        EXPECT_EQ(m_label.GetRect().Size(), c.sizeImage);
        EXPECT_EQ(m_label.GetKeyColor(), 0);
        const int nTextIndex = static_cast<int>(GetDefaultPalette()->GetNearestPaletteIndex(Entry(kText)));
        EXPECT_EQ(nTextIndex, kText);
        EXPECT_EQ(Count(0) + Count(kText), c.sizeImage.cx * c.sizeImage.cy) << "fill and text only";
        const CRect rcText = m_label.GetTextRect();
        // Two half-width digits are as wide as the font is high, hence a square. The left margin
        // is 10 even where the width was rounded up; the extra pixels fall on the right.
        EXPECT_EQ(rcText, CRect(CPoint(10, 10), CSize(c.nFontHeight, c.nFontHeight)));
        const CRect rcInk = Find(kText);
        ASSERT_FALSE(rcInk.IsRectEmpty());
        // A union equal to the text rectangle means the ink lies wholly inside it.
        EXPECT_TRUE((rcText | rcInk) == rcText) << "the glyphs lie in the centred text rectangle";
    }
}

TEST_F(MessageDIBTest, JapaneseTextInTheApplicationFontHasDistinctGlyphs)
{
    ASSERT_TRUE(Build("織田信長", 0));
    // Four full-width characters of 16 pixels span 64, from 10 to 74.
    EXPECT_EQ(m_label.GetTextRect(), CRect(10, 10, 74, 26));
    // A missing glyph would be the same box four times.
    std::vector<std::vector<int>> glyphs;
    for (int nChar = 0; nChar < 4; ++nChar) {
        std::vector<int> cells;
        // Cuts out the 16 x 16 cell of one character; character 2 starts at x = 42.
        for (int y = 10; y < 26; ++y)
            for (int x = 0; x < 16; ++x)
                cells.push_back(At(10 + 16 * nChar + x, y));
        // More than ten ink pixels rules out a blank cell.
        EXPECT_GT(std::count(cells.begin(), cells.end(), kText), 10) << "character " << nChar;
        for (const auto& other : glyphs)
            EXPECT_NE(cells, other) << "character " << nChar;
        glyphs.push_back(cells);
    }
}

TEST_F(MessageDIBTest, ShapesFillOutlineAndKeepTheCornersTransparent)
{
    ASSERT_TRUE(Build("12", MDS_ROUNDED));
    EXPECT_EQ(At(0, 0), 0) << "outside the rounded corner";
    EXPECT_EQ(At(35, 35), 0);
    // Points 2 pixels in from the middle of the left and top sides, well away from the rounded
    // corners.
    EXPECT_EQ(At(2, 18), kBack);
    EXPECT_EQ(At(18, 2), kBack);

    ASSERT_TRUE(Build("12", MDS_OPAQUE));
    EXPECT_EQ(Count(0), 0) << "the rectangle covers the image";
    EXPECT_EQ(At(0, 0), kBack);

    ASSERT_TRUE(Build("12", 0));
    // The ink box without an outline, as the measure for the outlined label.
    const CRect rcPlain = Find(kText);
    ASSERT_TRUE(Build("12", MDS_OUTLINE));
    EXPECT_EQ(Find(kText), rcPlain) << "the text is drawn last, in place";
    // This shape has no filled body, so the background index can come only from the outline, which
    // reaches one pixel further right and down than the text.
    const CRect rcOutline = Find(kBack);
    ASSERT_FALSE(rcOutline.IsRectEmpty());
    EXPECT_EQ(rcOutline.right, rcPlain.right + 1);
    EXPECT_EQ(rcOutline.bottom, rcPlain.bottom + 1);
}

// Where a tail of nTail pixels starts along a 36-pixel side.
int ExpectedTailStart(int nPosition, int nTail)
{
    // Near keeps 10 pixels from the start and far keeps 10 from the end, but never starts before
    // 10. A tail of 12 starts at 10, at 36 - 12 - 10 = 14, or centred at 12.
    switch (nPosition) {
    case MDS_TAILNEAR: return 10;
    case MDS_TAILFAR: return std::max(36 - nTail - 10, 10);
    default: return (36 - nTail) / 2;
    }
}

TEST_F(MessageDIBTest, BalloonTailsSitOnTheirSideAndTheBodyMakesRoom)
{
    const int sides[] = {MDS_TAILLEFT, MDS_TAILRIGHT, MDS_TAILTOP, MDS_TAILBOTTOM};
    const int positions[] = {0, MDS_TAILNEAR, MDS_TAILFAR};
    for (const int nSide : sides) {
        for (const int nPosition : positions) {
            SCOPED_TRACE(testing::Message() << std::hex << nSide << " " << nPosition);
            // The opaque shape makes the body a full rectangle, so no background pixels are
            // missing at its corners.
            ASSERT_TRUE(Build("12", MDS_OPAQUE | MDS_TAIL | nSide | nPosition));
            const CRect rcBody = m_label.GetBodyRect(); // "12": 36 x 36
            EXPECT_EQ(rcBody.Size(), CSize(36, 36));
            EXPECT_EQ(m_label.GetTextRect(), CRect(rcBody.TopLeft() + CPoint(10, 10), CSize(16, 16)));
            const int nWidth = m_label.GetWidth();
            const int nHeight = m_label.GetHeight();
            const bool bSideways = nSide == MDS_TAILLEFT || nSide == MDS_TAILRIGHT;
            // A left or top tail pushes the body away from the origin, so its position is read
            // from rcBody. For the other two sides the body stays at the origin and ends at 36.
            CRect rcArea; // the image outside the body on the tail's side
            switch (nSide) {
            case MDS_TAILLEFT: rcArea = CRect(0, 0, rcBody.left, nHeight); break;
            case MDS_TAILRIGHT: rcArea = CRect(36, 0, nWidth, nHeight); break;
            case MDS_TAILTOP: rcArea = CRect(0, 0, nWidth, rcBody.top); break;
            default: rcArea = CRect(0, 36, nWidth, nHeight); break;
            }
            // The search leaves out the body, which has the same index as the tail.
            const CRect rcTail = Find(kBack, rcArea);
            ASSERT_FALSE(rcTail.IsRectEmpty());
            // Left and right tails: at most 2s x s with s = 16; top and bottom ones s x s with s = 18.
            EXPECT_LE(rcTail.Width(), bSideways ? 32 : 18);
            EXPECT_LE(rcTail.Height(), bSideways ? 16 : 18);
            EXPECT_EQ(nWidth % 4, 0);
            // A left or top tail must fill the whole space between the image edge and the body.
            // For the other sides only the contact with the body is fixed and the outer end is
            // taken as found, since rounding up the width may leave spare columns.
            const CRect rcTouching = nSide == MDS_TAILLEFT    ? CRect(0, rcTail.top, rcBody.left, rcTail.bottom)
                                     : nSide == MDS_TAILRIGHT ? CRect(36, rcTail.top, rcTail.right, rcTail.bottom)
                                     : nSide == MDS_TAILTOP   ? CRect(rcTail.left, 0, rcTail.right, rcBody.top)
                                                              : CRect(rcTail.left, 36, rcTail.right, rcTail.bottom);
            EXPECT_EQ(rcTail, rcTouching) << "the tail touches the body, the body moved by the whole tail";
            // The start is compared along the side the tail sits on, using the length actually
            // found.
            EXPECT_EQ(bSideways ? rcTail.top : rcTail.left,
                      ExpectedTailStart(nPosition, bSideways ? rcTail.Height() : rcTail.Width()));
        }
    }
}

TEST_F(MessageDIBTest, AutomaticKeyChoosesAFreeIndexUnlessTheLabelIsOpaque)
{
    struct Case {
        int nShape;
        COLORREF crText;
        COLORREF crBack;
        int nFill;
        int nKey;
    };
    // The fill is the first index from 10 upwards that neither colour uses: with 10 and 11 taken
    // it is 12, with 200 and 10 it is 11. The key colour goes on holding the automatic marker, not
    // the index chosen.
    const Case cases[] = {
        {0, Entry(10), Entry(11), 12, MDS_AUTOKEY},
        {0, Entry(200), Entry(10), 11, MDS_AUTOKEY},
        {0, Entry(50), Entry(60), 10, MDS_AUTOKEY},
        {MDS_OPAQUE | MDS_ROUNDED, Entry(10), Entry(11), 0xFF, DIB_NOKEY}, // the marker's low byte
    };
    const LOGFONT lf = AppFont(CFontTable::kLabelFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFill);
        CMessageDIB label;
        // Has to come before CreateLabel, which picks the fill index while building.
        label.SetKeyColor(MDS_AUTOKEY);
        ASSERT_TRUE(label.CreateLabel(GetDefaultPalette(), " ", c.nShape, c.crText, c.crBack, -1, &lf));
        EXPECT_EQ(*label.GetPixelAddress(0, 0), c.nFill) << "outside the shape";
        EXPECT_EQ(label.GetKeyColor(), c.nKey);
    }
}

TEST_F(MessageDIBTest, SettersRebuildOnlyOnceThereIsAPalette)
{
    EXPECT_TRUE(m_label.SetLabelText("12", TRUE));
    EXPECT_EQ(m_label.GetBits(), nullptr) << "no palette yet: nothing built";
    EXPECT_FALSE(m_label.BuildLabel(nullptr));

    ASSERT_TRUE(Build("12", 0));
    EXPECT_TRUE(m_label.SetLabelText("1234", TRUE));
    // Four digits of 8 pixels plus 20 make 52.
    EXPECT_EQ(m_label.GetWidth(), 52);
    EXPECT_TRUE(m_label.SetLabelText("1", FALSE));
    EXPECT_EQ(m_label.GetWidth(), 52) << "not rebuilt";
    EXPECT_FALSE(m_label.SetLabelText(nullptr, TRUE)) << "an empty text cannot be laid out";

    // FALSE only stores the rectangle; the next setter called with TRUE builds with it. The size
    // is then taken as given, without margins and without rounding 30 up to 32.
    EXPECT_TRUE(m_label.SetLabelRect(CRect(0, 0, 30, 12), FALSE));
    EXPECT_TRUE(m_label.SetLabelText("12", TRUE));
    EXPECT_EQ(m_label.GetRect(), CRect(0, 0, 30, 12)) << "a requested rectangle sets the size";
    EXPECT_EQ(m_label.GetTextRect(), CRect(0, 0, 30, 12));
    EXPECT_FALSE(Find(kText).IsRectEmpty());

    const LOGFONT lf = AppFont(CFontTable::kLabelFont);
    EXPECT_TRUE(m_label.SetLabelFont(&lf, FALSE));
    EXPECT_TRUE(m_label.SetLabelFormat(-1, FALSE));
    EXPECT_TRUE(m_label.SetLabelShape(MDS_OPAQUE, FALSE));
    // The three setters before this one only store their values, and this rebuild applies them
    // together. That no fill pixel is left shows the opaque shape took effect.
    EXPECT_TRUE(m_label.SetLabelColors(Entry(kText), Entry(kBack), TRUE));
    EXPECT_EQ(Count(0), 0);
}

TEST_F(MessageDIBTest, DefaultFontIsTheMessageBoxFont)
{
    ASSERT_TRUE(m_label.CreateLabel(GetDefaultPalette(), "12", 0, Entry(kText), Entry(kBack), -1, nullptr));
    // Without a font description the text is 12 pixels high, and the label 12 + 20 = 32.
    EXPECT_EQ(m_label.GetTextRect().Height(), 12);
    EXPECT_EQ(m_label.GetHeight(), 32);
}

} // namespace
