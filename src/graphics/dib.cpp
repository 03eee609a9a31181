// CDIB: header blocks, creation forms, derived quantities, deferred pixels and reference counting.
#include "graphics/dib.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/dibpal.h"
#include "platform/core/largememory.h"
#include "platform/gdi/dc.h"

namespace {

// Largest pixel buffer an image may have; bigger headers are refused before anything is allocated.
constexpr long long kMaxImageBytes = 1LL << 30;
// With width and height capped at 65536, the products in Stride and ImageSize stay far inside 64
// bits.
constexpr int kMaxDimension = 1 << 16;

constexpr int kPaletteEntries = 256;

// Counted from the bare header, because BITMAPINFO already includes one colour: 256 entries give
// 40 + 1024 = 1064 bytes, and 0 entries leave no room for bmiColors at all.
size_t InfoBlockSize(int nEntries)
{
    return sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<size_t>(nEntries);
}

// The caller's height for the forms whose positive heights mean top-down; the one height that
// cannot be negated stays out of range.
int FlipHeight(int nHeight) { return nHeight == INT32_MIN ? nHeight : -nHeight; }

} // namespace

// Zeroed, so that row padding never holds stale memory.
BYTE* dib::AllocBits(long long nSize)
{
    return nSize < 0 ? nullptr : AllocZeroed<BYTE>(static_cast<size_t>(nSize)).release();
}

// Pairs with the calloc in NewInfoBlock; delete would not match it.
void CInfoBlockDeleter::operator()(BITMAPINFO* p) const { std::free(p); }

namespace dib {

bool IsValidBitCount(int nBitCount)
{
    switch (nBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        return true;
    default:
        return false;
    }
}

int ColorCount(const BITMAPINFOHEADER& header)
{
    // The bit count may come from an unchecked header, and shifting by 64 or more is undefined, so
    // large values never reach the shift.
    const unsigned long long nFull = header.biBitCount >= 32 ? ~0ULL : 1ULL << header.biBitCount;
    const unsigned long long nCount =
        header.biClrUsed != 0 && header.biClrUsed < nFull ? header.biClrUsed : nFull;
    // At 8 bits, biClrUsed 16 gives 16 and 0 gives 256; at 24 bits, 0 means 2^24 and so no table,
    // while 10 gives a table of 10.
    return nCount > kPaletteEntries ? 0 : static_cast<int>(nCount);
}

long long Stride(int nWidth, int nBitCount)
{
    if (nWidth < 0 || nWidth > kMaxDimension || nBitCount < 0 || nBitCount > 32)
        return -1;
    // Rounds bits up to bytes and then bytes up to a multiple of 4: 5 pixels of 24 bits are 120
    // bits, 15 bytes, and so a stride of 16.
    return ((static_cast<long long>(nBitCount) * nWidth + 7) / 8 + 3) & ~3LL;
}

long long ImageSize(int nWidth, int nHeight, int nBitCount)
{
    const long long nStride = Stride(nWidth, nBitCount);
    // The limit of 2^30 bytes also lets GetImageSize return its product as an int.
    if (nStride < 0 || nHeight < 0 || nHeight > kMaxDimension || nStride * nHeight > kMaxImageBytes)
        return -1;
    return nStride * nHeight;
}

} // namespace dib

IMPLEMENT_DYNCREATE(CDIB, CObject)

CDIB::CDIB() = default;

CDIB::~CDIB()
{
    ReleaseMemoryDC();
    FreeBits();
}

// ---- Header blocks ---------------------------------------------------------------------------

InfoBlockPtr CDIB::NewInfoBlock(int nEntries)
{
    return InfoBlockPtr(static_cast<BITMAPINFO*>(std::calloc(1, InfoBlockSize(nEntries))));
}

