// CGameDlgEx painting: the flat background and the owner-drawn push buttons of the control-ID
// ranges 1201-1250 and 1301-1350.
#include "gamedata/graphicpalette.h"
#include "graphics/dibpal.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/messages.h"
#include "ui/gamedlgex.h"

namespace {

// Paints the dialog's flat background and its owner-drawn push buttons. OnDrawItem sends the IDs
// of the two ranges to DrawButton and leaves other items to the base class. DrawButton reduces the
// item state to one of four looks, which choose the bevel, the text colour and whether the text
// shifts. The enumerators index kBevelOfState, so the two orders must stay the same. Both painters
// draw under a CDefaultPaletteScope, which puts the old palette back when it ends.
enum ButtonState { kNormal, kPressed, kFocused, kDisabled };

constexpr int kBevelOfState[] = {RB_NORMAL, RB_PRESSED, RB_FOCUSED, RB_DISABLED};

bool IsOwnerDrawnId(int nID) { return (nID >= 1201 && nID <= 1250) || (nID >= 1301 && nID <= 1350); }

// The order of the tests is the priority: a button both selected and focused counts as pressed,
// and a focused one never counts as disabled.
ButtonState StateOf(UINT nItemState)
{
    if (nItemState & ODS_SELECTED)
        return kPressed;
    if (nItemState & ODS_FOCUS)
        return kFocused;
    return (nItemState & ODS_DISABLED) ? kDisabled : kNormal;
}

// One line centred both ways; text with a newline as centred lines, the block centred vertically
// when it fits (from the top it would run into the bevel and the focus outline).
void DrawButtonText(CDC* pDC, const CString& strText, CRect rc)
{
    if (strText.Find('\n') < 0) {
        pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    // DT_CALCRECT only measures and resizes the rectangle it is given, hence the copy. A block 26
    // high in a rectangle 40 high moves the top down by (40 - 26) / 2 = 7.
    CRect rcBlock = rc;
    pDC->DrawText(strText, &rcBlock, DT_CENTER | DT_CALCRECT);
    if (rcBlock.Height() < rc.Height())
        rc.top += (rc.Height() - rcBlock.Height()) / 2;
    pDC->DrawText(strText, &rc, DT_CENTER);
}

// Selects the default game palette as a background palette for its lifetime.
class CDefaultPaletteScope {
public:
    explicit CDefaultPaletteScope(CDC* pDC) : m_pDC(pDC), m_pOld(pDC->SelectPalette(GetDefaultPalette(), TRUE))
    {
        pDC->RealizePalette();
    }
    ~CDefaultPaletteScope() { m_pDC->SelectPalette(m_pOld, TRUE); }
    CDefaultPaletteScope(const CDefaultPaletteScope&) = delete;
    CDefaultPaletteScope& operator=(const CDefaultPaletteScope&) = delete;

private:
    CDC* m_pDC;
    CPalette* m_pOld;
};

} // namespace

BOOL CGameDlgEx::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    {
        CDefaultPaletteScope palette(pDC);
        CBrush brush(m_crBackground);
        pDC->FillRect(&rc, &brush);
    }
    // Drawn after the fill, which covers the whole client area and would wipe the bar out.
    if (m_dwSkinStyle & (GDS_CAPTION | GDS_DRAWCAPTION))
        DrawCaptionBar(pDC);
    return TRUE;
}

void CGameDlgEx::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct && IsOwnerDrawnId(nIDCtl))
        DrawButton(*lpDrawItemStruct);
    else
        CGameDlg::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CGameDlgEx::DrawButton(const DRAWITEMSTRUCT& dis)
{
    CWnd* pButton = CWnd::FromHandle(dis.hwndItem);
    CDC* pDC = CDC::FromHandle(dis.hDC);
    if (!pButton || !pDC)
        return;
    const ButtonState state = StateOf(dis.itemState);
    CRect rc;
    pButton->GetClientRect(&rc);
    CRgn rgn;
    if (!rgn.CreateRectRgnIndirect(&rc))
        return;
    pDC->SelectClipRgn(&rgn);
    CDefaultPaletteScope palette(pDC);
    CBrush brFace(m_aButtonColor[BC_FACE]);
    pDC->FillRgn(&rgn, &brFace);
    CString strText;
    pButton->GetWindowText(strText);
    CRect rcText = rc;
    if (state == kPressed || state == kDisabled)
        rcText.OffsetRect(1, 1);
    pDC->SetTextColor(m_aButtonColor[state == kDisabled ? BC_DISABLEDTEXT : BC_TEXT]);
    pDC->SetBkColor(m_aButtonColor[BC_FACE]);
    DrawButtonText(pDC, strText, rcText);
    DrawRegionBevel(pDC, &rgn, kBevelOfState[state], m_aButtonColor);
    if (state == kPressed || state == kFocused) {
        // The outline starts from the text rectangle, so on a pressed button it is shifted by the
        // same pixel as the text.
        rcText.DeflateRect(5, 4);
        CRgn rgnFocus;
        if (rgnFocus.CreateRectRgnIndirect(&rcText))
            DrawRegionFocus(pDC, &rgnFocus, m_aButtonColor);
    }
}
