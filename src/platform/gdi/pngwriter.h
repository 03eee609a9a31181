// PNG files of DIBs, for tests, screenshots and tools.
#pragma once

#include "platform/gdi/gditypes.h"

// Writes DIB rows (any supported depth, either row order) as an 8-bit RGB PNG. FALSE when the header
// is unsupported or the file cannot be written; a partly written file is removed.
BOOL WriteDibToPng(const char* pszPath, const BITMAPINFO* pbmi, const void* pBits);
BOOL WriteDibToPng(const char* pszPath, HBITMAP hSection);
