/*
 * Builds the test sprites pixel by pixel and supplies the parent window and the point conversion.
 * A strip is laid out as one wide image first and divided into phases only at the end.
 */
#include "imagecontrols.h"

#include "gamedata/graphicpalette.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/styles.h"

CPhasedSprite* NewStrip(int nWidth, int nHeight, std::initializer_list<BYTE> phaseIndices)
{
    auto* pStrip = new CPhasedSprite;
    const int nColumns = static_cast<int>(phaseIndices.size());
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(pStrip->Create(GetDefaultPalette(), nWidth * nColumns, nHeight, 0));
    int nColumn = 0;
    for (BYTE nIndex : phaseIndices) {
        // With phases 4 wide, x = 1 of phase 2 lands in image column 9.
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x)
                SetIndex(*pStrip, nColumn * nWidth + x, y, nIndex);
        ++nColumn;
    }
    pStrip->SetColumns(nColumns);
    // The caller receives this reference and has to release it.
    pStrip->AddRef();
    return pStrip;
}

// Through the plain image's addressing, whatever phase is current.
void SetIndex(CDIB& image, int x, int y, BYTE nIndex) { *image.CDIB::GetPixelAddress(x, y) = nIndex; }

BOOL CRedParent::CreateTopLevel()
{
    return CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 100, 100, 200, 120, nullptr, 0);
}

BOOL CRedParent::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, RGB(200, 0, 0));
    // TRUE reports the background as erased.
    return TRUE;
}

void ImageControlTest::SetUp()
{
    SkinGraphicsTest::SetUp();
    ASSERT_TRUE(m_parent.CreateTopLevel());
}

CPoint ImageControlTest::ScreenPoint(const CWnd& wnd, int x, int y) const
{
    CPoint pt(x, y);
    wnd.ClientToScreen(&pt);
    return pt;
}
