/*
 * Keeps bitmaps as plain memory: one object owns the header, the colour table and the zeroed pixel
 * buffer, and the creator can write to the pixels directly. CreateDIBSection checks the header
 * before building the object, while GetDIBits copies lines out through surfaces laid over both
 * buffers. The colour table calls take a DC, so a bitmap must be selected there first. A single
 * shared 1 x 1 bitmap serves as the default.
 */
#include "platform/gdi/dibsection.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/gdi/dc.h"

CGdiBitmap::CGdiBitmap(const BITMAPINFOHEADER& bih, const RGBQUAD* pColors)
    : CGdiHandle(GdiKind::Bitmap), m_header(bih)
{
    // A negative height marks top-down rows; the size needs the magnitude, while m_header keeps
    // the sign.
    const int nHeight = std::abs(bih.biHeight);
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    // Widened before multiplying so that the product can't overflow an int; the allocation below
    // uses this value.
    m_header.biSizeImage = static_cast<DWORD>(static_cast<long long>(DibStride(bih.biWidth, bih.biBitCount)) * nHeight);
    m_aColors.assign(pColors, pColors + DibColorCount(bih));
    m_aBits = AllocZeroed<BYTE>(m_header.biSizeImage);
    if (!m_aBits) throw std::bad_alloc();
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT, void** ppvBits, HANDLE, DWORD)
{
    // Cleared first, so the caller sees null after every failure.
    if (ppvBits) *ppvBits = nullptr;
    if (pbmi == nullptr || !IsSupportedDib(pbmi->bmiHeader)) return nullptr;
    CGdiBitmap* pSection = nullptr;
    try {
        pSection = new CGdiBitmap(pbmi->bmiHeader, pbmi->bmiColors);
    } catch (const std::bad_alloc&) {
        return nullptr; // out of memory is a failed creation, as on the platform
    }
    // The bitmap still owns these bits, so the pointer lasts only as long as the bitmap.
    if (ppvBits) *ppvBits = pSection->GetBits();
    return pSection;
}

namespace {

void FillInfo(CGdiBitmap& section, BITMAPINFO* pbmi)
{
    BITMAPINFOHEADER& bih = pbmi->bmiHeader;
    // A bit count of 0 asks for the header. The caller's biSize is saved first because the
    // assignment overwrites it.
    if (bih.biBitCount == 0) {
        const DWORD nSize = bih.biSize;
        bih = section.GetHeader();
        bih.biSize = nSize == 0 ? sizeof(BITMAPINFOHEADER) : nSize;
        return;
    }
    // At equal depth the caller receives the bitmap's colours; otherwise its own table stays and
    // describes the destination.
    if (bih.biBitCount <= 8 && bih.biBitCount == section.GetHeader().biBitCount) {
        const auto& a = section.GetColorTable();
        std::copy(a.begin(), a.begin() + std::min<size_t>(a.size(), DibColorCount(bih)), pbmi->bmiColors);
    }
}

} // namespace

int GetDIBits(HDC, HBITMAP hbm, UINT nStart, UINT nLines, void* pBits, BITMAPINFO* pbmi, UINT)
{
    if (hbm == nullptr || pbmi == nullptr) return 0;
    // Must precede the destination surface, which is built from the header and colours filled in
    // here.
    FillInfo(*hbm, pbmi);
    if (pBits == nullptr) return 1;
    const BITMAPINFOHEADER& bih = pbmi->bmiHeader;
    const CSurface dst(bih, pbmi->bmiColors, pBits);
    const CSurface src = hbm->GetSurface();
    if (!dst.IsValid() || dst.GetWidth() != src.GetWidth() || nStart >= static_cast<UINT>(src.GetHeight()))
        return 0;
    // nStart is below the height at this point, so the unsigned subtraction can't wrap.
    const int nCount = static_cast<int>(std::min<UINT>(nLines, src.GetHeight() - nStart));
    // Line numbers count from the bottom; the destination is a band of nCount lines at the buffer's
    // start in its own row order.
    const int nSrcTop = src.GetHeight() - static_cast<int>(nStart) - nCount;
    // With 100 rows on both sides, nStart 20 and 10 lines, nSrcTop is 70. A bottom-up buffer
    // stores its last row first, so nDstTop = 90 is the buffer's start.
    const int nDstTop = bih.biHeight < 0 ? 0 : dst.GetHeight() - nCount;
    if (nDstTop < 0 || nCount > dst.GetHeight()) return 0;
    CopyPixels(dst, 0, nDstTop, src, 0, nSrcTop, src.GetWidth(), nCount);
    return nCount;
}

UINT GetDIBColorTable(HDC hdc, UINT nStart, UINT nCount, RGBQUAD* pOut)
{
    HBITMAP hbm = hdc ? hdc->GetSelectedBitmap() : nullptr;
    if (hbm == nullptr || pOut == nullptr) return 0;
    const auto& a = hbm->GetColorTable();
    if (nStart >= a.size()) return 0;
    // Asking for 10 entries from 250 in a table of 256 gives 6.
    const UINT n = std::min<UINT>(nCount, static_cast<UINT>(a.size()) - nStart);
    std::copy_n(a.begin() + nStart, n, pOut);
    return n;
}

UINT SetDIBColorTable(HDC hdc, UINT nStart, UINT nCount, const RGBQUAD* pIn)
{
    HBITMAP hbm = hdc ? hdc->GetSelectedBitmap() : nullptr;
    if (hbm == nullptr || pIn == nullptr) return 0;
    auto& a = hbm->GetColorTable();
    if (nStart >= a.size()) return 0;
    const UINT n = std::min<UINT>(nCount, static_cast<UINT>(a.size()) - nStart);
    // Only the table changes; the pixels keep their indices and so take on the new colours.
    std::copy_n(pIn, n, a.begin() + nStart);
    return n;
}

HBITMAP GetDefaultBitmap()
{
    // Built on first use and then shared by all callers, hence the stock mark.
    static HBITMAP s_hBitmap = [] {
        struct {
            BITMAPINFOHEADER bih;
            RGBQUAD aColors[2];
        } info{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 1, BI_RGB, 0, 0, 0, 0, 0}, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        auto* p = new CGdiBitmap(info.bih, info.aColors);
        p->MarkStock();
        return p;
    }();
    return s_hBitmap;
}
