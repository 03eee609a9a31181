// CQuorvelDlg: the face grid (its cells, the highlight, paging and selection by click).
#include "app/orvodoc.h"
#include "app/quorvelapp.h"
#include "app/quorveldlg.h"
#include "platform/gdi/font.h"
#include "vo/visualobjectlist.h"
#include "vo/voctrl.h"
#include "vo/vowindow.h"

namespace {

// The application's label font, or null for the default font.
const LOGFONT* GetLabelFont(LOGFONT& lf)
{
    auto* pApp = dynamic_cast<CQuorvelApp*>(AfxGetApp());
    CFont* pFont = pApp ? pApp->GetFont(CFontTable::kLabelFont) : nullptr;
    // The result points into the caller's lf, so it is valid only as long as that variable lives.
    return pFont && pFont->GetLogFont(&lf) ? &lf : nullptr;
}

void AddToList(CVisualObjectList& list, CVisualObject* pObject)
{
    if (pObject)
        list.Add(pObject);
}

} // namespace

CVisualObjectList* CQuorvelDlg::GetGridList() const
{
    COrvoDoc* pDoc = GetOrvoDoc();
    // Null without a document; RedrawGrid and UpdateHighlight then do nothing.
    return pDoc ? pDoc->FindObjectList(IDC_FACE_GRID) : nullptr;
}

void CQuorvelDlg::RedrawGrid()
{
    CVOWindow* pGrid = m_sinkGrid.GetWindow();
    CVisualObjectList* pList = GetGridList();
    if (!pGrid || !pList)
        return;
    LOGFONT lf{};
    const LOGFONT* pFont = GetLabelFont(lf);
    pGrid->BeginUpdate();
    // This takes the highlight away with the cells, which is why UpdateHighlight has to run again
    // after the loop.
    pList->RemoveAll(TRUE);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        const int slot = GetGridCellSlot(m_nFirstSlot, cell);
        AddToList(*pList, NewGridFace(slot, cell));
        AddToList(*pList, m_gridLabels.NewLabel(slot, cell, m_slots.IsModified(slot), pFont));
    }
    // The highlight's own BeginUpdate and EndUpdate pair runs nested in this one, so the new cells
    // and the highlight belong to the same outer update.
    UpdateHighlight();
    pGrid->EndUpdate();
}

BOOL CQuorvelDlg::UpdateHighlight()
{
    CVOWindow* pGrid = m_sinkGrid.GetWindow();
    CVisualObjectList* pList = GetGridList();
    if (!pGrid || !pList)
        return FALSE;
    pGrid->BeginUpdate();
    // The old highlight is the head object: the only one on the lowest level.
    auto* pHead = pList->IsEmpty() ? nullptr : static_cast<CVisualObject*>(pList->GetHead());
    // The level is tested because the head may be an ordinary cell object, as it is when
    // RedrawGrid has just refilled the list without a highlight.
    if (pHead && pHead->GetLevel() == GRID_HIGHLIGHT_LEVEL)
        pList->Remove(pHead, TRUE);
    // A negative cell means that the selected slot is paged out of view; the old highlight is then
    // removed and no new one is added.
    const int cell = FindGridCell(m_nFirstSlot, m_nSelectedSlot);
    CVisualObject* pHighlight = cell >= 0 ? NewGridHighlight(cell) : nullptr;
    AddToList(*pList, pHighlight);
    pGrid->EndUpdate();
    return pHighlight != nullptr;
}

void CQuorvelDlg::OnGridEvent(int nCode, LPARAM lParam)
{
    // The double click acts on the slot already selected, not on the position in lParam, so it
    // relies on an earlier button-down having selected the cell.
    if (nCode == VOCN_LBUTTONDOWN)
        SelectAt(LOWORD(lParam), HIWORD(lParam));
    else if (nCode == VOCN_LBUTTONDBLCLK)
        TakeInSlot(FALSE);
}

void CQuorvelDlg::SelectAt(int x, int y)
{
    // The cell under the point counts from the first visible slot. The selection must change
    // before the three calls below, which all work from it.
    m_nSelectedSlot = GetGridCellSlot(m_nFirstSlot, GetGridCellAt(x, y));
    ShowSelectedSlot();
    UpdateHighlight();
    UpdateButtons();
}

void CQuorvelDlg::Page(int nDelta)
{
    // Only the view moves: the selected slot stays the same, even when it leaves the grid, so its
    // faces and the buttons need no refresh.
    m_nFirstSlot = StepSlot(m_nFirstSlot, nDelta);
    RedrawGrid();
}
