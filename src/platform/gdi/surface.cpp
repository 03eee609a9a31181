/*
 * Reads, writes, blends and copies pixels of DIB buffers at every supported depth. The constructor
 * reduces row order to a first line and a signed step, and the later code addresses lines only
 * through GetLine. Single pixels pass between the stored form and COLORREF by NativeToColor and
 * ColorToNative. Block copies move stored values directly when both formats match, and otherwise
 * go row by row through packed 0x00RRGGBB values. Coordinates are not checked against the surface
 * size, so callers must clip first.
 */
#include "platform/gdi/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Red ends up in the high byte, the reverse of COLORREF: Pack(1, 2, 3) is 0x010203, while RGB(1,
// 2, 3) is 0x030201.
constexpr DWORD Pack(int r, int g, int b) { return static_cast<DWORD>(b | (g << 8) | (r << 16)); }

// Each channel loses its low three bits: RGB(255, 128, 0) becomes 31, 16, 0, stored as 0x7E00.
DWORD To555(COLORREF cr) { return ((GetRValue(cr) >> 3) << 10) | ((GetGValue(cr) >> 3) << 5) | (GetBValue(cr) >> 3); }

bool SameColorTables(const CSurface& a, const CSurface& b)
{
    // Comparing the counts first makes the memcmp length valid for both tables. Two surfaces
    // without tables count as equal.
    return a.GetColorCount() == b.GetColorCount() &&
           (a.GetColorCount() == 0 ||
            std::memcmp(a.GetColors(), b.GetColors(), sizeof(RGBQUAD) * a.GetColorCount()) == 0);
}

// Whole bytes per pixel row of w pixels at depths of 8 bits and more.
int RowBytes(int w, int nBitCount) { return w * (nBitCount / 8); }

void CopyLinesAsBytes(const CSurface& dst, int dx, int dy, const CSurface& src, int sx, int sy, int w, int h)
{
    const int nBytes = RowBytes(w, src.GetBitCount());
    const int nOffsetD = RowBytes(dx, dst.GetBitCount());
    const int nOffsetS = RowBytes(sx, src.GetBitCount());
    // Copying within one buffer downwards must start at the bottom so that no source line is overwritten first.
    const bool bUpwards = dst.GetLine(0) == src.GetLine(0) && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int k = bUpwards ? h - 1 - i : i;
        // memmove is needed because a sideways shift within one line makes source and target
        // overlap.
        std::memmove(dst.GetLine(dy + k) + nOffsetD, src.GetLine(sy + k) + nOffsetS, nBytes);
    }
}

} // namespace

int DibColorCount(const BITMAPINFOHEADER& bih)
{
    if (bih.biBitCount > 8) return 0;
    const int nMax = 1 << bih.biBitCount;
    // At 4 bits a biClrUsed of 10 gives 10 entries, while 0 or 20 gives the full 16.
    return (bih.biClrUsed != 0 && bih.biClrUsed < static_cast<DWORD>(nMax)) ? static_cast<int>(bih.biClrUsed) : nMax;
}

bool IsSupportedDib(const BITMAPINFOHEADER& bih)
{
    const int nBits = bih.biBitCount;
    const bool bDepth = nBits == 1 || nBits == 4 || nBits == 8 || nBits == 16 || nBits == 24 || nBits == 32;
    // Widened before taking the absolute value, because the most negative biHeight has no positive
    // counterpart in 32 bits.
    const long long nHeight = std::llabs(static_cast<long long>(bih.biHeight));
    if (!bDepth || bih.biCompression != BI_RGB || bih.biWidth <= 0 || nHeight <= 0 || bih.biWidth > 32768 ||
        nHeight > 32768)
        return false;
    // The side limits above keep DibStride within int. They do not bound the total enough: 32768 x
    // 32768 at 32 bits would take 4 GiB.
    return static_cast<long long>(DibStride(bih.biWidth, nBits)) * nHeight <= kMaxDibBytes;
}

