// CGameDlgEx caption bars: the plain bar of pieces laid left to right, and the shaped skin's bar
// composed off screen over the top of the background graphic.
#include <algorithm>

#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "graphics/dibpal.h"
#include "graphics/sprite.h"
#include "platform/gdi/dc.h"
#include "ui/gamedlgex.h"
#include "ui/skinimage.h"

namespace {

int WidthOf(int nId) { return nId == NO_GRAPHIC ? 0 : GetImageWidth(nId); }
int HeightOf(int nId) { return nId == NO_GRAPHIC ? 0 : GetImageHeight(nId); }

// Copies at most cxMax columns of an image (a sprite leaves its key colour out) into dst at (x, 0)
// and releases it; the image's width, or 0 without an image.
int BltImage(CDIB* pImage, CDIB& dst, int x, int cxMax)
{
    if (!pImage)
        return 0;
    const int cx = pImage->GetWidth();
    {
        CBitsHold hold(*pImage);
        pImage->Blt(&dst, x, 0, std::min(cx, cxMax), pImage->GetHeight(), 0, 0, DIB_NOKEY);
    }
    pImage->Release();
    return cx;
}

} // namespace

BOOL CGameDlgEx::DrawCaptionBar(CDC* pDC)
{
    if (m_dwSkinStyle & GDS_SHAPED)
        DrawShapedCaption(pDC);
    else
        DrawPlainCaption(pDC);
    return TRUE;
}

// Row 0 of each piece is the active look here.
void CGameDlgEx::DrawPlainCaption(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    const int nRow = GetActiveWindow() == this ? 0 : 1;
    int nLeft, nJoint, nTile, nRight;
    GetCaptionPieces(nLeft, nJoint, nTile, nRight);
    int x = DrawCaptionPiece(pDC, nLeft, nRow, 0, 0);
    if (m_nTitleId != NO_GRAPHIC)
        x += DrawCaptionPiece(pDC, m_nTitleId, nRow, x, 0);
    x += DrawCaptionPiece(pDC, nJoint, nRow, x, 0);
    const int xRight = rc.Width() - WidthOf(nRight);
    const int cxTile = WidthOf(nTile);
    for (; cxTile > 0 && x < xRight; x += cxTile)
        DrawCaptionPiece(pDC, nTile, nRow, x, 0);
    DrawCaptionPiece(pDC, nRight, nRow, xRight, 0);
}

// Only the active window shows the shaped caption.
void CGameDlgEx::DrawShapedCaption(CDC* pDC)
{
    if (GetActiveWindow() != this)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nFill = GetShapedCaptionPiece(0), nRight = GetShapedCaptionPiece(1);
    const int cx = rc.Width();
    const int cy = std::max({HeightOf(m_nTitleId), HeightOf(nFill), HeightOf(nRight)});
    CDIB* pBand = CreateBlankDIB16(cx, cy, RGB(0, 0, 0));
    if (!pBand)
        return;
    BltImage(LoadGraphicDIB(m_nBackgroundId, TRUE, TRUE), *pBand, 0, cx);
    const int xRight = cx - WidthOf(nRight);
    int x = BltImage(LoadGraphicSprite(m_nTitleId, TRUE, TRUE), *pBand, 0, cx);
    for (const int cxFill = WidthOf(nFill); cxFill > 0 && x <= xRight; x += cxFill)
        BltImage(LoadGraphicSprite(nFill, TRUE, TRUE), *pBand, x, xRight - x);
    BltImage(LoadGraphicSprite(nRight, TRUE, TRUE), *pBand, xRight, cx - xRight);
    CPalette* pOld = pDC->SelectPalette(GetGraphicPalette(m_nBackgroundId), TRUE);
    pDC->RealizePalette();
    pBand->Draw(pDC, 0, 0);
    pDC->SelectPalette(pOld, TRUE);
    pBand->Release();
}
