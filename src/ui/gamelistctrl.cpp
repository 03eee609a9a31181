// CGameListCtrl: construction, check mode and the checking of rows.
#include "ui/gamelistctrl.h"

#include "platform/window/dialogs/msgbox.h"
#include "ui/checkstatebitmap.h"

// Sets up the list and keeps its check marks, which are stored as each row's state image index.
// SetCheckMode chooses between single selection and checking up to a limit, and installs the
// matching images. WindowProc notes their width, which InsertColumn adds to column 0, so the mode
// has to be set before that column is inserted. Changes to checks go through ChangeCheck, which
// enforces the limit against a count its caller supplies.
IMPLEMENT_DYNAMIC(CGameListCtrl, CListCtrl)

namespace {

// The colours of every new list: text, back, checked, highlight, spare, locked, empty.
const COLORREF kDefaultColors[7] = {
    RGB(232, 232, 224), RGB(24, 24, 24), RGB(248, 224, 128), RGB(160, 248, 192),
    RGB(208, 208, 208), RGB(128, 128, 128), RGB(24, 24, 24),
};

} // namespace

CGameListCtrl::CGameListCtrl()
    : m_crText(kDefaultColors[0]), m_crBack(kDefaultColors[1]), m_crChecked(kDefaultColors[2]),
      m_crHighlight(kDefaultColors[3]), m_crSpare(kDefaultColors[4]), m_crLocked(kDefaultColors[5]),
      m_crEmpty(kDefaultColors[6])
{
}

BOOL CGameListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The view type is a two-bit value in which report is 1, small icon 2 and list 3; clearing bit
    // 2 and setting bit 1 yields report from any of them.
    cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~LVS_SMALLICON) | LVS_REPORT | LVS_OWNERDRAWFIXED);
    return CListCtrl::PreCreateWindow(cs);
}

LRESULT CGameListCtrl::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == LVM_SETIMAGELIST && wParam == LVSIL_STATE) {
        int cx = 0;
        m_nStateWidth = ImageList_GetIconSize(reinterpret_cast<HIMAGELIST>(lParam), &cx, nullptr) ? cx : 0;
    }
    return CListCtrl::WindowProc(nMsg, wParam, lParam);
}

void CGameListCtrl::SetCheckMode(int nMaxChecked, BOOL bForce)
{
    const BOOL bChecks = nMaxChecked > 1 || bForce;
    // The control lets go of the old image list before it is destroyed.
    SetImageList(nullptr, LVSIL_STATE);
    m_imlState.DeleteImageList();
    if (RegisterCheckStateBitmap() && m_imlState.Create(IDB_CHECKSTATES, bChecks ? CHECK_IMAGE_WIDTH : 2, 1, CHECK_TRANSPARENT))
        SetImageList(&m_imlState, LVSIL_STATE);
    SetItemState(-1, 0, LVIS_OVERLAYMASK);
    ModifyStyle(bChecks ? LVS_SINGLESEL : 0, bChecks ? 0 : LVS_SINGLESEL);
    m_nMaxChecked = nMaxChecked;
}

int CGameListCtrl::InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat, int nWidth, int nSubItem)
{
    // A width of -1 means none was given; adding to it would turn it into a real width. With
    // images 16 wide, 100 becomes 116.
    if (nCol == 0 && nWidth != -1)
        nWidth += m_nStateWidth;
    return CListCtrl::InsertColumn(nCol, lpszHeading, nFormat, nWidth, nSubItem);
}

BOOL CGameListCtrl::IsSingleSelection() const { return (GetStyle() & LVS_SINGLESEL) != 0; }

int CGameListCtrl::GetCheckState(int nRow) const
{
    return static_cast<int>(STATEIMAGEMASKTOINDEX(GetItemState(nRow, LVIS_STATEIMAGEMASK)));
}

int CGameListCtrl::GetCheckedCount() const
{
    if (IsSingleSelection())
        return static_cast<int>(GetSelectedCount());
    int nChecked = 0;
    for (int nRow = 0; nRow < GetItemCount(); ++nRow)
        nChecked += GetCheckState(nRow) == CHECK_STATE_TICK;
    return nChecked;
}

int CGameListCtrl::SetCheck(int nRow, int nCheckedCount, int nKind)
{
    BOOL bRefused = FALSE;
    return ChangeCheck(nRow, nCheckedCount, nKind, bRefused);
}

int CGameListCtrl::ChangeCheck(int nRow, int nCheckedCount, int nKind, BOOL& bRefused)
{
    const int nState = GetCheckState(nRow);
    // Set first so that the early return reports a refusal; the real answer is worked out below.
    bRefused = TRUE;
    if (!IsRow(nRow) || nState == CHECK_STATE_CROSS || nKind < CHECK_TOGGLE || nKind > CHECK_CLEAR)
        return 0;
    const int nTarget = nKind == CHECK_SET || (nKind == CHECK_TOGGLE && nState != CHECK_STATE_TICK) ? CHECK_STATE_TICK
                                                                                                     : CHECK_STATE_EMPTY;
    // Only a new tick can meet the limit. With a limit of 3 and 3 ticked, an empty row is refused,
    // while a row already ticked returns 0 without refusal.
    bRefused = nState != nTarget && nTarget == CHECK_STATE_TICK && nCheckedCount >= m_nMaxChecked;
    if (nState == nTarget || bRefused)
        return 0;
    SetItemState(nRow, INDEXTOSTATEIMAGEMASK(static_cast<UINT>(nTarget)), LVIS_STATEIMAGEMASK);
    return nTarget == CHECK_STATE_TICK ? 1 : -1;
}

void CGameListCtrl::ApplyCheck(int nKind)
{
    int nChecked = GetCheckedCount();
    BOOL bBeeped = FALSE;
    for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow >= 0; nRow = GetNextItem(nRow, LVNI_SELECTED)) {
        BOOL bRefused = FALSE;
        // The running count makes the limit hold within one pass: with a limit of 5, 4 ticked and
        // three empty rows selected, the first is ticked and the other two are refused with a
        // single beep.
        nChecked += ChangeCheck(nRow, nChecked, nKind, bRefused);
        if (bRefused && !bBeeped) {
            MessageBeep(MB_OK);
            bBeeped = TRUE;
        }
    }
    SetItemState(-1, 0, LVIS_SELECTED);
}

void CGameListCtrl::CheckAll()
{
    SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    ApplyCheck(CHECK_SET);
}

void CGameListCtrl::UncheckAll()
{
    SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    // Crossed rows are refused whatever the kind, so clearing can beep too.
    ApplyCheck(CHECK_CLEAR);
}
