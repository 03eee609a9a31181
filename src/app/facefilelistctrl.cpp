/*
 * Fills the list of face files, sorts it by its first column and turns the Delete key into a
 * command for the parent window, which does the deleting.
 */
#include "app/facefilelistctrl.h"

#include "app/facefilecolumns.h"
#include "platform/backend/keys.h"
#include "platform/window/system/messages.h"

CFaceFileListCtrl::CFaceFileListCtrl()
    : CGameRecordListCtrl(g_aFaceFileColumns, sizeof g_aFaceFileColumns, &g_faceFileColumnSets, 1)
{
}

BOOL CFaceFileListCtrl::FillEntries(const CPtrList& entries)
{
    if (!Fill(entries, 1, nullptr, -1, TRUE, FALSE))
        return FALSE;
    SortByColumn(0, FALSE);
    return TRUE;
}

void CFaceFileListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_DELETE) {
        CGameRecordListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Delete is not passed on to the base class.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, ID_DELETE_FACE_FILE, static_cast<LPARAM>(GetDlgCtrlID()));
}
