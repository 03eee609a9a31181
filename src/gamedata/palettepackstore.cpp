/*
 * Loads all palettes in one read, with header memory lent by another pack store, and hands them
 * out as pointers into its own buffer.
 */
#include "gamedata/packstore.h"

CPalettePackStore::CPalettePackStore(const CGraphicsPackStore* headerSource) : m_pHeaderSource(headerSource) {}

LPCTSTR CPalettePackStore::GetFileName(int) const { return PALETTE_PACK_NAME; }

BOOL CPalettePackStore::LoadPalettes()
{
    if (HasBuffer()) return FALSE;
    BYTE* header = m_pHeaderSource ? m_pHeaderSource->GetHeaderScratch() : nullptr;
    if (!header) return FALSE;
    WORD ids[PALETTE_COUNT];
    for (int i = 0; i < PALETTE_COUNT; ++i) ids[i] = static_cast<WORD>(i);
    const EntryTarget target{nullptr, BUFFER_SIZE, header, m_aOffsets, PALETTE_COUNT + 2, &m_nCount, 0};
    BOOL ok = ReadEntries(0, ids, PALETTE_COUNT, target);
    // The count is tested first, so the subtraction never uses an offset beyond it.
    for (int i = 0; ok && i < PALETTE_COUNT; ++i)
        ok = i + 1 < m_nCount && m_aOffsets[i + 1] - m_aOffsets[i] == PALETTE_SIZE;
    // A pack read in part gives no entries: its offsets may point where no whole palette fits.
    if (!ok) m_nCount = 0;
    return ok;
}

const BYTE* CPalettePackStore::GetEntry(int i) const
{
    // An index outside the count yields m_pBuffer itself; after a failed read that is every index.
    return i >= 0 && i < m_nCount ? m_pBuffer + m_aOffsets[i] : m_pBuffer;
}
