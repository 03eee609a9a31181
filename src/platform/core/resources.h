// Bitmap resources built into the program: each ID names a packed bitmap (info header, colour
// table, pixel rows) kept at one writable address for the whole run, so images can use it in place.
#pragma once

#include <cstddef>

#include "platform/core/types.h"

// Copies the bytes into the table. FALSE when the ID is taken (images may already use its bytes)
// or the data is empty.
BOOL RegisterBitmapResource(UINT nID, const BYTE* pData, size_t nSize);

// The resource's bytes and their count, or null when there is no such resource.
BYTE* FindBitmapResource(UINT nID, size_t* pnSize);
