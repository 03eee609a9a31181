// The stores of the game's graphics packs and of its palette pack. Both hand out pointers into one
// buffer each that lives for the whole run; they never interpret pixels.
#pragma once

#include "gamedata/packtable.h"
#include "platform/core/types.h"

// Owner of one byte buffer and reader of selected entries of a pack file.
class CPackStore {
public:
    CPackStore() = default;
    virtual ~CPackStore();
    CPackStore(const CPackStore&) = delete;
    CPackStore& operator=(const CPackStore&) = delete;

    virtual LPCTSTR GetFileName(int pack) const = 0;
    virtual long GetBufferSize() const = 0;

    // Frees any old buffer and allocates size zero-filled bytes.
    BOOL AllocateBuffer(long size);
    void FreeBuffer();
    BYTE* GetBuffer() const { return m_pBuffer; }

protected:
    // Where ReadEntries puts what it reads.
    struct EntryTarget {
        BYTE* pDest;        // null: the buffer start
        long nLimit;        // the entries must end below pDest + nLimit
        BYTE* pHeader;      // PACK_HEADER_READ_SIZE bytes of scratch
        DWORD* pOffsets;    // room for nCapacity values
        int nCapacity;
        int* pCount;        // number of values of the pack's offset table
        int nBias;          // request ids[k] means entry ids[k] + nBias
    };

    // Reads the requested entries (ids sorted ascending) back to back from pDest and fills
    // pOffsets so that entry j lies from pOffsets[j] to pOffsets[j + 1]; entries not requested
    // are empty. A pack whose header or offsets do not describe entries inside the file fails.
    BOOL ReadEntries(int pack, const WORD* ids, int count, const EntryTarget& target);
    BOOL HasBuffer() const { return m_pBuffer != nullptr; }
    BOOL EnsureBuffer() { return m_pBuffer || AllocateBuffer(GetBufferSize()); }

    BYTE* m_pBuffer = nullptr;
};

// Images of the twelve graphics packs by graphic ID. Buffer layout: the resident region (the whole
// "G_MAIN.VX"), the switchable region (entries of one pack loaded selectively, then the cache of
// images read on demand), and the header scratch.
class CGraphicsPackStore : public CPackStore {
public:
    static constexpr long BUFFER_SIZE = 0x90E400;
    static constexpr long RESIDENT_SIZE = 0x30E400;
    static constexpr long SWITCHABLE_ENTRIES_SIZE = 0x400000;
    static constexpr long HEADER_SCRATCH_OFFSET = RESIDENT_SIZE + 0x500000;
    static constexpr int MAX_CURRENT_OFFSETS = 3000;
    static constexpr int NOT_CACHED = 0x7FFFFFFF;
    static constexpr int FAILED_PACK = 15;

    CGraphicsPackStore();

    LPCTSTR GetFileName(int pack) const override;
    long GetBufferSize() const override { return BUFFER_SIZE; }

    // Loads "G_MAIN.VX" whole into the resident region (pack 0 or 1).
    BOOL LoadResidentPack(int pack);
    // Sorts ids in place and loads exactly those entries of pack into the switchable region.
    BOOL LoadEntries(int pack, WORD* ids, int count);
    // The image's top row, or a fallback pointer: the resident data start for IDs below 372, the
    // switchable region's start for others; null above 9325 and while there is no buffer.
    BYTE* GetImageBits(int id);

    // Null until the buffer exists; the palette pack store reads its header here too.
    BYTE* GetHeaderScratch() const { return m_pBuffer ? m_pBuffer + HEADER_SCRATCH_OFFSET : nullptr; }
    BYTE* GetSwitchableRegion() const { return m_pBuffer ? m_pBuffer + RESIDENT_SIZE : nullptr; }
    BYTE* GetCacheStart() const { return m_pCacheStart; }
    int GetCurrentPack() const { return m_nCurrentPack; }

private:
    BYTE* ReadImage(int id, int local);
    BYTE* PlaceInCache(long size);
    void ResetCache(BYTE* start);
    void ForgetResidentPack();

    int m_nResidentMark = 0;
    int m_nCurrentPack = 0;
    BYTE* m_pResidentData = nullptr;
    BYTE* m_pCurrentData = nullptr;
    int m_nResidentCount = 0;
    const DWORD* m_pResidentOffsets = nullptr;
    int m_nCurrentCount = 0;
    DWORD m_aCurrentOffsets[MAX_CURRENT_OFFSETS] = {};
    BYTE* m_pCacheStart = nullptr;
    BYTE* m_pCacheCursor = nullptr;
    int m_aCacheOffset[GRAPHIC_ID_COUNT];
};

// The palette pack in the game folder.
constexpr LPCTSTR PALETTE_PACK_NAME = "P_MAIN.VX";

// The 391 palettes of "P_MAIN.VX", 1,024 bytes each (red, green, blue, flags per colour).
class CPalettePackStore : public CPackStore {
public:
    static constexpr long BUFFER_SIZE = 402204;
    static constexpr int PALETTE_COUNT = 391;
    static constexpr int PALETTE_SIZE = 1024;

    // The palette pack has no header scratch of its own and borrows that of headerSource.
    explicit CPalettePackStore(const CGraphicsPackStore* headerSource);

    LPCTSTR GetFileName(int pack) const override;
    long GetBufferSize() const override { return BUFFER_SIZE; }

    // Reads palettes 0 - 390 once; fails when already loaded, when the graphics store has no header
    // scratch yet, or when any of the 391 entries is not a 1,024-byte palette.
    BOOL LoadPalettes();
    // Entry i, or the buffer start when the pack has no such entry.
    const BYTE* GetEntry(int i) const;

private:
    const CGraphicsPackStore* m_pHeaderSource;
    int m_nCount = 0;
    DWORD m_aOffsets[PALETTE_COUNT + 2] = {};
};

// The program's two stores: the graphics pack store first, the palette pack store second.
extern CPackStore* const g_apPackStores[2];
CGraphicsPackStore& GetGraphicsPackStore();
CPalettePackStore& GetPalettePackStore();

// Loader of deferred images: the global graphics pack store's GetImageBits.
BYTE* LoadGraphicBits(int id);
