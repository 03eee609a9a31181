#include "facedata/facefile.h"

#include "gamedata/packformat.h"

BOOL IsFaceFileHeader(const BYTE* pHeader, UINT nRead, unsigned long long nLength)
{
    return pHeader && nRead == FACE_FILE_HEADER_SIZE && ReadLE32(pHeader) == FACE_FILE_MAGIC &&
           nLength == FACE_FILE_SIZE;
}

BOOL ReadFaceFileHeader(CFile& file, FaceFileHeader& header)
{
    BYTE bytes[FACE_FILE_HEADER_SIZE] = {};
    const UINT nRead = file.Seek(0, CFile::begin) == 0 ? file.Read(bytes, FACE_FILE_HEADER_SIZE) : 0;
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
    file.Close();
    CFile::Remove(pszPath);
    return FALSE;
}
