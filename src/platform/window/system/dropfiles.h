// Files dropped on a window from the desktop. A window that accepts them (WS_EX_ACCEPTFILES, set by
// DragAcceptFiles) is posted WM_DROPFILES with a drop handle; its handler reads the names and gives
// the handle back with DragFinish (default processing does that for a window that ignores it).
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/window/system/handle.h"

struct HDROP__;
using HDROP = HDROP__*;

void DragAcceptFiles(HWND hWnd, BOOL bAccept);
// iFile 0xFFFFFFFF: the number of files. Otherwise the length of file iFile's path without its
// terminator, and the path copied into lpszFile (at most cch bytes with the terminator) when given.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
void DragFinish(HDROP hDrop);

// The window system's side: the names (paths or file URIs) dropped on a top-level window are posted
// to it, decoded to local paths, when it accepts files and is enabled; a name that is no local path
// (a URI of another host) is passed on as it is. FALSE when nothing was posted.
BOOL PostDroppedFiles(HWND hTop, const std::vector<std::string>& names);
