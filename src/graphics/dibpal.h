// CDIBPal: a platform palette with a stored copy of up to 256 entries that stays usable after the
// platform palette is dropped; its small file format; and the nearest-colour search.
#pragma once

#include <vector>

#include "platform/gdi/palette.h"

class CFile;
class CDIB;

class CDIBPal : public CPalette {
    DECLARE_DYNCREATE(CDIBPal)

public:
    static constexpr int kMaxStored = 256;

    virtual BOOL Read(CFile& file, BOOL bDropHandle);
    virtual BOOL Write(CFile& file);

    // Entries from the platform palette, or from the stored copy without one; answers how many.
    UINT GetEntries(UINT nStart, UINT nCount, PALETTEENTRY* pOut) const;
    int GetHandleEntryCount() const;
    int GetEntryCount() const;
    int GetStoredCount() const { return m_nEntries; }

    // Each makes the platform palette and refreshes the stored copy; with bDropHandle only the
    // stored copy remains afterwards. Nonzero when the platform palette was made.
    BOOL CreateFromDIB(const CDIB& dib, BOOL bDropHandle);
    BOOL CreateFromPalette(const CPalette& palette, BOOL bDropHandle);

protected:
    // Replaces the platform palette; stores its first nStore entries and its count when made.
    BOOL MakePalette(const std::vector<PALETTEENTRY>& entries, int nStore, BOOL bDropHandle);

    PALETTEENTRY m_entries[kMaxStored] = {};
    int m_nEntries = 0;
};

// The entry among 10..245 closest to the colour (squared distance, lowest index on ties), so the
// 20 system-reserved entries are never chosen.
int NearestIndex(const CDIBPal& palette, int nRed, int nGreen, int nBlue);
