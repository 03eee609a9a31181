/*
 * Paints owner-drawn tabs in colours copied from the class-wide defaults at construction, so later
 * SetClassDefaults calls leave existing controls alone. DrawItem fills a tab, writes its text and
 * outlines it if selected or focused, then restores the device context; OnEraseBkgnd deals with
 * the area behind the tabs.
 */
#include "ui/colortabctrl.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/rgn.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"
#include "ui/classdefaults.h"
#include "ui/regionpaint.h"

IMPLEMENT_DYNAMIC(CColorTabCtrl, CTabCtrl)

void CColorTabCtrl::SetClassDefaults(const Defaults* pDefaults)
{
    CClassDefaults<Defaults>::Set(pDefaults);
}

CColorTabCtrl::CColorTabCtrl()
{
    const Defaults defaults = CClassDefaults<Defaults>::Get(
        Defaults{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHTTEXT), COLOR_TAB_ERASE_FILL, nullptr});
    m_crText = defaults.crText;
    m_crBack = defaults.crBack;
    m_crSpare = defaults.crSpare;
    m_nEraseMode = defaults.nEraseMode;
    m_hPalette = defaults.hPalette;
}

void CColorTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
    // Selected and realized before the first fill, so that all colours of the tab are matched
    // against this palette.
    const HPALETTE hOldPalette = m_hPalette ? dc.SelectPalette(m_hPalette, TRUE) : nullptr;
    if (m_hPalette)
        dc.RealizePalette();
    CRect rc(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&rc, m_crBack);
    // Starts empty, so a tab whose text cannot be fetched is drawn blank. The size includes the
    // terminator, leaving 259 characters.
    char szText[260] = "";
    TCITEM item{TCIF_TEXT, 0, 0, szText, sizeof szText, 0, 0};
    GetItem(static_cast<int>(lpDrawItemStruct->itemID), &item);
    const COLORREF crOldText = dc.SetTextColor(m_crText);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(szText, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (lpDrawItemStruct->itemState & (ODS_SELECTED | ODS_FOCUS)) {
        // Shrinks only after the text is drawn; a 60 by 20 tab gets a 54 by 16 outline.
        rc.DeflateRect(3, 2);
        DrawFocusOutline(dc, rc);
    }
    dc.SetTextColor(crOldText);
    dc.SetBkMode(nOldMode);
    if (m_hPalette)
        dc.SelectPalette(hOldPalette, FALSE);
}

void CColorTabCtrl::DrawFocusOutline(CDC& dc, const CRect& rc) const
{
    CRgn rgn;
    // The other entries stay 0; only the text colour is supplied.
    COLORREF aColors[BC_COUNT] = {};
    aColors[BC_TEXT] = m_crText;
    if (rgn.CreateRectRgnIndirect(&rc))
        DrawRegionFocus(&dc, &rgn, aColors);
}

BOOL CColorTabCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (m_nEraseMode == COLOR_TAB_ERASE_FILL) {
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, m_crBack);
    }
    return TRUE;
}
