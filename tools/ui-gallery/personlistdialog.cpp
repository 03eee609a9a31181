/*
 * Shows persons in a record list whose columns follow the selected tab. OnInitDialog loads the
 * scenario first, then collects the persons, and only then builds the tabs and the list from them.
 * A tab change arrives in OnNotify, which switches the list to the column set of the same index.
 * Destroying the window posts the quit message.
 */
#include "personlistdialog.h"

#include "classdefaults.h"
#include "gamedata/scenario.h"
#include "headlessclick.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"

namespace {

constexpr UINT IDD_GALLERY_PERSONS = 9600;
constexpr UINT IDC_LABEL = 0xFFFF;
constexpr UINT IDC_TABS = 9601;
constexpr UINT IDC_PERSONS = 9602;

constexpr int kWidth = 380;
constexpr RECT kTabsRect{10, 32, kWidth - 10, 60};
// The list starts at y = 60, where the tabs end, so the two touch without a gap.
constexpr RECT kListRect{10, 60, kWidth - 10, 326};

const CDialogTemplate kTemplate{
    IDD_GALLERY_PERSONS, "UI gallery: record list", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, {kWidth, 336}, nullptr, 0,
    {{IDC_LABEL, "Static", "Persons (3 checks at most, one locked); a header click sorts", WS_VISIBLE, 0,
      {10, 8, kWidth - 10, 26}}}};

// The first persons with a name are listed, as many as the list shows without scrolling, so
// that every row shows whatever the order.
constexpr int kPersons = 12;
// The second row is ticked; the person at table index 3 is locked (crossed).
constexpr int kTickedRow = 1;
constexpr int kLockedPerson = 3;
constexpr int kMaxChecked = 3;
// The list column of the first ability in set 0.
constexpr int kAbilityColumn = 1;

const CColorTabCtrl::Defaults kTabColors{RGB(232, 232, 224), RGB(56, 72, 104), RGB(24, 24, 24), COLOR_TAB_ERASE_FILL,
                                         nullptr};

// Compares the index in the person table, not the row, so the lock stays with the same person
// however the list is sorted.
BOOL IsLockedPerson(const CGameRecord* pRecord) { return pRecord && pRecord->GetIndex() == kLockedPerson; }

} // namespace

// The list is built from pointers into m_catalogue, which works because that member is declared
// before m_list; keep this order in the class.
CPersonListDialog::CPersonListDialog()
    : m_list(m_catalogue.GetColumns(), m_catalogue.GetCatalogueBytes(), &CPersonCatalogue::GetColumnSets(), 0)
{
}

BOOL CPersonListDialog::CreateAt(CWnd* pOwner, CPoint ptScreen)
{
    if (!CreateIndirect(&kTemplate, pOwner))
        return FALSE;
    // SWP_NOSIZE makes the call ignore the zero width and height, so the dialog keeps the size it
    // was created with.
    SetWindowPos(nullptr, ptScreen.x, ptScreen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CPersonListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadScenario(m_data);
    CollectNamedPersons(m_data, kPersons, m_listPersons);
    CreateTabs();
    CreateList();
    return TRUE;
}

// One tab per column set, named as the set.
void CPersonListDialog::CreateTabs()
{
    m_pTabs = NewWithDefaults<CColorTabCtrl>(kTabColors);
    if (!m_pTabs->Create(WS_CHILD | WS_VISIBLE | TCS_OWNERDRAWFIXED, kTabsRect, this, IDC_TABS))
        return;
    m_pTabs->SetFont(GetFont(), FALSE);
    const GAMECOLUMNSETTABLE& sets = CPersonCatalogue::GetColumnSets();
    // Tab index and set index must stay equal, since OnNotify passes the selected tab straight to
    // ShowColumnSet.
    for (int nSet = 0; nSet < sets.nSets; ++nSet)
        m_pTabs->InsertItem(nSet, sets.pSets[nSet].pszName);
}

void CPersonListDialog::CreateList()
{
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, kListRect, this, IDC_PERSONS))
        return;
    m_list.SetFont(GetFont(), FALSE);
    // The tick needs the rows to exist, so it is set only once Fill has succeeded.
    if (m_list.Fill(m_listPersons, kMaxChecked, IsLockedPerson, 0, FALSE, FALSE))
        m_list.SetCheck(kTickedRow, 0, CHECK_SET);
}

BOOL CPersonListDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (!pHeader || pHeader->idFrom != IDC_TABS || pHeader->code != TCN_SELCHANGE)
        return CDialog::OnNotify(wParam, lParam, pResult);
    // The tabs are created before the list, and creating the list can fail, so there may be no
    // list window to switch.
    if (m_list.GetSafeHwnd())
        m_list.ShowColumnSet(m_pTabs->GetCurSel());
    return TRUE;
}

void CPersonListDialog::OnDestroy()
{
    CDialog::OnDestroy();
    PostQuitMessage(0);
}

void CPersonListDialog::ClickAbilityHeader(CHeadlessBackend& backend)
{
    // The first row's rectangle gives the height to click at; with an empty list there is none,
    // and no click is made.
    CRect rcRow;
    if (!m_list.GetItemRect(0, &rcRow, LVIR_BOUNDS))
        return;
    // Adds up the widths left of the target column, then aims at its middle: with widths of 80 and
    // 32, x is 80 + 16 = 96.
    int x = 0;
    for (int i = 0; i < kAbilityColumn; ++i)
        x += m_list.GetColumnWidth(i);
    // The header lies above the first row.
    ClickInWindow(backend, m_list, CPoint(x + m_list.GetColumnWidth(kAbilityColumn) / 2, rcRow.top - 4));
}
