/*
 * Draws buttons from an image whose columns show the button states, optionally cutting the window
 * to the image's outline. SetImage and SetShape store the settings and let UpdateRegion rebuild
 * the window region. When the button is drawn, DrawItem picks the state's phase, clips, selects
 * the image's palette, draws the image and puts the text on top. The button holds one reference to
 * its image and gives it up on replacement, in DestroyButton and in the destructor.
 */
#include "ui/dibbutton.h"

#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "graphics/sprite.h"
#include "platform/gdi/dc.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"
#include "ui/skinimage.h"
#include "ui/skinregion.h"

IMPLEMENT_DYNAMIC(CDIBButton, CButton)
IMPLEMENT_DYNAMIC(CSpriteButton, CDIBButton)

CDIBButton::CDIBButton() : m_crText(GetSysColor(COLOR_WINDOWTEXT)) {}

CDIBButton::~CDIBButton() { ReleaseImage(); }

void CDIBButton::ReleaseImage()
{
    if (m_pImage)
        m_pImage->Release();
    m_pImage = nullptr;
}

BOOL CDIBButton::DestroyButton(BOOL bDestroyWindow)
{
    ReleaseImage();
    m_rgnShape.DeleteObject();
    if (bDestroyWindow && GetSafeHwnd())
        return DestroyWindow();
    // FALSE also when the window was deliberately kept; the image and region are gone in either
    // case.
    return FALSE;
}

CDIB* CDIBButton::LoadStateImage(int, int nGraphicID)
{
    return LoadGraphicPhased(nGraphicID, 1, 4, TRUE, TRUE);
}

BOOL CDIBButton::BuildRegion(CRgn& region)
{
    return m_pImage ? BuildRegionFromImage(m_pImage, region) : FALSE;
}

BOOL CDIBButton::GetStatePhase(LPDRAWITEMSTRUCT lpDrawItemStruct, int&, int& nColumn)
{
    nColumn = DBS_COLUMN_NORMAL;
    // Pressed is tested first, so an item that is both selected and disabled shows the pressed
    // column. The row is left at the caller's 0.
    if (lpDrawItemStruct->itemState & ODS_SELECTED)
        nColumn = DBS_COLUMN_PRESSED;
    else if (lpDrawItemStruct->itemState & ODS_DISABLED)
        nColumn = DBS_COLUMN_DISABLED;
    return TRUE;
}

void CDIBButton::DrawButtonText(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CString strText;
    GetWindowText(strText);
    CRect rcText;
    GetClientRect(&rcText);
    // The text moves one pixel right and down with the pressed button.
    if (lpDrawItemStruct->itemState & ODS_SELECTED)
        rcText.OffsetRect(1, 1);
    const COLORREF crOld = pDC->SetTextColor(m_crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strText, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

BOOL CDIBButton::SetImage(CDIB* pImage, int nShape, BOOL bDrawText, BOOL bRedraw)
{
    // Without the owner-draw type the button would paint itself and DrawItem would not be called.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    ReleaseImage();
    // Takes over the caller's reference without adding one; ReleaseImage gives it back later.
    m_pImage = pImage;
    m_nShape = nShape;
    m_bDrawText = bDrawText;
    UpdateRegion(bRedraw);
    if (bRedraw)
        Invalidate();
    return m_pImage != nullptr;
}

BOOL CDIBButton::SetImageById(int nGraphicID, BOOL bRedraw, BOOL bDrawText)
{
    return SetImage(LoadStateImage(m_nShape, nGraphicID), m_nShape, bDrawText, bRedraw);
}

int CDIBButton::SetShape(int nShape, BOOL bRedraw)
{
    const int nOld = m_nShape;
    m_nShape = nShape;
    UpdateRegion(bRedraw);
    return nOld;
}

BOOL CDIBButton::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (IsCtlColorMessage(nMsg) && m_nShape == DBS_SHAPED) {
        *pResult = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return TRUE;
    }
    return CButton::OnChildNotify(nMsg, wParam, lParam, pResult);
}

BOOL CDIBButton::BuildClientShape(CRgn& region)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CRgn rgnClient;
    // ERROR is 0 and NULLREGION is 1, so only a region with some area passes. An empty one would
    // make the whole button vanish.
    return BuildRegion(region) && rgnClient.CreateRectRgnIndirect(&rcClient) &&
           region.CombineRgn(&region, &rgnClient, RGN_AND) > NULLREGION;
}

void CDIBButton::UpdateRegion(BOOL bRedraw)
{
    const BOOL bShaped = m_nShape == DBS_SHAPED;
    // The old region is removed first, so a failure further down leaves a rectangular button. A
    // shaped button skips this redraw, because setting the new region below does it.
    SetWindowRgn(nullptr, bShaped ? FALSE : bRedraw);
    m_rgnShape.DeleteObject();
    CRgn region;
    if (!bShaped || !BuildClientShape(region))
        return;
    // Two regions are needed: SetWindowRgn takes ownership of the one it gets, so m_rgnShape keeps
    // the other.
    CRgn rgnWindow;
    if (!rgnWindow.CreateRectRgn(0, 0, 0, 0) || rgnWindow.CopyRgn(&region) == ERROR)
        return;
    SetWindowRgn(static_cast<HRGN>(rgnWindow.Detach()), bRedraw);
    m_rgnShape.Attach(region.Detach());
}

void CDIBButton::ClipToShape(CDC& dc, const RECT& rcClient)
{
    CRgn region;
    if (m_nShape == DBS_SHAPED && BuildClientShape(region)) {
        dc.SelectClipRgn(&region);
        return;
    }
    dc.IntersectClipRect(&rcClient);
}

void CDIBButton::ShowStatePhase(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    int nRow = 0;
    int nColumn = 0;
    // An image that is not a CPhasedSprite has no phases to choose and is drawn the same in every
    // state.
    if (!GetStatePhase(lpDrawItemStruct, nRow, nColumn) || !m_pImage->IsKindOf(RUNTIME_CLASS(CPhasedSprite)))
        return;
    auto* pSheet = static_cast<CPhasedSprite*>(m_pImage);
    pSheet->SetRow(nRow);
    pSheet->SetColumn(nColumn);
}

void CDIBButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!m_pImage)
        return;
    ShowStatePhase(lpDrawItemStruct);
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rcClient;
    GetClientRect(&rcClient);
    ClipToShape(*pDC, rcClient);
    CDIBPal palette;
    if (!palette.CreateFromDIB(*m_pImage, FALSE))
        return;
    CPalette* pOldPalette = pDC->SelectPalette(&palette, TRUE);
    pDC->RealizePalette();
    {
        // The block ends the hold as soon as the image is drawn, before the text and the palette
        // change.
        CBitsHold hold(*m_pImage);
        m_pImage->Draw(pDC, 0, 0);
    }
    if (m_bDrawText)
        DrawButtonText(pDC, lpDrawItemStruct);
    pDC->SelectPalette(pOldPalette, TRUE);
}
