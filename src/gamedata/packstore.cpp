/*
 * Owns the buffer and the selective reading common to both stores, and defines the two global
 * stores. ReadEntries checks the pack's header, then walks its entries and the sorted requests
 * together, packing the wanted entries without gaps.
 */
#include "gamedata/packstore.h"

#include <cstdlib>
#include <cstring>

#include "gamedata/packfile.h"
#include "gamedata/packformat.h"
#include "platform/core/largememory.h"

CPackStore::~CPackStore() { FreeBuffer(); }

// The graphics store's megabytes cost nothing where no entry is read (largememory.h).
BOOL CPackStore::AllocateBuffer(long size)
{
    FreeBuffer();
    if (size <= 0) return FALSE;
    m_pBuffer = static_cast<BYTE*>(AllocZeroedBytes(static_cast<size_t>(size)));
    return m_pBuffer != nullptr;
}

void CPackStore::FreeBuffer()
{
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

// With five offsets in the pack and requests for entries 1, 1 and 3 of 10 and 20 bytes, pOffsets
// becomes 0, 0, 10, 10, 30. The duplicate is read once.
BOOL CPackStore::ReadEntries(int pack, const WORD* ids, int count, const EntryTarget& target)
{
    CFile file;
    if (!OpenPackFile(file, GetFileName(pack)) || !EnsureBuffer()) return FALSE;
    BYTE* dest = target.pDest ? target.pDest : m_pBuffer;
    PackIndex index;
    if (!ReadPackHeader(file, target.pHeader) ||
        !LocateEntries(target.pHeader, PACK_HEADER_READ_SIZE, file.GetLength(), &index))
        return FALSE;
    const int n = index.nCount;
    if (n > target.nCapacity) return FALSE;
    *target.pCount = n;
    std::memset(target.pOffsets, 0, sizeof(DWORD) * static_cast<size_t>(n));

    // Requests below entry 0 are skipped, as j would never reach them and the later ones would go
    // unread.
    int k = 0;
    while (k < count && ids[k] + target.nBias < 0) ++k;
    long total = 0;
    int j = 0;
    for (; j < n && k < count; ++j) {
        target.pOffsets[j] = static_cast<DWORD>(total);
        if (ids[k] + target.nBias != j) continue;
        while (k < count && ids[k] + target.nBias <= j) ++k;
        if (j + 1 == n) break;  // the end value, not an entry
        const long size = static_cast<long>(OffsetAt(index.pTable, j + 1) - OffsetAt(index.pTable, j));
        // Checked before reading, so nothing is written at or past the limit.
        if (total + size >= target.nLimit) return FALSE;
        if (!ReadAt(file, index.nDataPos + OffsetAt(index.pTable, j), dest + total, size)) return FALSE;
        total += size;
    }
    // Entries after the last request get the end value and so are empty.
    for (; j < n; ++j) target.pOffsets[j] = static_cast<DWORD>(total);
    return TRUE;
}

namespace {

CGraphicsPackStore g_graphicsPackStore;
// Defined after the graphics store because it takes that store's address and borrows its header
// scratch.
CPalettePackStore g_palettePackStore(&g_graphicsPackStore);

}  // namespace

CPackStore* const g_apPackStores[2] = {&g_graphicsPackStore, &g_palettePackStore};

CGraphicsPackStore& GetGraphicsPackStore() { return g_graphicsPackStore; }

CPalettePackStore& GetPalettePackStore() { return g_palettePackStore; }

BYTE* LoadGraphicBits(int id) { return g_graphicsPackStore.GetImageBits(id); }
