// CFaceFileDlg2::CreateFaceFile: the name's check against the face-file folder (letter case
// ignored), the overwrite question and the writing, which replaces an old face file only once the
// new one is complete.
#include "app/facefiledlg2.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/mainframe.h"
#include "app/orvoview.h"
#include "app/resources/facefiletemplate.h"
#include "facedata/facefile.h"
#include "facedata/faceimage.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "graphics/dib.h"
#include "platform/core/datapath.h"
#include "platform/core/filefind.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"

namespace {

constexpr char kOverwriteQuestion[] = "%s に上書きします。\nよろしいですか？";
constexpr char kDoneReport[] = "%s %sしました";
constexpr char kWriteFailedText[] = "%s を書き込めませんでした";
// Where the new face file is written before it takes the name.
constexpr char kPartialPrefix[] = ".~";
constexpr char kPartialSuffix[] = ".part";

// The face's rows, bottom row first; releases the face.
BOOL TakeFaceRows(CDIB* pFace, std::vector<BYTE>& rows)
{
    if (!pFace)
        return FALSE;
    const BOOL bCopied = CopyFaceRows(*pFace, rows.data(), false);
    pFace->Release();
    return bCopied;
}

} // namespace

// The file the name meets in the face-file folder.
struct CFaceFileDlg2::CTarget {
    CString strName;
    // The same-named face file (letter case ignored) and its distribution number; empty when none.
    CString strExisting;
    DWORD dwNumber = 0;
};

BOOL CFaceFileDlg2::IsPlainFileName(const CString& strName)
{
    return !strName.IsEmpty() && strName.Find('/') < 0 && strName.Find('\\') < 0 && strName != "." &&
           strName != "..";
}

BOOL CFaceFileDlg2::FindTarget(const CString& strName, CTarget& target) const
{
    target = CTarget();
    target.strName = strName;
    CFileFind finder;
    BOOL bMore = finder.FindFile(GetFaceFileFolder() + "*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.GetFileName().CompareNoCase(strName) != 0)
            continue;
        CFile file;
        FaceFileHeader header;
        if (finder.IsDirectory() ||
            !file.Open(finder.GetFilePath(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary) ||
            !ReadFaceFileHeader(file, header))
            return FALSE;
        target.strExisting = finder.GetFileName();
        target.dwNumber = header.dwNumber;
        return TRUE;
    }
    return TRUE;
}

BOOL CFaceFileDlg2::AskOverwrite(const CString& strName) const
{
    return AfxMessageBox(FormatString(kOverwriteQuestion, strName.GetString()), MB_YESNO | MB_ICONWARNING) == IDYES;
}

BOOL CFaceFileDlg2::CreateFaceFile(BOOL bCheck)
{
    CString strName;
    GetDlgItemText(IDC_FF_NAME, strName);
    CTarget target;
    if (!IsFaceFileMode() || !IsPlainFileName(strName) || !FindTarget(strName, target))
        return FALSE;
    if (bCheck)
        return TRUE;
    const BOOL bReplace = !target.strExisting.IsEmpty();
    if (bReplace && !AskOverwrite(strName))
        return FALSE;
    if (!WriteFaceFile(target)) {
        AfxMessageBox(FormatString(kWriteFailedText, strName.GetString()), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    AfxMessageBox(FormatString(kDoneReport, strName.GetString(), bReplace ? "に上書き" : "を作成"),
                  MB_OK | MB_ICONINFORMATION);
    UpdateButtons();
    return TRUE;
}

BOOL CFaceFileDlg2::WriteFaceFile(const CTarget& target)
{
    COrvoView* pView = GetView();
    auto crop = pView ? pView->GetCrop() : std::nullopt;
    CDIBPal* pPalette = GetGraphicPalette(FACE_SLOT_FIRST);
    std::vector<BYTE> small(SMALL_FACE_SIZE), large(LARGE_FACE_SIZE);
    if (!crop || !TakeFaceRows(crop->CutSmallFace(pPalette), small) ||
        !TakeFaceRows(crop->CutLargeFace(pPalette), large))
        return FALSE;
    crop->ApplyDecoration(large.data());
    // Written beside the old face file and renamed over it only when complete.
    const CString strFolder = GetFaceFileFolder();
    const CString strPath = strFolder + target.strName;
    const CString strPartial = strFolder + kPartialPrefix + target.strName + kPartialSuffix;
    if (!WriteFaceFileBits(strPartial, small.data(), large.data(), target.dwNumber))
        return FALSE;
    if (std::rename(strPartial.GetString(), strPath.GetString()) != 0) {
        CFile::Remove(strPartial);
        return FALSE;
    }
    // The old file had the name in other letter case; a folder that ignores case has replaced it.
    std::error_code error;
    const CString strExisting = strFolder + target.strExisting;
    if (!target.strExisting.IsEmpty() && !std::filesystem::equivalent(strExisting.GetString(), strPath.GetString(), error))
        CFile::Remove(strExisting);
    return TRUE;
}
