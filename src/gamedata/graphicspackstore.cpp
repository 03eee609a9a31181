/*
 * Serves image pointers from one buffer. IDs below FIRST_LARGE_FACE_ID come from the pack loaded
 * whole by LoadResidentPack; others come from the entries chosen with LoadEntries or, failing
 * that, are read one at a time into a cache that fills the rest of the switchable region. The
 * header scratch behind the cache keeps the last pack header used, marked with a tag so that
 * further images of that pack need no new header read. A cached image may be overwritten once the
 * cache has been emptied, so a returned pointer is not lasting.
 */
#include <algorithm>

#include "gamedata/packfile.h"
#include "gamedata/packformat.h"
#include "gamedata/packstore.h"

namespace {

// Written over the header scratch's magic once a pack's header is there.
DWORD HeaderTag(int pack) { return (static_cast<DWORD>(pack) << 24) + 0x483253; }

}  // namespace

CGraphicsPackStore::CGraphicsPackStore() { std::fill(std::begin(m_aCacheOffset), std::end(m_aCacheOffset), NOT_CACHED); }

LPCTSTR CGraphicsPackStore::GetFileName(int pack) const { return GetPackFileName(pack); }

BOOL CGraphicsPackStore::LoadResidentPack(int pack)
{
    if (pack != PACK_MAIN_RESIDENT && pack != PACK_MAIN) return FALSE;
    if (!EnsureBuffer()) return FALSE;
    // The mark holds one bit for the pack number loaded, so asking for the other number reads the
    // file again even though both share a file name.
    if (m_nResidentMark & (1 << pack)) return TRUE;

    CFile file;
    if (!OpenPackFile(file, GetFileName(pack))) return FALSE;
    const unsigned long long length = file.GetLength();
    if (length > static_cast<unsigned long long>(RESIDENT_SIZE)) return FALSE;
    // The read overwrites the bytes the old table and data pointers refer to, so they are dropped
    // first; a failure from here on leaves no resident pack.
    ForgetResidentPack();
    const UINT read = file.Read(m_pBuffer, static_cast<UINT>(length));
    PackIndex index;
    if (read < 4 || !HasPackMagic(m_pBuffer) || !LocateEntries(m_pBuffer, read, read, &index)) return FALSE;
    m_nResidentMark = 1 << pack;
    m_pResidentData = m_pBuffer + index.nDataPos;
    m_pResidentOffsets = index.pTable;
    m_nResidentCount = index.nCount;
    return TRUE;
}

void CGraphicsPackStore::ForgetResidentPack()
{
    m_nResidentMark = 0;
    m_pResidentData = nullptr;
    m_pResidentOffsets = nullptr;
    m_nResidentCount = 0;
}

BOOL CGraphicsPackStore::LoadEntries(int pack, WORD* ids, int count)
{
    // The target below takes pointers into the buffer, which are null until it exists.
    if (!EnsureBuffer()) return FALSE;
    count = std::max(count, 0);
    std::sort(ids, ids + count);
    // The negative bias turns graphic IDs into entry numbers: with a first ID of 372, ID 400 means
    // entry 28.
    const EntryTarget target{GetSwitchableRegion(), SWITCHABLE_ENTRIES_SIZE, GetHeaderScratch(), m_aCurrentOffsets,
                             MAX_CURRENT_OFFSETS,   &m_nCurrentCount,        -GetPackFirstId(pack)};
    const BOOL ok = ReadEntries(pack, ids, count, target);
    m_pCurrentData = GetSwitchableRegion();
    // Done after a failure too, since the read may already have overwritten cached images and the
    // header scratch.
    ResetCache(GetSwitchableRegion() + SWITCHABLE_ENTRIES_SIZE);
    // FAILED_PACK equals no pack index, so GetImageBits will not use half-loaded entries.
    m_nCurrentPack = ok ? pack : FAILED_PACK;
    return ok;
}

BYTE* CGraphicsPackStore::GetImageBits(int id)
{
    if (!m_pBuffer) return nullptr;
    if (id < FIRST_LARGE_FACE_ID) {
        if (id >= 0 && id < m_nResidentCount) return m_pResidentData + OffsetAt(m_pResidentOffsets, id);
        return m_pResidentData;
    }
    if (id >= GRAPHIC_ID_COUNT) return nullptr;
    const int local = GetLocalIndex(id);
    // An entry of zero length was not requested in LoadEntries, so it goes on to the cache.
    if (GetPackIndex(id) == m_nCurrentPack && local + 1 < m_nCurrentCount &&
        m_aCurrentOffsets[local + 1] > m_aCurrentOffsets[local])
        return m_pCurrentData + m_aCurrentOffsets[local];
    // Without a prior LoadEntries the cache takes the whole switchable region.
    if (!m_pCacheStart) ResetCache(GetSwitchableRegion());
    BYTE* bits = ReadImage(id, local);
    return bits ? bits : GetSwitchableRegion();
}

// Reads one image into the cache. The stored size decides where the image fits; an image too
// large for the whole cache, or one the file cannot deliver in full, is refused.
BYTE* CGraphicsPackStore::ReadImage(int id, int local)
{
    if (m_aCacheOffset[id] != NOT_CACHED) return m_pCacheStart + m_aCacheOffset[id];
    const int pack = GetPackIndex(id);
    CFile file;
    if (!OpenPackFile(file, GetFileName(pack))) return nullptr;
    BYTE* header = GetHeaderScratch();
    // The tag has replaced the magic, which is harmless because LocateEntries starts behind the
    // file header.
    if (ReadLE32(header) != HeaderTag(pack) && !ReadPackHeader(file, header)) return nullptr;
    PackIndex index;
    if (!LocateEntries(header, PACK_HEADER_READ_SIZE, file.GetLength(), &index)) return nullptr;
    if (local >= MAX_CURRENT_OFFSETS || local + 1 >= index.nCount) return nullptr;
    const long size = static_cast<long>(OffsetAt(index.pTable, local + 1) - OffsetAt(index.pTable, local));
    BYTE* place = PlaceInCache(size);
    if (!place || !ReadAt(file, index.nDataPos + OffsetAt(index.pTable, local), place, size)) return nullptr;
    // Recorded after a complete read, so a failed one leaves the slot free for the next image.
    m_aCacheOffset[id] = static_cast<int>(place - m_pCacheStart);
    m_pCacheCursor = place + size;
    WriteLE32(header, HeaderTag(pack));
    return place;
}

// Where an image of size bytes goes: at the cursor, or at the cache start after emptying the cache
// when it does not fit before the header scratch; null when it cannot fit at all.
BYTE* CGraphicsPackStore::PlaceInCache(long size)
{
    BYTE* limit = GetHeaderScratch();
    if (size > limit - m_pCacheStart) return nullptr;
    // With 0x100000 bytes of cache and 900,000 used, a 200,000-byte image does not fit in the
    // remaining 148,576 and starts over.
    if (size > limit - m_pCacheCursor) ResetCache(m_pCacheStart);
    return m_pCacheCursor;
}

void CGraphicsPackStore::ResetCache(BYTE* start)
{
    m_pCacheStart = m_pCacheCursor = start;
    std::fill(std::begin(m_aCacheOffset), std::end(m_aCacheOffset), NOT_CACHED);
    // The tag of PACK_COUNT matches no pack, which forces the next ReadImage to read a header.
    if (m_pBuffer) WriteLE32(GetHeaderScratch(), HeaderTag(PACK_COUNT));
}
