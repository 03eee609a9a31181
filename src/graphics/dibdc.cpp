// CDIB on device contexts: 1:1 drawing and the memory device context over a DIB section.
#include <cstring>
#include <vector>

#include "graphics/dib.h"
#include "platform/gdi/dc.h"

// The header block with the row order in the height's sign, as the drawing calls take it.
std::vector<BYTE> CDIB::GetSignedInfo() const
{
    // The colour table is included because GDI looks for it directly after the header.
    const size_t nBytes = sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * GetColorCount();
    std::vector<BYTE> block(nBytes);
    // The sign is changed in a copy, since m_pInfo keeps a positive height whatever the row order.
    std::memcpy(block.data(), m_pInfo.get(), nBytes);
    BITMAPINFO* pInfo = reinterpret_cast<BITMAPINFO*>(block.data());
    if (m_bTopDown)
        pInfo->bmiHeader.biHeight = -pInfo->bmiHeader.biHeight;
    return block;
}

// rcSource counts rows from the top of the picture. For rows 10 to 30 of an image 100 high, ySrc
// is 10 when top-down and 70 when bottom-up.
BOOL CDIB::DrawPart(CDC* pDC, int x, int y, const CRect& rcSource)
{
    if (!pDC || !m_pInfo || !m_pBits)
        return FALSE;
    // The drawing call counts source lines from the bottom line of a bottom-up image.
    const int ySrc = m_bTopDown ? rcSource.top : CDIB::GetHeight() - rcSource.bottom;
    const std::vector<BYTE> info = GetSignedInfo();
    return pDC->StretchDIBits(x, y, rcSource.Width(), rcSource.Height(), rcSource.left, ySrc,
                              rcSource.Width(), rcSource.Height(), m_pBits,
                              reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                              SRCCOPY) != 0;
}

BOOL CDIB::Draw(CDC* pDC, int x, int y)
{
    return DrawPart(pDC, x, y, CRect(0, 0, CDIB::GetWidth(), CDIB::GetHeight()));
}

CDC* CDIB::GetMemoryDC(CDC* pRefDC)
{
    // A second call returns the existing context and ignores pRefDC.
    if (m_pDC || !m_pInfo)
        return m_pDC.get();
    // ReleaseMemoryDC makes the matching UnloadBits call.
    LoadBits();
    // Declared outside the branch because pRefDC may point to it until the end of the function.
    CDC screenDC;
    if (!pRefDC) {
        screenDC.CreateInfoDC();
        pRefDC = &screenDC;
    }
    const std::vector<BYTE> info = GetSignedInfo();
    void* pSectionBits = nullptr;
    HBITMAP hSection = ::CreateDIBSection(*pRefDC, reinterpret_cast<const BITMAPINFO*>(info.data()),
                                          DIB_RGB_COLORS, &pSectionBits, nullptr, 0);
    auto pDC = std::make_unique<CDC>();
    if (!hSection || !pDC->CreateCompatibleDC(pRefDC)) {
        ::DeleteObject(hSection);
        return nullptr;
    }
    // The section was made from the signed header, so its rows lie in the same order as m_pBits
    // and one block copy is enough.
    if (m_pBits)
        std::memcpy(pSectionBits, m_pBits, static_cast<size_t>(GetImageSize()));
    pDC->SelectObject(hSection);
    // The members are set only once both the section and its context exist.
    m_hSection = hSection;
    m_pDC = std::move(pDC);
    return m_pDC.get();
}

BOOL CDIB::SyncFromDC()
{
    if (!m_pDC || !m_pBits)
        return FALSE;
    // With the signed height GetDIBits returns the rows in the order m_pBits already has.
    std::vector<BYTE> info = GetSignedInfo();
    if (::GetDIBits(*m_pDC, m_hSection, 0, static_cast<UINT>(CDIB::GetHeight()), m_pBits,
                    reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == 0)
        return FALSE;
    return OnImageChanged();
}

void CDIB::ReleaseMemoryDC()
{
    if (m_pDC) {
        // The context goes first, because GDI does not delete a bitmap that is still selected into
        // one.
        m_pDC->DeleteDC();
        m_pDC.reset();
        ::DeleteObject(m_hSection);
        m_hSection = nullptr;
    }
    UnloadBits();
}
