/*
 * Puts a modal file dialog and an error box in front of the user for the code that loads and saves
 * images.
 */
#include "graphics/dibprompt.h"

#include "platform/window/dialogs/filedialog.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/framework/winapp.h"

CString PromptForImagePath(BOOL bSave)
{
    const DWORD dwFlags = bSave ? OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY : OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // The first argument is TRUE for an open dialog.
    CFileDialog dlg(!bSave, nullptr, nullptr, dwFlags, kImageFileFilter);
    return dlg.DoModal() == IDOK ? dlg.GetPathName() : CString();
}

void ReportImageFileError(LPCTSTR pszText) { AfxMessageBox(pszText, MB_OK | MB_ICONERROR); }
