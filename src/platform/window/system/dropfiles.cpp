/*
 * Carries dropped file names to a window in a heap object whose address travels as the wParam of a
 * posted message. PostDroppedFiles builds and posts it, and the receiver reads it through
 * DragQueryFile. After a successful post the receiver owns the object and must end it with one
 * DragFinish.
 */
#include "platform/window/system/dropfiles.h"

#include <algorithm>
#include <cstring>

#include "platform/core/fileuri.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowtree.h"

struct HDROP__ {
    std::vector<std::string> paths;
};

void DragAcceptFiles(HWND hWnd, BOOL bAccept)
{
    const LONG dwExStyle = GetWindowLong(hWnd, GWL_EXSTYLE);
    SetWindowLong(hWnd, GWL_EXSTYLE, bAccept ? dwExStyle | WS_EX_ACCEPTFILES : dwExStyle & ~WS_EX_ACCEPTFILES);
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch)
{
    if (!hDrop) return 0;
    if (iFile == 0xFFFFFFFF) return static_cast<UINT>(hDrop->paths.size());
    if (iFile >= hDrop->paths.size()) return 0;
    const std::string& strPath = hDrop->paths[iFile];
    if (!lpszFile) return static_cast<UINT>(strPath.size());
    // Keeps cch - 1 below from wrapping around to a huge count.
    if (cch == 0) return 0;
    // One byte is kept for the terminator: a 10-byte path with cch 5 copies 4 bytes and returns 4,
    // not the full length.
    const size_t nCopied = std::min<size_t>(strPath.size(), cch - 1);
    std::memcpy(lpszFile, strPath.data(), nCopied);
    lpszFile[nCopied] = '\0';
    return static_cast<UINT>(nCopied);
}

void DragFinish(HDROP hDrop) { delete hDrop; }

BOOL PostDroppedFiles(HWND hTop, const std::vector<std::string>& names)
{
    if (!IsWindowEnabled(hTop) || !(GetWindowLong(hTop, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) return FALSE;
    auto* pDrop = new HDROP__;
    // A name that is no local path is passed on as it is, for the window to refuse by name.
    for (const std::string& strName : names)
        if (!strName.empty()) {
            const std::string strPath = PathFromDroppedName(strName);
            pDrop->paths.push_back(strPath.empty() ? strName : strPath);
        }
    // With no names or a failed post nobody else owns the object, so it is deleted here.
    if (pDrop->paths.empty() || !PostMessage(hTop, WM_DROPFILES, reinterpret_cast<WPARAM>(pDrop), 0)) {
        delete pDrop;
        return FALSE;
    }
    return TRUE;
}