// Every creation form gets its header here, so this is where size and format are checked. A null
// result means refused or out of memory, and the image being re-created is still untouched at that
// point.
InfoBlockPtr CDIB::MakeInfoBlock(const CLayout& layout, const BITMAPINFO* pCopyFrom,
                                 const CDIBPal* pPalette)
{
    // INT32_MIN is ruled out first because std::abs cannot represent its result.
    if (layout.nHeight == INT32_MIN || !dib::IsValidBitCount(layout.nBitCount) ||
        dib::ImageSize(layout.nWidth, std::abs(layout.nHeight), layout.nBitCount) < 0)
        return nullptr;
    InfoBlockPtr pInfo = NewInfoBlock(layout.nEntries);
    if (!pInfo)
        return nullptr;
    // The source must hold nEntries colours directly behind its header. Fields not set below, such
    // as biClrUsed and biSizeImage, keep the source's values, so callers that change the size
    // correct them afterwards.
    if (pCopyFrom)
        std::memcpy(pInfo.get(), pCopyFrom, InfoBlockSize(layout.nEntries));
    BITMAPINFOHEADER& h = pInfo->bmiHeader;
    if (!pCopyFrom) {
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biPlanes = 1;
    }
    h.biWidth = layout.nWidth;
    // The stored height is never negative; the row direction lives only in m_bTopDown, which the
    // caller must pass on to Adopt. Feeding GetInfo() back into a creation form therefore loses a
    // top-down order.
    h.biHeight = std::abs(layout.nHeight);
    h.biBitCount = static_cast<WORD>(layout.nBitCount);
    if (pPalette) {
        PALETTEENTRY entries[kPaletteEntries];
        pPalette->GetEntries(0, kPaletteEntries, entries);
        RGBQUAD* pColors = reinterpret_cast<RGBQUAD*>(&pInfo->bmiHeader + 1);
        // PALETTEENTRY starts with red and RGBQUAD with blue, so the channels are moved one by one
        // rather than copied as a block.
        for (int i = 0; i < layout.nEntries && i < kPaletteEntries; ++i)
            pColors[i] = RGBQUAD{entries[i].peBlue, entries[i].peGreen, entries[i].peRed, 0};
    }
    return pInfo;
}

void CDIB::FreeBits()
{
    // Borrowed and loader-supplied rows are only forgotten here; their owner frees them.
    if (m_bOwnBits)
        std::free(m_pBits);
    m_pBits = nullptr;
    m_bOwnBits = FALSE;
}

void CDIB::Adopt(InfoBlockPtr pInfo, BYTE* pBits, BOOL bOwnBits, BOOL bTopDown)
{
    // Freeing first would destroy the very rows being adopted. Ownership also stays as it was, so
    // an image that owned them still frees them later.
    if (pBits && pBits == m_pBits) // re-created over its own rows: they stay as they were
        bOwnBits = m_bOwnBits;
    else
        FreeBits();
    // The old header block is freed by this assignment, so a caller that passed this image's own
    // header must not read it afterwards.
    m_pInfo = std::move(pInfo);
    m_pBits = pBits;
    m_bOwnBits = bOwnBits;
    m_bTopDown = bTopDown;
    // Every new image starts as not deferred; CreateDeferred sets its loader after this call for
    // that reason.
    m_nLoadArg = -1;
    m_pfnLoadBits = nullptr;
}

BOOL CDIB::CreateOwned(InfoBlockPtr pInfo, BOOL bTopDown)
{
    // Lets callers pass on the result of MakeInfoBlock without testing it.
    if (!pInfo)
        return FALSE;
    const BITMAPINFOHEADER& h = pInfo->bmiHeader;
    BYTE* pBits = dib::AllocBits(dib::ImageSize(h.biWidth, h.biHeight, h.biBitCount));
    if (!pBits)
        return FALSE;
    Adopt(std::move(pInfo), pBits, TRUE, bTopDown);
    return TRUE;
}

// The rows come zeroed, and a fill with 0 writes zeros in every format: it is left out.
BOOL CDIB::CreateFilled(InfoBlockPtr pInfo, BOOL bTopDown, COLORREF crFill)
{
    if (!CreateOwned(std::move(pInfo), bTopDown))
        return FALSE;
    if (crFill != 0)
        Fill(crFill);
    // Sent after the fill, so an override sees the finished pixels.
    OnImageChanged();
    return TRUE;
}

// ---- Creation --------------------------------------------------------------------------------

