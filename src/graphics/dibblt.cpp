// CDIB pixel operations: fills, rectangle blits between bit depths with a key colour, copies.
#include <cstring>

#include "graphics/dib.h"
#include "graphics/sprite.h"

namespace {

// Keeps the top five bits of each channel, red in bits 10 to 14 and blue lowest, so bit 15 stays
// clear. RGB(255, 128, 8) gives 31, 16 and 1, which is 0x7E01.
WORD Rgb555(DWORD cr)
{
    return static_cast<WORD>(((GetRValue(cr) >> 3) << 10) + ((GetGValue(cr) >> 3) << 5) +
                             (GetBValue(cr) >> 3));
}

// Each five-bit channel returns to the top of its byte with the low three bits 0, so 31 becomes
// 248, not 255. Rgb555 of the result gives the same 15 bits back.
DWORD RgbFrom555(DWORD v) { return RGB((v >> 7) & 0xF8, (v >> 2) & 0xF8, (v & 0x1F) << 3); }

// Copying bytes instead of casting the pointer keeps the access valid at an odd address.
WORD Load16(const BYTE* p)
{
    WORD v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store16(BYTE* p, WORD v) { std::memcpy(p, &v, sizeof v); }

// ---- Pixel cursors over one row ------------------------------------------------------------------

enum class EFormat { Index, Rgb555, Rgb24 };

// Two pixels to a byte, the left one in the high nibble; nHalf 1 starts at a low nibble.
struct CNibbleIn {
    static constexpr EFormat kFormat = EFormat::Index;
    const BYTE* p;
    int nHalf;
    DWORD Next()
    {
        // The pointer moves on only after the low nibble. Byte 0xA3 read from nHalf 0 gives 0xA,
        // then 3, and then p is at the next byte.
        const DWORD v = nHalf ? (*p++ & 0x0F) : (*p >> 4);
        nHalf ^= 1;
        return v;
    }
};

struct CByteIn {
    static constexpr EFormat kFormat = EFormat::Index;
    const BYTE* p;
    // Present so that BltRow can build every cursor from the same pair of pointer and half.
    int nHalf;
    DWORD Next() { return *p++; }
};

struct CWordIn {
    static constexpr EFormat kFormat = EFormat::Rgb555;
    const BYTE* p;
    int nHalf;
    DWORD Next()
    {
        const DWORD v = Load16(p);
        p += 2;
        return v;
    }
};

// Blue, green, red bytes read as a colour reference.
struct CTripleIn {
    static constexpr EFormat kFormat = EFormat::Rgb24;
    const BYTE* p;
    int nHalf;
    DWORD Next()
    {
        // RGB puts red in the lowest byte, the reverse of the stored order, so a key for a 24-bit
        // source has to be a colour reference too.
        const DWORD v = RGB(p[2], p[1], p[0]);
        p += 3;
        return v;
    }
};

struct CNibbleOut {
    static constexpr EFormat kFormat = EFormat::Index;
    BYTE* p;
    int nHalf;
    // Changes one nibble and keeps its neighbour, which may lie outside the blit or be a pixel the
    // key left alone.
    void Put(DWORD v)
    {
        *p = nHalf ? static_cast<BYTE>((*p & 0xF0) | (v & 0x0F))
                   : static_cast<BYTE>((*p & 0x0F) | ((v & 0x0F) << 4));
    }
    void Advance()
    {
        // Leaving a high nibble adds 0 and stays in the byte; leaving a low one adds 1.
        p += nHalf;
        nHalf ^= 1;
    }
};

struct CByteOut {
    static constexpr EFormat kFormat = EFormat::Index;
    BYTE* p;
    int nHalf;
    void Put(DWORD v) { *p = static_cast<BYTE>(v); }
    void Advance() { ++p; }
};

struct CWordOut {
    static constexpr EFormat kFormat = EFormat::Rgb555;
    BYTE* p;
    int nHalf;
    void Put(DWORD v) { Store16(p, static_cast<WORD>(v)); }
    void Advance() { p += 2; }
};

struct CTripleOut {
    static constexpr EFormat kFormat = EFormat::Rgb24;
    BYTE* p;
    int nHalf;
    void Put(DWORD cr)
    {
        p[0] = GetBValue(cr);
        p[1] = GetGValue(cr);
        p[2] = GetRValue(cr);
    }
    void Advance() { p += 3; }
};

// ---- One blit's conversion, prepared once per call ---------------------------------------------

struct CBltPlan;
using RowFn = void (*)(const CBltPlan& plan, BYTE* pDst, const BYTE* pSrc, int nCount);

struct CBltPlan {
    DWORD nKey = 0;
    int nSrcHalf = 0;
    int nDstHalf = 0;
    size_t nBlockBytes = 0; // nonzero: rows are moved as blocks of this many bytes per pixel
    // Set for every supported pair, but Blt uses it only when nBlockBytes is 0.
    RowFn pfnRow = nullptr;
    WORD to555[256] = {};
    DWORD toRgb[256] = {};
};

// The branch is chosen at compile time. The row table has no pair that goes from colours to
// indexes, so the last branch serves 24 to 16 bits only.
template <EFormat From, EFormat To>
DWORD Convert(const CBltPlan& plan, DWORD v)
{
    if constexpr (From == To)
        return v;
    else if constexpr (From == EFormat::Index)
        return To == EFormat::Rgb555 ? plan.to555[v & 0xFF] : plan.toRgb[v & 0xFF];
    else if constexpr (To == EFormat::Rgb24)
        return RgbFrom555(v);
    else
        return Rgb555(v);
}

// Writes every source pixel that is not the key (all of them without a key).
template <class TIn, class TOut, bool bKeyed>
void BltRow(const CBltPlan& plan, BYTE* pDst, const BYTE* pSrc, int nCount)
{
    TIn in{pSrc, plan.nSrcHalf};
    TOut out{pDst, plan.nDstHalf};
    // The output advances in the loop header, so a skipped key pixel still takes up its place in
    // the destination.
    for (int i = 0; i < nCount; ++i, out.Advance()) {
        // The key is compared with the raw source value before conversion: an index, a 5-5-5 value
        // or a colour reference, depending on the source depth.
        const DWORD v = in.Next();
        if (!bKeyed || v != plan.nKey)
            out.Put(Convert<TIn::kFormat, TOut::kFormat>(plan, v));
    }
}

struct CRowEntry {
    int nSrcBits;
    int nDstBits;
    RowFn pfnPlain;
    RowFn pfnKeyed;
};

template <class TIn, class TOut>
constexpr CRowEntry Entry(int nSrcBits, int nDstBits)
{
    return {nSrcBits, nDstBits, &BltRow<TIn, TOut, false>, &BltRow<TIn, TOut, true>};
}

// The pairs of depths an image can be blitted between; any other pair writes nothing.
constexpr CRowEntry kRowTable[] = {
    Entry<CNibbleIn, CNibbleOut>(4, 4), Entry<CNibbleIn, CWordOut>(4, 16),
    Entry<CNibbleIn, CTripleOut>(4, 24), Entry<CByteIn, CByteOut>(8, 8),
    Entry<CByteIn, CWordOut>(8, 16),    Entry<CByteIn, CTripleOut>(8, 24),
    Entry<CWordIn, CWordOut>(16, 16),   Entry<CWordIn, CTripleOut>(16, 24),
    Entry<CTripleIn, CWordOut>(24, 16), Entry<CTripleIn, CTripleOut>(24, 24),
};

// Source colour table as 5-5-5 values and colour references; entries past its count are black.
void ConvertColorTable(const CDIB& src, CBltPlan& plan)
{
    const RGBQUAD* pColors = src.GetColors();
    const int nColors = src.GetColorCount();
    for (int i = 0; i < nColors; ++i) {
        plan.toRgb[i] = RGB(pColors[i].rgbRed, pColors[i].rgbGreen, pColors[i].rgbBlue);
        // Going through the colour reference makes an indexed source round its colours exactly as
        // a 24-bit source does.
        plan.to555[i] = Rgb555(plan.toRgb[i]);
    }
}

// False when the pair of depths writes nothing.
bool MakePlan(const CDIB& src, const CDIB& dst, int nKey, int sx, int dx, CBltPlan& plan)
{
    const int nSrcBits = src.GetBitCount();
    const int nDstBits = dst.GetBitCount();
    const bool bKeyed = nKey != DIB_NOKEY;
    for (const CRowEntry& entry : kRowTable) {
        if (entry.nSrcBits != nSrcBits || entry.nDstBits != nDstBits)
            continue;
        plan.pfnRow = bKeyed ? entry.pfnKeyed : entry.pfnPlain;
        // Cuts the key to the width of the values the input cursor delivers, as upper bits would
        // stop it from ever matching. At 8 bits 0x1E3 becomes 0xE3. At 4 bits the mask is still
        // 0xFF, so a key above 15 matches no pixel.
        plan.nKey = nSrcBits <= 8    ? static_cast<DWORD>(nKey) & 0xFF
                    : nSrcBits == 16 ? static_cast<DWORD>(nKey) & 0xFFFF
                                     : static_cast<DWORD>(nKey);
        // An odd column starts in the low nibble: sx 5 gives 1, sx 4 gives 0. Source and
        // destination are worked out apart, since their columns may differ in parity.
        plan.nSrcHalf = nSrcBits == 4 ? sx & 1 : 0;
        plan.nDstHalf = nDstBits == 4 ? dx & 1 : 0;
        // Whole bytes can be moved only when nothing is converted or skipped. Rows of 4 bits are
        // left out because a span may begin or end in the middle of a byte.
        if (!bKeyed && nSrcBits == nDstBits && nSrcBits >= 8)
            plan.nBlockBytes = static_cast<size_t>(nSrcBits / 8);
        if (nSrcBits <= 8 && nDstBits > 8)
            ConvertColorTable(src, plan);
        return true;
    }
    return false;
}

// Cuts a span that starts at nPos so that it ends at nLimit.
int ClipSpan(int nSpan, int nPos, int nLimit)
{
    // The sum is taken in 64 bits so that a huge span cannot overflow. A start past the limit
    // gives a negative span, such as -2 for position 12 and limit 10, which Blt then rejects.
    return static_cast<long long>(nPos) + nSpan > nLimit ? nLimit - nPos : nSpan;
}

} // namespace

void CDIB::Blt(CDIB* pDst, int dx, int dy, int w, int h, int sx, int sy, int nKey)
{
    if (!pDst)
        return;
    // The span is cut by the destination first and then by the source. With w 50, dx 80 and a
    // destination 100 wide it becomes 20; a source 64 wide read from sx 50 cuts that to 14.
    w = ClipSpan(ClipSpan(w, dx, pDst->GetWidth()), sx, GetWidth());
    h = ClipSpan(ClipSpan(h, dy, pDst->GetHeight()), sy, GetHeight());
    if (w <= 0 || h <= 0)
        return;
    CBltPlan plan;
    if (!MakePlan(*this, *pDst, nKey, sx, dx, plan))
        return;
    // Lines go from last to first, so a blit within one image that moves pixels down reads each
    // source line before overwriting it.
    for (int nLine = dy + h - 1; nLine >= dy; --nLine) {
        const BYTE* pSrc = GetPixelAddress(sx, sy + (nLine - dy));
        BYTE* pDstRow = pDst->GetPixelAddress(dx, nLine);
        if (!pSrc || !pDstRow)
            continue;
        // memmove allows the source and destination spans of a row to overlap, which happens when
        // an image is blitted onto itself.
        if (plan.nBlockBytes)
            std::memmove(pDstRow, pSrc, plan.nBlockBytes * static_cast<size_t>(w));
        else
            plan.pfnRow(plan, pDstRow, pSrc, w);
    }
}

// ---- Fills ---------------------------------------------------------------------------------------

void CDIB::Fill(COLORREF crColor)
{
    if (!m_pBits || !m_pInfo)
        return;
    const int nBits = GetBitCount();
    const size_t nSize = static_cast<size_t>(GetImageSize());
    if (nBits <= 8 && (crColor < 0x01000000 || crColor > 0x01FFFFFF))
        crColor = PALETTEINDEX(static_cast<int>(crColor & 0xFFFF));
    switch (nBits) {
    case 1:
        std::memset(m_pBits, (crColor & 1) ? 0xFF : 0x00, nSize);
        break;
    case 4:
        // Multiplying by 0x11 repeats the index in both nibbles: 7 becomes 0x77.
        std::memset(m_pBits, static_cast<int>((crColor & 0x0F) * 0x11), nSize);
        break;
    case 8:
        std::memset(m_pBits, static_cast<int>(crColor & 0xFF), nSize);
        break;
    case 16: {
        const WORD v = Rgb555(crColor);
        // Runs over the whole buffer, row padding included; the i + 1 test keeps a two-byte store
        // inside an odd size.
        for (size_t i = 0; i + 1 < nSize; i += 2)
            Store16(m_pBits + i, v);
        break;
    }
    case 24:
        // Each row starts afresh from the stride, because padding that is not a multiple of three
        // bytes would shift the colour order in the next row. The qualified calls use CDIB's own
        // size even for an object of a derived class.
        for (int nRow = 0; nRow < CDIB::GetHeight(); ++nRow) {
            CTripleOut out{m_pBits + static_cast<size_t>(nRow) * GetStride(), 0};
            for (int x = 0; x < CDIB::GetWidth(); ++x, out.Advance())
                out.Put(crColor);
        }
        break;
    default:
        break;
    }
}

// ---- Copies --------------------------------------------------------------------------------------

BOOL CDIB::Copy(CDIB* pSrc)
{
    if (!pSrc || !pSrc->m_pInfo)
        return FALSE;
    // Has to come before Create, which would otherwise replace the very image being copied.
    if (pSrc == this)
        return TRUE;
    // Declared at function level so that it lasts until the pixels have been copied on either path
    // below.
    CBitsHold hold(*pSrc);
    if (!hold.HasBits())
        return FALSE;
    if (pSrc->IsKindOf(RUNTIME_CLASS(CPhasedSprite)) && !IsKindOf(RUNTIME_CLASS(CPhasedSprite))) {
        // Only the current phase, on a background of 0 where the sprite is transparent.
        if (!Create(pSrc->m_pInfo.get(), pSrc->GetWidth(), pSrc->GetHeight(), 0))
            return FALSE;
        m_bTopDown = pSrc->m_bTopDown;
        pSrc->Blt(this, 0, 0, GetWidth(), GetHeight(), 0, 0, DIB_NOKEY);
        return TRUE;
    }
    if (!Create(pSrc->m_pInfo.get(), nullptr, TRUE))
        return FALSE;
    // The rows are copied byte for byte, so the flag that tells their order has to go with them.
    m_bTopDown = pSrc->m_bTopDown;
    std::memcpy(m_pBits, pSrc->m_pBits, static_cast<size_t>(GetImageSize()));
    return TRUE;
}
