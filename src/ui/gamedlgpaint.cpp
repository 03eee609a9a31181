// CGameDlg painting: the background graphic, the caption bar of graphic pieces, the border rings
// and the palette messages that make them draw again.
#include <algorithm>

#include "gamedata/graphicpalette.h"
#include "gamedata/packtable.h"
#include "graphics/bltdib.h"
#include "graphics/dibpal.h"
#include "graphics/sprite.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/styles.h"
#include "ui/gamedlg.h"
#include "ui/skinimage.h"

namespace {

// Paints the dialog's client area, caption bar and border. Client drawing happens in the erase
// step: OnEraseBkgnd calls DrawBackground, which draws the graphic and then the caption bar over
// it. Activation and palette changes therefore invalidate with erasing on, so that the same path
// runs again. The border is separate: OnNcPaint gets a window DC and PaintFrame draws up to three
// rings in it from one of two colour tables.
constexpr COLORREF kModalFrameColors[8] = {
    RGB(64, 56, 40), RGB(80, 88, 80),  RGB(136, 136, 128), RGB(192, 192, 192),
    RGB(0, 0, 0),    RGB(40, 48, 40),  RGB(112, 112, 104), RGB(136, 136, 128),
};
constexpr COLORREF kPlainFrameColors[8] = {
    RGB(72, 72, 56), RGB(88, 96, 96),   RGB(0, 0, 0),    RGB(88, 96, 96),
    RGB(0, 0, 0),    RGB(168, 168, 168), RGB(72, 72, 56), RGB(168, 168, 168),
};

// Style bits that give a window a border of its own to paint.
constexpr DWORD kFrameStyles = 0x40680;

// Draws an image at (x, y) with its graphic's palette realised as a background palette.
void DrawWithPalette(CDC* pDC, CDIB& image, int nId, int x, int y)
{
    CPalette* pOld = pDC->SelectPalette(GetGraphicPalette(nId), TRUE);
    pDC->RealizePalette();
    {
        CBitsHold hold(image);
        image.Draw(pDC, x, y);
    }
    pDC->SelectPalette(pOld, TRUE);
}

} // namespace

BOOL CGameDlg::OnEraseBkgnd(CDC* pDC) { return DrawBackground(pDC); }

void CGameDlg::OnPaint()
{
    PAINTSTRUCT ps;
    // BeginPaint sends the pending erase message, which does the drawing. The pair also validates
    // the update region; without it Windows would keep sending WM_PAINT.
    BeginPaint(&ps);
    EndPaint(&ps);
}

BOOL CGameDlg::DrawBackground(CDC* pDC)
{
    // Without a graphic the base class erases, and the caption bar is not drawn from here either.
    if (m_nBackgroundId == NO_GRAPHIC)
        return CDialog::OnEraseBkgnd(pDC);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDIB* pImage = (m_dwSkinStyle & (GDS_FIXEDPLACE | GDS_TILEBACKGROUND))
                       ? LoadGraphicTiled(rcClient.Width(), rcClient.Height(), m_nBackgroundId)
                       : LoadGraphicDIB(m_nBackgroundId, TRUE, TRUE);
    if (pImage) {
        DrawWithPalette(pDC, *pImage, m_nBackgroundId, 0, (m_dwSkinStyle & GDS_CAPTION) ? GD_CAPTIONHEIGHT : 0);
        pImage->Release();
    }
    if (m_dwSkinStyle & (GDS_CAPTION | GDS_DRAWCAPTION))
        DrawCaptionBar(pDC);
    return TRUE;
}

// Returns the width of the piece so that a caller can advance by it, or 0 when the graphic does
// not load.
int CGameDlg::DrawCaptionPiece(CDC* pDC, int nId, int nRow, int x, int y)
{
    CPhasedSprite* pPiece = LoadGraphicPhased(nId, 2, 1, TRUE, TRUE);
    if (!pPiece)
        return 0;
    pPiece->SetRow(nRow);
    DrawWithPalette(pDC, *pPiece, nId, x, y);
    const int cx = pPiece->GetWidth();
    pPiece->Release();
    return cx;
}

