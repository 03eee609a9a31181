// The user-facing side of image files: the open/save dialog and the error messages of saving.
#pragma once

#include "platform/core/cstring.h"

// Filter of the image file dialogs.
constexpr LPCTSTR kImageFileFilter = "Image files (*.DIB, *.BMP)|*.DIB;*.BMP|All files (*.*)|*.*||";

// The path the user chose in the open or save dialog; empty when cancelled.
CString PromptForImagePath(BOOL bSave);
// Shows a failure of saving an image in an error box with an OK button.
void ReportImageFileError(LPCTSTR pszText);
