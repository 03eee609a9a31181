/*
 * Turns the face files of a folder into list records and supplies their column values and texts.
 * The scan allocates one entry per accepted file, and the list owns it until DeleteFaceFileEntries
 * frees it; a scan starts with that call, so the same list can be filled again.
 */
#include "facedata/facefileentry.h"

#include "platform/core/datapath.h"
#include "platform/core/filefind.h"
#include "gamedata/packformat.h"

CFaceFileEntry::CFaceFileEntry(const CString& strName, const FaceFileHeader& header)
    : m_strName(strName), m_dwMagic(header.dwMagic), m_dwNumber(header.dwNumber)
{
}

int CFaceFileEntry::GetValue(int nColumn) const
{
    return nColumn == 1 ? static_cast<int>(m_dwNumber) : RECORD_NO_VALUE;
}

int CFaceFileEntry::GetText(int nColumn, CString& out) const
{
    // Number 3 shows as "配信3" and number 0 as "作成".
    if (nColumn == 0)
        out = m_strName;
    else if (nColumn == 1)
        out = m_dwNumber ? FormatString("配信%d", static_cast<int>(m_dwNumber)) : CString("作成");
    else
        out.Empty();
    return out.GetLength();
}

void DeleteFaceFileEntries(CPtrList& entries)
{
    // The list holds untyped pointers, so the cast is needed for the right destructor to run.
    while (!entries.IsEmpty())
        delete static_cast<CFaceFileEntry*>(entries.RemoveHead());
}

namespace {

// The header of a listed file when it is a face file; the length is the listing's.
BOOL ReadListedHeader(const CFileFind& find, FaceFileHeader& header)
{
    CFile file;
    if (!file.Open(find.GetFilePath(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    BYTE bytes[FACE_FILE_HEADER_SIZE] = {};
    const UINT nRead = file.Read(bytes, FACE_FILE_HEADER_SIZE);
    // A short read leaves nRead below 8 and fails here, before the header is filled.
    if (!IsFaceFileHeader(bytes, nRead, find.GetLength()))
        return FALSE;
    header = {ReadLE32(bytes), ReadLE32(bytes + 4)};
    return TRUE;
}

} // namespace

void ScanFaceFileFolder(CPtrList& entries)
{
    DeleteFaceFileEntries(entries);
    CFileFind find;
    BOOL more = find.FindFile(GetFaceFileFolder() + "*.*");
    while (more) {
        // FindNextFile makes the next file current and answers whether another follows, so the
        // last file is still handled after it returns FALSE.
        more = find.FindNextFile();
        FaceFileHeader header;
        if (!find.IsDirectory() && ReadListedHeader(find, header))
            entries.AddTail(new CFaceFileEntry(find.GetFileName(), header));
    }
}
