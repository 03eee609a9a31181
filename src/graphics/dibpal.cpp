// CDIBPal: creation forms, the palette file format and the nearest-colour search.
#include "graphics/dibpal.h"

#include <algorithm>
#include <cstring>

#include "graphics/dib.h"
#include "platform/core/file.h"

namespace {

constexpr int kFirstFree = 10;  // entries 0..9 and 246..255 are the system's
// Entries 10 to 245, so 246 - 10.
constexpr int kFreeCount = 236;
constexpr int kLastFlagged = 246;
constexpr size_t kFileHeader = 4;

} // namespace

IMPLEMENT_DYNCREATE(CDIBPal, CPalette)

UINT CDIBPal::GetEntries(UINT nStart, UINT nCount, PALETTEENTRY* pOut) const
{
    // While a platform palette exists the stored copy is not consulted, even if the two differ.
    if (GetSafeHandle())
        return GetPaletteEntries(nStart, nCount, pOut);
    if (nStart >= static_cast<UINT>(kMaxStored))
        return 0;
    // Cuts the count at the end of the array: 20 entries from 250 become 6. The start was checked
    // above, so the subtraction cannot go below zero.
    const UINT n = std::min(nCount, kMaxStored - nStart);
    std::copy_n(m_entries + nStart, n, pOut);
    return n;
}

int CDIBPal::GetHandleEntryCount() const { return GetSafeHandle() ? CPalette::GetEntryCount() : 0; }

int CDIBPal::GetEntryCount() const { return GetSafeHandle() ? GetHandleEntryCount() : m_nEntries; }

BOOL CDIBPal::MakePalette(const std::vector<PALETTEENTRY>& entries, int nStore, BOOL bDropHandle)
{
    // The old palette goes before anything is checked, so a failed call leaves no platform
    // palette, while the stored entries and count stay as they were.
    DeleteObject();
    // The count has to fit the 16-bit palNumEntries.
    if (entries.empty() || entries.size() > 0xFFFF)
        return FALSE;
    // LOGPALETTE declares room for one entry only, so version, count and all entries are laid out
    // in a byte block of the right size.
    std::vector<BYTE> block(kFileHeader + sizeof(PALETTEENTRY) * entries.size());
    LOGPALETTE* pLog = reinterpret_cast<LOGPALETTE*>(block.data());
    pLog->palVersion = PALETTE_VERSION;
    pLog->palNumEntries = static_cast<WORD>(entries.size());
    std::memcpy(block.data() + kFileHeader, entries.data(), sizeof(PALETTEENTRY) * entries.size());
    HPALETTE hPalette = ::CreatePalette(pLog);
    if (!hPalette)
        return FALSE;
    // The handle still belongs to this function when Attach fails.
    if (!Attach(hPalette)) {
        ::DeleteObject(hPalette);
        return FALSE;
    }
    // Copy and count are both taken from the handle, so this has to precede the DeleteObject
    // below. With nStore 0 the count is updated but the stored entries are not.
    GetPaletteEntries(0, static_cast<UINT>(std::min(nStore, kMaxStored)), m_entries);
    m_nEntries = GetHandleEntryCount();
    if (bDropHandle)
        DeleteObject();
    return TRUE;
}

BOOL CDIBPal::CreateFromDIB(const CDIB& dib, BOOL bDropHandle)
{
    const int nColors = dib.GetColorCount();
    // Returns before MakePalette, so an image without a usable colour table leaves the present
    // palette alone.
    if (nColors <= 0 || nColors > kMaxStored)
        return FALSE;
    const RGBQUAD* pColors = dib.GetColors();
    std::vector<PALETTEENTRY> entries(static_cast<size_t>(nColors));
    for (int i = 0; i < nColors; ++i) {
        // PC_NOCOLLAPSE asks for a slot of its own in the system palette instead of a match with a
        // colour already there.
        const BYTE nFlags = i >= kFirstFree && i <= kLastFlagged ? PC_NOCOLLAPSE : 0;
        entries[i] = {pColors[i].rgbRed, pColors[i].rgbGreen, pColors[i].rgbBlue, nFlags};
    }
    return MakePalette(entries, nColors, bDropHandle);
}