CSurface::CSurface(const BITMAPINFOHEADER& bih, const RGBQUAD* pColors, const void* pBits)
{
    // Returning early leaves the default members in place, so IsValid reports false.
    if (!IsSupportedDib(bih) || pBits == nullptr) return;
    m_nWidth = bih.biWidth;
    m_nHeight = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
    m_nBitCount = bih.biBitCount;
    m_pColors = pColors;
    // Without a table the count is 0, and every index then reads as black in NativeToColor.
    m_nColors = pColors ? DibColorCount(bih) : 0;
    const std::ptrdiff_t nStride = DibStride(m_nWidth, m_nBitCount);
    // One class serves both sources and targets, so const is dropped here. A surface over
    // read-only bits must only be read from.
    BYTE* pFirst = static_cast<BYTE*>(const_cast<void*>(pBits));
    if (bih.biHeight < 0) {
        m_pLine0 = pFirst;
        m_nLineStep = nStride;
    } else {
        m_pLine0 = pFirst + (m_nHeight - 1) * nStride;
        m_nLineStep = -nStride;
    }
}

DWORD CSurface::GetNative(int x, int y) const
{
    const BYTE* p = GetLine(y);
    switch (m_nBitCount) {
    // The leftmost pixel is the highest bit, so x = 10 takes byte 1 and shifts it right by 5.
    case 1: return (p[x >> 3] >> (7 - (x & 7))) & 1;
    // The even pixel of each pair sits in the high four bits.
    case 4: return (p[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    case 8: return p[x];
    case 16: return p[2 * x] | (p[2 * x + 1] << 8);
    case 24: p += 3 * x; return Pack(p[2], p[1], p[0]);
    default: p += 4 * x; return Pack(p[2], p[1], p[0]);
    }
}

void CSurface::SetNative(int x, int y, DWORD v) const
{
    BYTE* p = GetLine(y);
    switch (m_nBitCount) {
    case 1: {
        const BYTE mask = static_cast<BYTE>(0x80 >> (x & 7));
        p[x >> 3] = static_cast<BYTE>((v & 1) ? (p[x >> 3] | mask) : (p[x >> 3] & ~mask));
        break;
    }
    case 4: {
        BYTE& b = p[x >> 1];
        b = (x & 1) ? static_cast<BYTE>((b & 0xF0) | (v & 0xF)) : static_cast<BYTE>((b & 0x0F) | ((v & 0xF) << 4));
        break;
    }
    case 8: p[x] = static_cast<BYTE>(v); break;
    case 16: p[2 * x] = static_cast<BYTE>(v); p[2 * x + 1] = static_cast<BYTE>(v >> 8); break;
    case 24: std::memcpy(p + 3 * x, &v, 3); break; // little-endian: blue, green, red
    // The unused fourth byte is written as zero.
    default: v &= 0xFFFFFF; std::memcpy(p + 4 * x, &v, 4); break;
    }
}

void CSurface::FillSpan(int y, int x0, int x1, DWORD v) const
{
    // Besides skipping empty spans, this keeps a negative length from becoming a huge size in
    // memset.
    if (x1 <= x0) return;
    BYTE* p = GetLine(y);
    switch (m_nBitCount) {
    case 8: std::memset(p + x0, static_cast<int>(v), x1 - x0); break;
    case 32: {
        const DWORD dw = v & 0xFFFFFF;
        for (int x = x0; x < x1; ++x) std::memcpy(p + 4 * x, &dw, 4);
        break;
    }
    default:
        for (int x = x0; x < x1; ++x) SetNative(x, y, v);
        break;
    }
}

COLORREF CSurface::NativeToColor(DWORD v) const
{
    if (IsIndexed()) {
        // Covers indices past a short table and also a null table, whose count is 0.
        if (static_cast<int>(v) >= m_nColors) return RGB(0, 0, 0);
        const RGBQUAD& q = m_pColors[v];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    // Five bits widen by a plain shift, so the largest channel value reads back as 248, not 255.
    if (m_nBitCount == 16) return RGB(((v >> 10) & 0x1F) << 3, ((v >> 5) & 0x1F) << 3, (v & 0x1F) << 3);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

DWORD CSurface::ColorToNative(COLORREF cr) const
{
    if (IsIndexed()) {
        // A top byte of 1 marks a colour-table index instead of an RGB value: 0x01000005 selects
        // entry 5. An index past the table falls back to 0.
        if ((cr >> 24) == 1) {
            const int i = static_cast<int>(cr & 0xFFFF);
            return i < m_nColors ? static_cast<DWORD>(i) : 0;
        }
        return static_cast<DWORD>(NearestColorIndex(m_pColors, m_nColors, cr));
    }
    if (m_nBitCount == 16) return To555(cr);
    return Pack(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

void CSurface::BlendPixel(int x, int y, COLORREF cr, int nAlpha) const
{
    if (nAlpha <= 0) return;
    // An indexed surface cannot hold arbitrary mixed colours, so coverage becomes a threshold:
    // from 128 up the pixel is set, below that it stays.
    if (nAlpha >= 255 || IsIndexed()) {
        if (nAlpha >= 128) SetNative(x, y, ColorToNative(cr));
        return;
    }
    const COLORREF old = GetPixel(x, y);
    // Adding 127 rounds to nearest: 10 over 0 at alpha 200 gives 2127 / 255 = 8, where plain
    // division would give 7.
    auto mix = [nAlpha](int a, int b) { return (a * nAlpha + b * (255 - nAlpha) + 127) / 255; };
    SetNative(x, y, ColorToNative(RGB(mix(GetRValue(cr), GetRValue(old)), mix(GetGValue(cr), GetGValue(old)),
                                      mix(GetBValue(cr), GetBValue(old)))));
}

int NearestColorIndex(const RGBQUAD* pColors, int nColors, COLORREF cr)
{
    int nBest = 0;
    long nBestDist = -1;
    for (int i = 0; i < nColors; ++i) {
        const long dr = pColors[i].rgbRed - GetRValue(cr);
        const long dg = pColors[i].rgbGreen - GetGValue(cr);
        const long db = pColors[i].rgbBlue - GetBValue(cr);
        const long d = dr * dr + dg * dg + db * db;
        // A negative distance means nothing has been measured yet, and the strict comparison keeps
        // the lowest index on ties. An empty table yields 0.
        if (nBestDist < 0 || d < nBestDist) {
            nBestDist = d;
            nBest = i;
            if (d == 0) break;
        }
    }
    return nBest;
}

namespace {

// Rows are converted through packed 0x00RRGGBB values, the stored form of 24 and 32 bits.
constexpr COLORREF PackedToColor(DWORD v) { return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }

// Expands w pixels of one line to packed values. pTable is used only for depths up to 8 bits and
// must cover every index the depth can express.
void ReadPacked(const CSurface& src, int x, int y, int w, const DWORD* pTable, DWORD* pOut)
{
    const BYTE* p = src.GetLine(y);
    switch (src.GetBitCount()) {
    case 8:
        for (int i = 0; i < w; ++i) pOut[i] = pTable[p[x + i]];
        break;
    case 16:
        for (int i = 0; i < w; ++i) {
            const DWORD v = p[2 * (x + i)] | (p[2 * (x + i) + 1] << 8);
            // The extra three bits in each shift widen 5 bits to 8, matching NativeToColor: 0x7FFF
            // becomes 0xF8F8F8.
            pOut[i] = (((v >> 10) & 0x1F) << 19) | (((v >> 5) & 0x1F) << 11) | ((v & 0x1F) << 3);
        }
        break;
    case 24:
        for (int i = 0; i < w; ++i) {
            const BYTE* q = p + 3 * (x + i);
            pOut[i] = q[0] | (q[1] << 8) | (q[2] << 16);
        }
        break;
    case 32:
        std::memcpy(pOut, p + 4 * x, 4 * static_cast<size_t>(w));
        // Clearing the unused byte lets equal colours share one key in the nearest-colour map and
        // keeps it out of 32-bit targets.
        for (int i = 0; i < w; ++i) pOut[i] &= 0xFFFFFF;
        break;
    default:
        for (int i = 0; i < w; ++i) pOut[i] = pTable[src.GetNative(x + i, y)];
        break;
    }
}

// Stores one line of packed values. The map caches colour to index for one destination table, so
// it must not be reused with another.
void WritePacked(const CSurface& dst, int x, int y, int w, const DWORD* pIn, std::unordered_map<DWORD, DWORD>& nearest)
{
    BYTE* p = dst.GetLine(y);
    switch (dst.GetBitCount()) {
    case 16:
        for (int i = 0; i < w; ++i) {
            const DWORD v = pIn[i];
            const DWORD n = (((v >> 19) & 0x1F) << 10) | (((v >> 11) & 0x1F) << 5) | ((v >> 3) & 0x1F);
            p[2 * (x + i)] = static_cast<BYTE>(n);
            p[2 * (x + i) + 1] = static_cast<BYTE>(n >> 8);
        }
        break;
    case 24:
        for (int i = 0; i < w; ++i) std::memcpy(p + 3 * (x + i), &pIn[i], 3);
        break;
    case 32: std::memcpy(p + 4 * x, pIn, 4 * static_cast<size_t>(w)); break;
    default:
        for (int i = 0; i < w; ++i) {
            auto it = nearest.find(pIn[i]);
            // The full table search runs once per distinct colour; repeats take the cached index.
            if (it == nearest.end()) it = nearest.emplace(pIn[i], dst.ColorToNative(PackedToColor(pIn[i]))).first;
            dst.SetNative(x + i, y, it->second);
        }
        break;
    }
}

} // namespace

void CopyPixels(const CSurface& dst, int dx, int dy, const CSurface& src, int sx, int sy, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    // Indices can be copied unchanged only if they mean the same colours, hence the table
    // comparison.
    if (dst.GetBitCount() == src.GetBitCount() && SameColorTables(dst, src)) {
        if (src.GetBitCount() >= 8) {
            CopyLinesAsBytes(dst, dx, dy, src, sx, sy, w, h);
        } else {
            // Below 8 bits the two blocks may start at different bits within a byte, so pixels are
            // moved one at a time.
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) dst.SetNative(dx + i, dy + j, src.GetNative(sx + i, sy + j));
        }
        return;
    }
    // Indexed sources convert their table once; indexed targets remember each colour's nearest entry.
    DWORD aTable[256] = {};
    // Entries past the source's table stay 0, so such indices convert to black, as in
    // NativeToColor.
    for (int i = 0; i < src.GetColorCount() && i < 256; ++i) {
        const RGBQUAD& q = src.GetColors()[i];
        aTable[i] = q.rgbBlue | (q.rgbGreen << 8) | (q.rgbRed << 16);
    }
    std::unordered_map<DWORD, DWORD> nearest;
    std::vector<DWORD> row(static_cast<size_t>(w));
    for (int j = 0; j < h; ++j) {
        ReadPacked(src, sx, sy + j, w, aTable, row.data());
        WritePacked(dst, dx, dy + j, w, row.data(), nearest);
    }
}

BITMAPINFOHEADER TopDownHeader32(int cx, int cy)
{
    BITMAPINFOHEADER bih{};
    bih.biSize = sizeof bih;
    bih.biWidth = cx;
    // A negative height marks the top row as first in memory.
    bih.biHeight = -cy;
    bih.biPlanes = 1;
    bih.biBitCount = 32;
    return bih;
}

CSurface Surface32(DWORD* pPixels, int cx, int cy) { return CSurface(TopDownHeader32(cx, cy), nullptr, pPixels); }

void KeepPixels(const DWORD* pOld, int cxOld, int cyOld, DWORD* pNew, int cx, int cy, DWORD crFill)
{
    const int cxKeep = std::min(cx, cxOld), cyKeep = std::min(cy, cyOld);
    for (int y = 0; y < cy; ++y) {
        DWORD* pRow = pNew + static_cast<size_t>(y) * cx;
        // Growing 2 x 2 to 3 x 3 keeps two pixels and fills one in rows 0 and 1, then fills all
        // three in row 2.
        const int nKept = y < cyKeep ? cxKeep : 0;
        std::copy_n(pOld + static_cast<size_t>(y) * cxOld, nKept, pRow);
        std::fill(pRow + nKept, pRow + cx, crFill);
    }
}
