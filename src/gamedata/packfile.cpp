/*
 * Opens pack files and reads them at absolute positions, reporting a failed seek or short read as
 * FALSE.
 */
#include "gamedata/packfile.h"

#include <cstring>

#include "gamedata/packformat.h"
#include "platform/core/datapath.h"

BOOL OpenPackFile(CFile& file, LPCTSTR name)
{
    if (!name) return FALSE;
    const CString path = GetGameFilePath(name);
    if (path.IsEmpty()) return FALSE;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
}

BOOL ReadPackHeader(CFile& file, BYTE* header)
{
    if (file.Seek(0, CFile::begin) != 0) return FALSE;
    const UINT read = file.Read(header, PACK_HEADER_READ_SIZE);
    // Without the zeros, bytes left from a previously read header would be parsed as chunks of
    // this file.
    std::memset(header + read, 0, PACK_HEADER_READ_SIZE - read);
    return read >= 4 && HasPackMagic(header);
}

BOOL ReadAt(CFile& file, long long pos, BYTE* dest, long size)
{
    if (file.Seek(pos, CFile::begin) != pos) return FALSE;
    return file.Read(dest, static_cast<UINT>(size)) == static_cast<UINT>(size);
}
