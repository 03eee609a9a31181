// The one way a user's picture is read: the format is told by the file's first bytes (BMP, PNG or
// JPEG), never by its name.
#pragma once

#include "facedata/decodedpicture.h"
#include "platform/core/types.h"

// A decoder of a whole file held in memory.
using PictureDecoder = PictureError (*)(const BYTE* pData, size_t nSize, DecodedPicture& picture);

// Decodes a BMP, PNG or JPEG file held in memory by its signature.
PictureError DecodePicture(const BYTE* pData, size_t nSize, DecodedPicture& picture);

// Reads the whole file and hands it to the decoder; Unreadable when the file cannot be opened or
// read, TooLarge when it is larger than any accepted picture's file could be.
PictureError DecodePictureFile(LPCTSTR pszPath, PictureDecoder decoder, DecodedPicture& picture);

// DecodePictureFile with DecodePicture: the entry point of the dialog, the command line and tests.
PictureError ReadPictureFile(LPCTSTR pszPath, DecodedPicture& picture);