BOOL CDIB::Create(const BITMAPINFO* pHeader, BYTE* pBits, BOOL bCopy)
{
    if (!pHeader)
        return FALSE;
    const BITMAPINFOHEADER& h = pHeader->bmiHeader;
    InfoBlockPtr pInfo = MakeInfoBlock({h.biWidth, h.biHeight, h.biBitCount, dib::ColorCount(h)},
                                       pHeader, nullptr);
    if (!pInfo)
        return FALSE;
    const long long nSize = dib::ImageSize(h.biWidth, std::abs(h.biHeight), h.biBitCount);
    BYTE* pRows = pBits;
    // The copy is finished before Adopt frees the old rows, so pBits may point into this image's
    // own pixels. Without bCopy the rows are borrowed and must outlive their use here; with bCopy
    // and no pBits the image comes out zeroed.
    if (bCopy) {
        pRows = dib::AllocBits(nSize);
        if (!pRows)
            return FALSE;
        if (pBits)
            std::memcpy(pRows, pBits, static_cast<size_t>(nSize));
    }
    Adopt(std::move(pInfo), pRows, bCopy, h.biHeight < 0);
    OnImageChanged();
    return TRUE;
}

BOOL CDIB::Create(const BITMAPINFO* pHeader, int nWidth, int nHeight, COLORREF crFill)
{
    if (!pHeader)
        return FALSE;
    const BITMAPINFOHEADER& h = pHeader->bmiHeader;
    InfoBlockPtr pInfo =
        MakeInfoBlock({nWidth, nHeight, h.biBitCount, dib::ColorCount(h)}, pHeader, nullptr);
    // The copied header still carries the image size of its source, which no longer fits the new
    // dimensions.
    if (pInfo)
        pInfo->bmiHeader.biSizeImage = static_cast<DWORD>(
            dib::ImageSize(nWidth, std::abs(nHeight), h.biBitCount));
    return CreateFilled(std::move(pInfo), nHeight < 0, crFill);
}

BOOL CDIB::Create(CDIBPal* pPalette, int nWidth, int nHeight, COLORREF crFill)
{
    if (!pPalette)
        return FALSE;
    return CreateFilled(MakeInfoBlock({nWidth, nHeight, 8, kPaletteEntries}, nullptr, pPalette),
                        nHeight < 0, crFill);
}

BOOL CDIB::CreateFromBits(int nWidth, int nHeight, BYTE* pBits, int nBitCount)
{
    // Up to 8 bits the table gets its full 2^n entries, 16 at 4 bits, all zero until someone fills
    // them through GetColors.
    const int nEntries = nBitCount >= 1 && nBitCount <= 8 ? 1 << nBitCount : 0;
    InfoBlockPtr pInfo = MakeInfoBlock({nWidth, FlipHeight(nHeight), nBitCount, nEntries}, nullptr, nullptr);
    if (!pInfo)
        return FALSE;
    // A height of 100 was flipped to -100 for the layout and is stored as 100, so the direction
    // has to come from the original sign.
    Adopt(std::move(pInfo), pBits, FALSE, nHeight > 0);
    OnImageChanged();
    return TRUE;
}

BOOL CDIB::CreateFromBits(CDIBPal* pPalette, int nWidth, int nHeight, BYTE* pBits, int nBitCount)
{
    if (!pPalette)
        return FALSE;
    InfoBlockPtr pInfo =
        MakeInfoBlock({nWidth, FlipHeight(nHeight), nBitCount, kPaletteEntries}, nullptr, pPalette);
    if (!pInfo)
        return FALSE;
    Adopt(std::move(pInfo), pBits, FALSE, nHeight > 0);
    OnImageChanged();
    return TRUE;
}

BOOL CDIB::CreateDeferred(int nWidth, int nHeight, int nArg, BitsLoader pfnLoader)
{
    return CreateDeferred(nullptr, nWidth, nHeight, nArg, pfnLoader);
}

