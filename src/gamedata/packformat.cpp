/*
 * Parses a pack header held in memory. LocateEntries has FindOffsetTable walk the chunks to the
 * data area, then CheckOffsets verify the table, so that callers can subtract neighbouring offsets
 * without getting negative sizes.
 */
#include "gamedata/packformat.h"

DWORD ReadLE32(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
}

void WriteLE32(BYTE* p, DWORD value)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(value >> (8 * i));
}

BOOL HasPackMagic(const BYTE* header) { return ReadLE32(header) == PACK_MAGIC; }

// With one table of three values, the first chunk is at 12, its payload at 24, the end chunk at 24
// + 12 = 36 and the data at 48.
BYTE* FindOffsetTable(BYTE* header, long long length, const DWORD** table, int* count)
{
    long long pos = PACK_FILE_HEADER_SIZE;
    while (pos + PACK_CHUNK_HEADER_SIZE <= length) {
        const DWORD kind = ReadLE32(header + pos);
        const long long payload = pos + PACK_CHUNK_HEADER_SIZE;
        if (kind == PACK_CHUNK_END) return header + payload;
        if (kind != PACK_CHUNK_OFFSETS) return nullptr;
        // Rounded down to whole values: 14 bytes count as 12, and the next chunk is expected right
        // after those.
        const long long size = ReadLE32(header + pos + 4) & ~3u;
        if (payload + size > length) return nullptr;
        *table = reinterpret_cast<const DWORD*>(header + payload);
        *count = static_cast<int>(size / 4);
        pos = payload + size;
    }
    return nullptr;
}

BOOL CheckOffsets(const DWORD* table, int count, long long dataSize)
{
    DWORD previous = 0;
    for (int i = 0; i < count; ++i) {
        const DWORD value = OffsetAt(table, i);
        if (value < previous) return FALSE;
        previous = value;
    }
    return previous <= dataSize;
}

BOOL LocateEntries(BYTE* header, long long headerLength, long long fileLength, PackIndex* index)
{
    // Filled locally so that a failure leaves the caller's index unchanged.
    PackIndex found;
    const BYTE* data = FindOffsetTable(header, headerLength, &found.pTable, &found.nCount);
    if (!data) return FALSE;
    found.nDataPos = data - header;
    if (!CheckOffsets(found.pTable, found.nCount, fileLength - found.nDataPos)) return FALSE;
    *index = found;
    return TRUE;
}
