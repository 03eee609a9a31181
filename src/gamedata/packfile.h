// File access shared by the pack stores.
#pragma once

#include "platform/core/file.h"
#include "platform/core/types.h"

// Opens the game folder's file name for reading, sharing it with every other reader and writer.
BOOL OpenPackFile(CFile& file, LPCTSTR name);
// Reads the first PACK_HEADER_READ_SIZE bytes of the file into header (zeros where the file is
// shorter) and answers whether they start with the pack magic.
BOOL ReadPackHeader(CFile& file, BYTE* header);
// Reads exactly size bytes at position pos.
BOOL ReadAt(CFile& file, long long pos, BYTE* dest, long size);
