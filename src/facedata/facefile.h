// Face files: a small and a large face in face-palette indices, ready to be pasted onto a slot.
// Layout (little-endian, 33,928 bytes): magic, distribution number, the small face (80 rows of 64
// bytes) and the large face (180 rows of 160 bytes), both bottom row first.
#pragma once

#include "facedata/facelayout.h"
#include "platform/core/file.h"

class CDIB;

constexpr DWORD FACE_FILE_MAGIC = 0x11135948;
constexpr UINT FACE_FILE_HEADER_SIZE = 8;
constexpr unsigned long long FACE_FILE_SIZE = FACE_FILE_HEADER_SIZE + SMALL_FACE_SIZE + LARGE_FACE_SIZE;

struct FaceFileHeader {
    DWORD dwMagic = FACE_FILE_MAGIC;
    // 0 for a face file made by this program, n for the ready-made face file number n.
    DWORD dwNumber = 0;
};

// The validity test: 8 header bytes were read, they start with the magic and the file is exactly
// 33,928 bytes long. The distribution number is not tested.
BOOL IsFaceFileHeader(const BYTE* pHeader, UINT nRead, unsigned long long nLength);
// Reads the 8 header bytes from the start of an open file and applies the validity test with the
// file's length; the header is filled when they could be read.
BOOL ReadFaceFileHeader(CFile& file, FaceFileHeader& header);
BOOL IsFaceFile(CFile& file);

class CDIBPal;

// Reads a face file into new 64 × 80 and 160 × 180 bottom-up images in the face palette, each with
// one reference for the caller. 0 (and no images) when the file cannot be opened or read or is not
// a face file.
BOOL ReadFaceFile(LPCTSTR pszPath, CDIBPal* pPalette, CDIB*& pSmall, CDIB*& pLarge);
// Creates or replaces path with the faces of two 8-bit images of exactly the face sizes (stored
// bottom row first). 0 when the images do not fit or the file cannot be written completely
// (nothing is left behind then).
BOOL WriteFaceFile(LPCTSTR pszPath, CDIB* pSmall, CDIB* pLarge, DWORD dwNumber);
// The same from pixel rows (bottom row first, 5,120 and 28,800 bytes).
BOOL WriteFaceFileBits(LPCTSTR pszPath, const BYTE* pSmall, const BYTE* pLarge, DWORD dwNumber);
