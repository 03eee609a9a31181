// The one way a user's picture is read: the format is told by the file's first bytes (BMP, PNG or
// JPEG), never by its name.
#pragma once

#include <memory>

#include "facedata/decodedpicture.h"
#include "platform/core/types.h"

// Decodes a BMP, PNG or JPEG file held in memory by its signature. When pFile holds the bytes, the
// picture's rows may be a part of them instead of a copy.
PictureError DecodePicture(const BYTE* pData, size_t nSize, DecodedPicture& picture,
                           const std::shared_ptr<BYTE>& pFile = {});

// Reads the whole file once and decodes it: the entry point of the dialog, the command line and tests.
// Unreadable when the file cannot be opened or read, TooLarge when it is larger than any accepted
// picture's file could be.
PictureError ReadPictureFile(LPCTSTR pszPath, DecodedPicture& picture);