// A null palette leaves the 256 entries zero (the form without a palette).
BOOL CDIB::CreateDeferred(CDIBPal* pPalette, int nWidth, int nHeight, int nArg,
                          BitsLoader pfnLoader)
{
    InfoBlockPtr pInfo =
        MakeInfoBlock({nWidth, FlipHeight(nHeight), 8, kPaletteEntries}, nullptr, pPalette);
    if (!pInfo)
        return FALSE;
    Adopt(std::move(pInfo), nullptr, FALSE, nHeight > 0);
    // Must follow Adopt, which clears both fields. No change notice is sent, as there are no
    // pixels yet.
    m_nLoadArg = nArg;
    m_pfnLoadBits = pfnLoader;
    return TRUE;
}

// ---- Deferred pixels and reference counting --------------------------------------------------

BOOL CDIB::LoadBits()
{
    // Rows already present are kept, so repeated calls load once. If the loader answers null, the
    // next call tries again.
    if (m_pfnLoadBits && !m_pBits)
        m_pBits = m_pfnLoadBits(m_nLoadArg);
    return m_pBits != nullptr;
}

BitsLoader CDIB::UnloadBits()
{
    // Only deferred images drop their rows, since only they can fetch them again; on any other
    // image this changes nothing and returns null.
    if (m_pfnLoadBits)
        m_pBits = nullptr;
    return m_pfnLoadBits;
}

int CDIB::AddRef() { return ++m_nRefCount; }

// The count starts at 0, so each holder must call AddRef before its Release. The image must come
// from new, and the count is kept in a local because the member is gone after the delete.
int CDIB::Release()
{
    const int nCount = --m_nRefCount;
    if (nCount == 0)
        delete this;
    return nCount;
}

// ---- Queries ---------------------------------------------------------------------------------

BOOL CDIB::OnImageChanged() { return TRUE; }

int CDIB::GetBitCount() const { return m_pInfo ? m_pInfo->bmiHeader.biBitCount : DIB_NONE; }

int CDIB::GetColorCount() const { return m_pInfo ? dib::ColorCount(m_pInfo->bmiHeader) : 0; }

RGBQUAD* CDIB::GetColors() const
{
    // The table is found right behind the header, where MakeInfoBlock writes it. The pointer is
    // non-null even when there are no entries, so GetColorCount has to be asked first.
    return m_pInfo ? reinterpret_cast<RGBQUAD*>(&m_pInfo->bmiHeader + 1) : nullptr;
}

int CDIB::GetWidth() const { return m_pInfo ? m_pInfo->bmiHeader.biWidth : 0; }

int CDIB::GetHeight() const { return m_pInfo ? m_pInfo->bmiHeader.biHeight : 0; }

CRect CDIB::GetRect() const { return CRect(0, 0, GetWidth(), GetHeight()); }

int CDIB::GetStride() const
{
    return m_pInfo ? static_cast<int>(dib::Stride(m_pInfo->bmiHeader.biWidth,
                                                  m_pInfo->bmiHeader.biBitCount))
                   : 0;
}

int CDIB::GetImageSize() const
{
    return m_pInfo ? GetStride() * m_pInfo->bmiHeader.biHeight : 0;
}

// The step from one picture row to the row below it: bottom-up images store that row earlier in
// memory, hence the minus.
int CDIB::GetRowStep() const { return m_bTopDown ? GetStride() : -GetStride(); }

BYTE* CDIB::GetPixelAddress(int x, int y) const
{
    if (!m_pBits || !m_pInfo)
        return nullptr;
    const BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
    if (x < 0 || x >= h.biWidth || y < 0 || y >= h.biHeight)
        return nullptr;
    // In a bottom-up image of height 100, y = 0 is stored row 99.
    const int nRow = m_bTopDown ? y : h.biHeight - 1 - y;
    // Below 8 bits this is the byte that contains the pixel: x = 3 at 4 bits gives byte 1, and the
    // caller still has to pick the half.
    return m_pBits + static_cast<long long>(nRow) * GetStride() +
           static_cast<long long>(x) * h.biBitCount / 8;
}

BOOL CDIB::Scroll(int, int) { return TRUE; }

BOOL CDIB::SetViewSize(CSize) { return TRUE; }

int CDIB::GetPhase() const { return DIB_NONE; }

int CDIB::SetPhase(int) { return DIB_NONE; }

int CDIB::GetPhaseCount() const { return 0; }