BOOL CDIBPal::CreateFromPalette(const CPalette& palette, BOOL bDropHandle)
{
    // A CDIBPal may have dropped its handle and live on its stored copy, so it is read through its
    // own methods; other palettes are read through the handle.
    const CDIBPal* pSource = palette.IsKindOf(RUNTIME_CLASS(CDIBPal))
                                 ? static_cast<const CDIBPal*>(&palette)
                                 : nullptr;
    const int nCount = pSource ? pSource->GetEntryCount() : palette.GetEntryCount();
    std::vector<PALETTEENTRY> entries(static_cast<size_t>(std::max(nCount, 0)));
    const UINT n = static_cast<UINT>(entries.size());
    if (pSource)
        pSource->GetEntries(0, n, entries.data());
    else
        palette.GetPaletteEntries(0, n, entries.data());
    // A palette of more than 256 entries is still made, but none of its entries are stored.
    return MakePalette(entries, nCount <= kMaxStored ? nCount : 0, bDropHandle);
}

BOOL CDIBPal::Read(CFile& file, BOOL bDropHandle)
{
    BYTE header[kFileHeader];
    if (file.Read(header, sizeof header) != sizeof header)
        return FALSE;
    // Both fields are little-endian: bytes 00 01 for the count mean 256.
    const WORD nVersion = static_cast<WORD>(header[0] | header[1] << 8);
    const WORD nCount = static_cast<WORD>(header[2] | header[3] << 8);
    if (nVersion != PALETTE_VERSION || nCount == 0)
        return FALSE;
    std::vector<PALETTEENTRY> entries(nCount);
    const UINT nBytes = static_cast<UINT>(sizeof(PALETTEENTRY) * nCount);
    if (file.Read(entries.data(), nBytes) != nBytes)
        return FALSE;
    return MakePalette(entries, nCount == kMaxStored ? kMaxStored : 0, bDropHandle);
}

BOOL CDIBPal::Write(CFile& file)
{
    const int nCount = GetEntryCount();
    // The same layout that Read expects, four bytes for each entry with its flags: 256 entries
    // make 1028 bytes.
    std::vector<BYTE> block(kFileHeader + sizeof(PALETTEENTRY) * static_cast<size_t>(nCount));
    block[0] = static_cast<BYTE>(PALETTE_VERSION & 0xFF);
    block[1] = static_cast<BYTE>(PALETTE_VERSION >> 8);
    block[2] = static_cast<BYTE>(nCount & 0xFF);
    block[3] = static_cast<BYTE>((nCount >> 8) & 0xFF);
    GetEntries(0, static_cast<UINT>(nCount), reinterpret_cast<PALETTEENTRY*>(block.data() + kFileHeader));
    return file.Write(block.data(), static_cast<UINT>(block.size()));
}

int NearestIndex(const CDIBPal& palette, int nRed, int nGreen, int nBlue)
{
    PALETTEENTRY entries[kFreeCount] = {};
    palette.GetEntries(kFirstFree, kFreeCount, entries);
    const int r = nRed & 0xFF, g = nGreen & 0xFF, b = nBlue & 0xFF;
    int nBest = 0;
    int nBestDistance = -1;
    for (int i = 0; i < kFreeCount; ++i) {
        const int dr = entries[i].peRed - r, dg = entries[i].peGreen - g, db = entries[i].peBlue - b;
        // At most 3 * 255 * 255 = 195075, well within an int. Entry (104, 97, 100) against colour
        // (100, 100, 100) gives 16 + 9 + 0 = 25.
        const int nDistance = dr * dr + dg * dg + db * db;
        // The -1 lets the first entry in whatever its distance; the strict comparison then keeps
        // the earlier of two equal ones.
        if (nBestDistance < 0 || nDistance < nBestDistance) {
            nBest = i;
            nBestDistance = nDistance;
        }
    }
    // Position 0 of the local array is palette entry 10.
    return kFirstFree + nBest;
}
