/*
 * Adapts a dialog template to the skinned dialog base: the constructor turns its items into a
 * layout table, and OnCtlColor lets plain labels show the background.
 */
#include "skindialog.h"

#include "platform/gdi/dc.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messages.h"
#include "ui/colorstatic.h"

namespace {

constexpr COLORREF kLabelText = RGB(16, 12, 32);

bool IsColorStatic(const CWnd* pWnd)
{
    return pWnd && dynamic_cast<CColorStatic*>(CWnd::FromHandlePermanent(pWnd->m_hWnd));
}

} // namespace

CSkinDialog::CSkinDialog(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, const CDialogTemplate& tmpl)
    : CGameDlg(nBackgroundId, nTitleId, dwSkinStyle, tmpl.nID, nullptr), m_template(tmpl)
{
    // Corners become sizes: {40, 26, 352, 44} is stored as 40, 26, 312, 18.
    for (const CDialogItemTemplate& item : tmpl.items)
        m_aLayout.push_back({static_cast<int>(item.nID), item.rc.left, item.rc.top, item.rc.right - item.rc.left,
                             item.rc.bottom - item.rc.top});
    // The table is handed out as a bare pointer, so this entry with ID -1 marks its end.
    m_aLayout.push_back({-1, 0, 0, 0, 0});
}

BOOL CSkinDialog::CreateAt(CWnd* pOwner, CPoint ptScreen)
{
    SetPlacementRect(CRect(ptScreen, CSize(1, 1)));
    return CreateIndirect(&m_template, pOwner);
}

HBRUSH CSkinDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Labels with colours of their own answer the message reflected by the base.
    if (nCtlColor != CTLCOLOR_STATIC || IsColorStatic(pWnd))
        return CGameDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetTextColor(kLabelText);
    pDC->SetBkMode(TRANSPARENT);
    // The null brush paints nothing behind the text, and as a stock object it need not be deleted.
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}
