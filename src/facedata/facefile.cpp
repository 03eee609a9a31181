/*
 * Validates, loads and saves face files. Loading checks the header and length, then reads both
 * pictures in sequence from where the header check stopped. Saving turns both images into rows
 * before the file is created, so an unsuitable image leaves an existing file untouched.
 */
#include "facedata/facefile.h"

#include <vector>

#include "facedata/faceimage.h"
#include "gamedata/packformat.h"
#include "graphics/dib.h"

BOOL IsFaceFileHeader(const BYTE* pHeader, UINT nRead, unsigned long long nLength)
{
    return pHeader && nRead == FACE_FILE_HEADER_SIZE && ReadLE32(pHeader) == FACE_FILE_MAGIC &&
           nLength == FACE_FILE_SIZE;
}

BOOL ReadFaceFileHeader(CFile& file, FaceFileHeader& header)
{
    BYTE bytes[FACE_FILE_HEADER_SIZE] = {};
    // A failed seek counts as zero bytes read, which the validity test then rejects.
    const UINT nRead = file.Seek(0, CFile::begin) == 0 ? file.Read(bytes, FACE_FILE_HEADER_SIZE) : 0;
    // The header is filled even when the magic or the length is wrong; after a short read it keeps
    // its previous values.
    if (nRead == FACE_FILE_HEADER_SIZE)
        header = {ReadLE32(bytes), ReadLE32(bytes + 4)};
    return IsFaceFileHeader(bytes, nRead, file.GetLength());
}

BOOL IsFaceFile(CFile& file)
{
    FaceFileHeader header;
    return ReadFaceFileHeader(file, header);
}

BOOL WriteFaceFileBits(LPCTSTR pszPath, const BYTE* pSmall, const BYTE* pLarge, DWORD dwNumber)
{
    if (!pSmall || !pLarge)
        return FALSE;
    CFile file;
    if (!file.Open(pszPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return FALSE;
    BYTE header[FACE_FILE_HEADER_SIZE];
    WriteLE32(header, FACE_FILE_MAGIC);
    WriteLE32(header + 4, dwNumber);
    if (file.Write(header, FACE_FILE_HEADER_SIZE) && file.Write(pSmall, SMALL_FACE_SIZE) &&
        file.Write(pLarge, LARGE_FACE_SIZE))
        return TRUE;
    // The file is closed first because it is open exclusively. An incomplete file would fail the
    // length test anyway, so it is removed.
    file.Close();
    CFile::Remove(pszPath);
    return FALSE;
}

namespace {

// A new face image filled with the next size bytes of the file, or null.
CDIB* ReadFaceImage(CFile& file, CDIBPal* pPalette, int nWidth, int nHeight)
{
    std::vector<BYTE> rows(static_cast<size_t>(nWidth) * nHeight);
    if (file.Read(rows.data(), static_cast<UINT>(rows.size())) != rows.size())
        return nullptr;
    return NewFaceImageFromRows(pPalette, nWidth, nHeight, rows.data(), false);
}

} // namespace

BOOL ReadFaceFile(LPCTSTR pszPath, CDIBPal* pPalette, CDIB*& pSmall, CDIB*& pLarge)
{
    pSmall = pLarge = nullptr;
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary) || !IsFaceFile(file))
        return FALSE;
    // The header check has consumed 8 bytes, so the small face comes next and the large face must
    // follow it.
    pSmall = ReadFaceImage(file, pPalette, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT);
    pLarge = pSmall ? ReadFaceImage(file, pPalette, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT) : nullptr;
    if (pLarge)
        return TRUE;
    // The caller gets both images or neither, so a small face without its large one is released
    // here.
    if (pSmall)
        pSmall->Release();
    pSmall = nullptr;
    return FALSE;
}

BOOL WriteFaceFile(LPCTSTR pszPath, CDIB* pSmall, CDIB* pLarge, DWORD dwNumber)
{
    // These tests also guarantee that the rows fit the two fixed-size buffers below.
    if (!IsFaceImage(pSmall, SMALL_FACE_WIDTH, SMALL_FACE_HEIGHT) || !IsFaceImage(pLarge, LARGE_FACE_WIDTH, LARGE_FACE_HEIGHT))
        return FALSE;
    std::vector<BYTE> small(SMALL_FACE_SIZE), large(LARGE_FACE_SIZE);
    return CopyFaceRows(*pSmall, small.data(), false) && CopyFaceRows(*pLarge, large.data(), false) &&
           WriteFaceFileBits(pszPath, small.data(), large.data(), dwNumber);
}
