// CQuorvelDlg: the face-file list (opening a face file into the preview, deleting one, rescanning
// the folder) and the preview's labels.
#include "app/quorveldlg.h"
#include "facedata/facefileentry.h"
#include "gamedata/graphicpalette.h"
#include "platform/core/datapath.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"

namespace {

constexpr char kDeleteQuestion[] = "%s を削除します。\nよろしいですか？";
constexpr char kDeleteFailedText[] = "%s を削除できませんでした";

CString GetFaceFilePath(const CFaceFileEntry& entry) { return GetFaceFileFolder() + entry.GetName(); }

// Whether the file is (still) a face file.
BOOL IsFaceFilePath(const CString& strPath)
{
    CFile file;
    // The open comes first in the condition, so a file that has gone or is locked against reading
    // gives FALSE without IsFaceFile touching it.
    return file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary) && IsFaceFile(file);
}

// The entry of that name, compared case-sensitively, or null.
CFaceFileEntry* FindEntry(const CPtrList& entries, const CString& strName)
{
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        auto* pEntry = static_cast<CFaceFileEntry*>(entries.GetNext(pos));
        if (pEntry->GetName() == strName)
            return pEntry;
    }
    return nullptr;
}

} // namespace

CFaceFileEntry* CQuorvelDlg::GetSelectedEntry() const
{
    CPtrList selected;
    // Anything but exactly one selected row counts as no selection, so callers need to test only
    // for null.
    if (m_wndFileList.GetCheckedRecords(selected) != 1)
        return nullptr;
    // The list hands back untyped pointers, so the pointer becomes a CGameRecord first and is then
    // cast down to the entry.
    return static_cast<CFaceFileEntry*>(static_cast<CGameRecord*>(selected.GetHead()));
}

void CQuorvelDlg::ShowPreviewLabel(int nID, const CString& strText)
{
    const bool bFile = nID == IDC_PREVIEW_FILE_LABEL;
    CColorStatic& shown = bFile ? m_wndPreviewFileLabel : m_wndPreviewSlotLabel;
    CColorStatic& hidden = bFile ? m_wndPreviewSlotLabel : m_wndPreviewFileLabel;
    shown.SetText(strText);
    // Both labels start at the same point under the small preview face, so the old one is hidden
    // before the new one appears.
    hidden.ShowWindow(SW_HIDE);
    shown.ShowWindow(SW_SHOW);
}

BOOL CQuorvelDlg::OpenFaceFile(BOOL bCheck)
{
    CFaceFileEntry* pEntry = GetSelectedEntry();
    // The file already shown is refused too, in the check as in the run, so its button is disabled
    // right after a successful opening.
    if (!pEntry || pEntry == m_pShownFile)
        return FALSE;
    const CString strPath = GetFaceFilePath(*pEntry);
    if (bCheck)
        return IsFaceFilePath(strPath);
    CDIB* pSmall = nullptr;
    CDIB* pLarge = nullptr;
    // Both images are read before anything in the dialog changes, so a failed read leaves the old
    // preview, its label and its source in place.
    if (!ReadFaceFile(strPath, GetGraphicPalette(FACE_SLOT_FIRST), pSmall, pLarge))
        return FALSE;
    SetPreviewImage(IDC_PREVIEW_SMALL, pSmall);
    SetPreviewImage(IDC_PREVIEW_LARGE, pLarge);
    ShowPreviewLabel(IDC_PREVIEW_FILE_LABEL, pEntry->GetName());
    m_slots.SetPreviewSource(PREVIEW_NOT_A_SLOT);
    // This must be set before UpdateButtons, whose check of this same operation compares the
    // selection with it.
    m_pShownFile = pEntry;
    UpdateButtons();
    return TRUE;
}

BOOL CQuorvelDlg::DeleteFaceFile()
{
    CFaceFileEntry* pEntry = GetSelectedEntry();
    // No selection ends the condition before the question is asked.
    if (!pEntry || AfxMessageBox(FormatString(kDeleteQuestion, pEntry->GetName().GetString()),
                                 MB_YESNO | MB_ICONWARNING) != IDYES)
        return FALSE;
    const CString strName = pEntry->GetName();
    const BOOL bDeleted = CFile::Remove(GetFaceFilePath(*pEntry));
    if (!bDeleted)
        AfxMessageBox(FormatString(kDeleteFailedText, strName.GetString()), MB_OK | MB_ICONERROR);
    // The rescan runs after a failed deletion as well, so the list follows the folder either way.
    // It deletes the entries, so pEntry must not be used from here on.
    RebuildFaceFileList();
    // The selection went with the old rows.
    UpdateButtons();
    return bDeleted;
}

BOOL CQuorvelDlg::RebuildFaceFileList()
{
    // The shown entry is remembered by name because the scan replaces the entry objects. If its
    // file has gone, the search finds nothing and m_pShownFile stays null, while the preview keeps
    // its pictures.
    const CString strShown = m_pShownFile ? m_pShownFile->GetName() : CString();
    m_pShownFile = nullptr;
    // The rows point at the entries that the scan deletes.
    m_wndFileList.DeleteAllItems();
    ScanFaceFileFolder(m_listEntries);
    if (!strShown.IsEmpty())
        m_pShownFile = FindEntry(m_listEntries, strShown);
    return m_wndFileList.FillEntries(m_listEntries);
}
