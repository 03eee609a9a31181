// CQuorvelDlg: the face-file list (opening a face file into the preview, deleting one, rescanning
// the folder, a face file dropped from the desktop) and the preview's labels.
#include "app/quorveldlg.h"

#include <cstdio>
#include <filesystem>

#include "facedata/facefileentry.h"
#include "gamedata/graphicpalette.h"
#include "platform/core/datapath.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"
#include "platform/window/system/styles.h"

namespace {

constexpr char kDeleteQuestion[] = "%s を削除します。\nよろしいですか？";
constexpr char kDeleteFailedText[] = "%s を削除できませんでした";
constexpr char kCopyOverwriteQuestion[] = "%s に上書きします。\nよろしいですか？";
constexpr char kCopyFailedText[] = "%s を顔ファイルのフォルダーにコピーできませんでした";

CString GetFaceFilePath(const CFaceFileEntry& entry) { return GetFaceFileFolder() + entry.GetName(); }

// Whether the file is (still) a face file.
BOOL IsFaceFilePath(const CString& strPath)
{
    CFile file;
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
    if (m_wndFileList.GetCheckedRecords(selected) != 1)
        return nullptr;
    return static_cast<CFaceFileEntry*>(static_cast<CGameRecord*>(selected.GetHead()));
}

void CQuorvelDlg::ShowPreviewLabel(int nID, const CString& strText)
{
    const bool bFile = nID == IDC_PREVIEW_FILE_LABEL;
    CColorStatic& shown = bFile ? m_wndPreviewFileLabel : m_wndPreviewSlotLabel;
    CColorStatic& hidden = bFile ? m_wndPreviewSlotLabel : m_wndPreviewFileLabel;
    shown.SetText(strText);
    hidden.ShowWindow(SW_HIDE);
    shown.ShowWindow(SW_SHOW);
}

BOOL CQuorvelDlg::OpenFaceFile(BOOL bCheck)
{
    CFaceFileEntry* pEntry = GetSelectedEntry();
    if (!pEntry || pEntry == m_pShownFile)
        return FALSE;
    if (bCheck)
        return IsFaceFilePath(GetFaceFilePath(*pEntry));
    return ShowFaceFile(*pEntry);
}

BOOL CQuorvelDlg::ShowFaceFile(CFaceFileEntry& entry)
{
    CDIB* pSmall = nullptr;
    CDIB* pLarge = nullptr;
    if (!ReadFaceFile(GetFaceFilePath(entry), GetGraphicPalette(FACE_SLOT_FIRST), pSmall, pLarge))
        return FALSE;
    SetPreviewImage(IDC_PREVIEW_SMALL, pSmall);
    SetPreviewImage(IDC_PREVIEW_LARGE, pLarge);
    ShowPreviewLabel(IDC_PREVIEW_FILE_LABEL, entry.GetName());
    m_slots.SetPreviewSource(PREVIEW_NOT_A_SLOT);
    m_pShownFile = &entry;
    UpdateButtons();
    return TRUE;
}

BOOL CQuorvelDlg::OpenDroppedFaceFile(const CString& strPath)
{
    const CString strName = strPath.Mid(strPath.ReverseFind('/') + 1);
    std::error_code error;
    const bool bInFolder = std::filesystem::equivalent(std::filesystem::path(strPath.GetString()).parent_path(),
                                                       GetFaceFileFolder().GetString(), error);
    if (!bInFolder && !CopyIntoFaceFileFolder(strPath, strName))
        return FALSE;
    RebuildFaceFileList();
    CFaceFileEntry* pEntry = FindEntry(m_listEntries, strName);
    return pEntry && ShowFaceFile(*pEntry);
}

// Copied beside the target and renamed over it only when complete.
BOOL CQuorvelDlg::CopyIntoFaceFileFolder(const CString& strPath, const CString& strName)
{
    const CString strTarget = GetFaceFileFolder() + strName;
    std::error_code error;
    if (std::filesystem::exists(strTarget.GetString(), error) &&
        !AskYesNo(FormatString(kCopyOverwriteQuestion, strName.GetString())))
        return FALSE;
    const CString strPartial = GetFaceFileFolder() + ".~" + strName + ".part";
    const bool bCopied =
        std::filesystem::copy_file(strPath.GetString(), strPartial.GetString(),
                                   std::filesystem::copy_options::overwrite_existing, error) &&
        std::rename(strPartial.GetString(), strTarget.GetString()) == 0;
    if (!bCopied) {
        CFile::Remove(strPartial);
        AfxMessageBox(FormatString(kCopyFailedText, strName.GetString()), MB_OK | MB_ICONERROR);
    }
    return bCopied;
}

BOOL CQuorvelDlg::DeleteFaceFile()
{
    CFaceFileEntry* pEntry = GetSelectedEntry();
    if (!pEntry || AfxMessageBox(FormatString(kDeleteQuestion, pEntry->GetName().GetString()),
                                 MB_YESNO | MB_ICONWARNING) != IDYES)
        return FALSE;
    const CString strName = pEntry->GetName();
    const BOOL bDeleted = CFile::Remove(GetFaceFilePath(*pEntry));
    if (!bDeleted)
        AfxMessageBox(FormatString(kDeleteFailedText, strName.GetString()), MB_OK | MB_ICONERROR);
    RebuildFaceFileList();
    // The selection went with the old rows.
    UpdateButtons();
    return bDeleted;
}

BOOL CQuorvelDlg::RebuildFaceFileList()
{
    const CString strShown = m_pShownFile ? m_pShownFile->GetName() : CString();
    m_pShownFile = nullptr;
    // The rows point at the entries that the scan deletes.
    m_wndFileList.DeleteAllItems();
    ScanFaceFileFolder(m_listEntries);
    if (!strShown.IsEmpty())
        m_pShownFile = FindEntry(m_listEntries, strShown);
    return m_wndFileList.FillEntries(m_listEntries);
}
