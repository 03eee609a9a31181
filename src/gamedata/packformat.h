// The pack file container: the "AMBR" magic, a chunk list with the offset table, then the data.
#pragma once

#include "platform/core/types.h"

constexpr DWORD PACK_MAGIC = 0x52424D41;  // the bytes "AMBR"
constexpr DWORD PACK_CHUNK_OFFSETS = 0;
constexpr DWORD PACK_CHUNK_END = 0xFFFFFFFF;
constexpr int PACK_FILE_HEADER_SIZE = 12;
constexpr int PACK_CHUNK_HEADER_SIZE = 12;
// Every header read other than a whole-file load reads exactly this many bytes.
constexpr int PACK_HEADER_READ_SIZE = 13040;

DWORD ReadLE32(const BYTE* p);
void WriteLE32(BYTE* p, DWORD value);

// Value i of an offset table (tables lie in byte buffers, little-endian).
inline DWORD OffsetAt(const DWORD* table, int i)
{
    return ReadLE32(reinterpret_cast<const BYTE*>(table) + 4 * static_cast<long long>(i));
}

// Whether the first four bytes are the pack magic.
BOOL HasPackMagic(const BYTE* header);

// Walks the chunk list of the first length bytes of a pack and returns the start of its data area
// (just past the end chunk), or null when a chunk of another kind comes first or the list runs
// past length. The last offset table before the end sets table and count (the number of u32
// values); they keep their values when there is none. Every chunk read lies within length.
BYTE* FindOffsetTable(BYTE* header, long long length, const DWORD** table, int* count);

// A pack's entries as its header describes them.
struct PackIndex {
    const DWORD* pTable = nullptr;  // count offsets, relative to the data area
    int nCount = 0;
    long long nDataPos = 0;  // file position of the data area
};

// FindOffsetTable over a header of headerLength bytes, then CheckOffsets against a file of
// fileLength bytes. False when the pack is unusable.
BOOL LocateEntries(BYTE* header, long long headerLength, long long fileLength, PackIndex* index);

// Whether count offsets describe entries that lie inside a data area of dataSize bytes: they never
// decrease and the last one does not pass the end.
BOOL CheckOffsets(const DWORD* table, int count, long long dataSize);
