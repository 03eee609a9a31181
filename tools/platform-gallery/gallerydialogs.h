// The gallery's common dialogs and single-instance behaviour.
#pragma once

#include "platform/core/types.h"

class CHeadlessBackend;
class CWnd;

// Opens the file dialog over pOwner, answers it with a missing file so that a message box comes up
// over it, writes the screenshot while both are shown, then closes them. FALSE when it was not written.
BOOL WriteScreenshotWithDialogs(CHeadlessBackend& backend, CWnd* pOwner, const char* pszPath);

// TRUE when another gallery runs; it was asked to restore and raise its window.
BOOL RaiseRunningGallery();
// The running gallery takes the single-instance lock and raises pMain when a later start asks.
BOOL ListenForLaterGalleries(CWnd* pMain);
