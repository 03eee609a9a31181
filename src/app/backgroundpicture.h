// The 16-bit background picture of face-editing mode, made from an 8-bit bitmap file.
#pragma once

#include "platform/core/types.h"

class CDIB;

// A bottom-up 5-5-5 image of nWidth × nHeight (the file's size for a value below 1) showing the
// file's picture centred: a larger picture is cropped evenly, around a smaller one the margins
// repeat its first column (left and right) and its bottom row (top and bottom). Colours are
// darkened to nBrightness percent in a table of its own, so nothing shared changes. Holds one
// reference for the caller; null when the file is no 8-bit bitmap or the image cannot be made.
CDIB* MakeBackgroundPicture(LPCTSTR lpszPath, int nWidth, int nHeight, int nBrightness);