// Lays the bar from the right end leftwards, and draws the left end and title last so that they
// cover any overlap. Row 1 is the active look here, the reverse of CGameDlgEx::DrawPlainCaption.
BOOL CGameDlg::DrawCaptionBar(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    const int nRow = GetActiveWindow() == this ? 1 : 0;
    int nLeft, nJoint, nTile, nRight;
    GetCaptionPieces(nLeft, nJoint, nTile, nRight);
    const bool bTitle = m_nTitleId != NO_GRAPHIC;
    const int cxLeft = GetImageWidth(nLeft);
    const int xLimit = rc.left + cxLeft + (bTitle ? GetImageWidth(m_nTitleId) : 0);
    int x = rc.right - GetImageWidth(nRight);
    DrawCaptionPiece(pDC, nRight, nRow, x, rc.top);
    const int cxTile = GetImageWidth(nTile);
    // Stops with a gap of at most one tile. With tiles 10 wide, a limit of 100 and x at 135, tiles
    // go to 125, 115 and 105, leaving 5 columns for the joint or the extra tile at 95. A tile of
    // width 0 would never move x, so it is excluded.
    while (cxTile > 0 && x - xLimit > cxTile) {
        x -= cxTile;
        DrawCaptionPiece(pDC, nTile, nRow, x, rc.top);
    }
    // Without a title the joint does not close the band: one more tile, covered in part by the
    // left end, so no strip of the band is left unpainted.
    if (!bTitle && cxTile > 0 && x > xLimit)
        DrawCaptionPiece(pDC, nTile, nRow, x - cxTile, rc.top);
    if (bTitle) {
        x -= GetImageWidth(nJoint);
        DrawCaptionPiece(pDC, nJoint, nRow, x, rc.top);
    }
    DrawCaptionPiece(pDC, nLeft, nRow, rc.left, rc.top);
    if (bTitle) {
        if (CDIB* pTitle = LoadGraphicDIB(m_nTitleId, TRUE, TRUE)) {
            DrawWithPalette(pDC, *pTitle, m_nTitleId, rc.left + cxLeft, rc.top);
            pTitle->Release();
        }
    }
    return TRUE;
}

const COLORREF* CGameDlg::GetFrameColors()
{
    return (GetStyle() & DS_MODALFRAME) ? kModalFrameColors : kPlainFrameColors;
}

void CGameDlg::OnNcPaint()
{
    if (!(GetStyle() & kFrameStyles)) {
        CDialog::OnNcPaint();
        return;
    }
    CDC* pDC = GetWindowDC();
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    // A window DC has its origin at the window's own corner, while GetWindowRect gives screen
    // coordinates.
    rcWindow.MoveToXY(0, 0);
    const BOOL bPainted = PaintFrame(pDC, rcWindow);
    ReleaseDC(pDC);
    if (!bPainted)
        CDialog::OnNcPaint();
}

BOOL CGameDlg::PaintFrame(CDC* pDC, const RECT& rcWindow)
{
    const COLORREF* pColors = GetFrameColors();
    if (!pDC || !pColors)
        return FALSE;
    CPalette* pOld = pDC->SelectPalette(GetDefaultPalette(), TRUE);
    pDC->RealizePalette();
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rc(rcWindow);
    // Half the difference between window and client size is the border on one side. A window of
    // 206 by 104 around a client area of 200 by 100 gives 3 and 2, so two rings are drawn and none
    // reaches the client area.
    const int bx = (rc.Width() - rcClient.Width()) / 2;
    const int by = (rc.Height() - rcClient.Height()) / 2;
    const int nRings = std::clamp(std::min(bx, by), 0, 3);
    for (int i = 0; i < nRings; ++i) {
        // Ring i takes its top and left colour from entry i and its bottom and right colour from
        // entry i + 4 of the table.
        pDC->Draw3dRect(&rc, pColors[i], pColors[i + 4]);
        rc.DeflateRect(1, 1);
    }
    pDC->SelectPalette(pOld, TRUE);
    return TRUE;
}

// The caption pieces have an active and an inactive row, so the band must be drawn again whenever
// activation changes.
void CGameDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    CRect rcCaption;
    GetClientRect(&rcCaption);
    rcCaption.bottom = rcCaption.top + GD_CAPTIONHEIGHT;
    InvalidateRect(&rcCaption, TRUE);
}

BOOL CGameDlg::OnQueryNewPalette()
{
    Invalidate(TRUE);
    return CDialog::OnQueryNewPalette();
}

// Realising a palette can itself raise this message. Repainting in answer to the window's own
// change would realise again and could go on without end.
void CGameDlg::OnPaletteChanged(CWnd* pFocusWnd)
{
    if (pFocusWnd == this)
        CDialog::OnPaletteChanged(pFocusWnd);
    else
        Invalidate(TRUE);
}
