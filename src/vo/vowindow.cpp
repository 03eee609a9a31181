// CVOWindow: the back buffer, composing into it and presenting it.
#include "vo/vowindow.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/sysmetrics.h"
#include "vo/gamedoc.h"
#include "vo/visualobjectlist.h"

IMPLEMENT_DYNCREATE(CVOWindow, CView)

namespace {

// The background's header block with its row order in the height's sign and its size cut to the
// screen, as the section is made from it.
std::vector<BYTE> BackBufferHeader(const CDIB& background)
{
    // The colour table follows the header in the copy, so the section and the CDIB are made with
    // the background's colours.
    const size_t nBytes = sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * background.GetColorCount();
    std::vector<BYTE> block(nBytes);
    std::memcpy(block.data(), background.GetInfo(), nBytes);
    BITMAPINFOHEADER& h = reinterpret_cast<BITMAPINFO*>(block.data())->bmiHeader;
    h.biWidth = std::min(background.GetWidth(), GetSystemMetrics(SM_CXSCREEN));
    // On an 800 by 600 screen a top-down background of 2000 by 1500 yields 800 by -600; a negative
    // height marks top-down rows.
    h.biHeight = std::min(background.GetHeight(), GetSystemMetrics(SM_CYSCREEN));
    h.biSizeImage = 0;
    if (background.IsTopDown())
        h.biHeight = -h.biHeight;
    return block;
}

} // namespace

CVOWindow::~CVOWindow()
{
    DeleteBackBuffer();
    delete m_pPalette;
    m_pPalette = nullptr;
    m_pDocument = nullptr;
}

void CVOWindow::SetDocument(CGameDoc* pDoc) { CView::SetDocument(pDoc); }

CGameDoc* CVOWindow::GetGameDoc() const { return dynamic_cast<CGameDoc*>(m_pDocument); }

void CVOWindow::DeleteBackBuffer()
{
    // The CDIB goes first because it works on the section's pixels, and the DC goes before the
    // section because a bitmap cannot be deleted while it is selected into a DC. The cleared
    // members make a second call harmless.
    delete m_pBackBuffer;
    m_pBackBuffer = nullptr;
    if (m_hMemDC)
        ::DeleteDC(m_hMemDC);
    m_hMemDC = nullptr;
    if (m_hBackSection)
        ::DeleteObject(m_hBackSection);
    m_hBackSection = nullptr;
}

// Whatever the answer, *ppOld receives the previous palette, which the caller must select back
// when it has finished drawing.
BOOL CVOWindow::RealizeOn(CDC* pDC, CPalette** ppOld)
{
    *ppOld = pDC->SelectPalette(m_pPalette, TRUE);
    return pDC->RealizePalette() != 0;
}

BOOL CVOWindow::CreateBackBuffer(CDIB* pBackground)
{
    // The old palette and buffer are dropped before the background is accepted, so a FALSE result
    // leaves the window without a buffer, and Compose and Present then do nothing.
    delete m_pPalette;
    m_pPalette = nullptr;
    // Only images of up to 8 bits per pixel get a palette; for others m_pPalette stays null and
    // the palette steps are skipped throughout.
    if (pBackground && pBackground->GetInfo() && pBackground->GetBitCount() <= 8) {
        m_pPalette = new CDIBPal;
        if (!m_pPalette->CreateFromDIB(*pBackground, FALSE)) {
            delete m_pPalette;
            m_pPalette = nullptr;
        }
    }
    DeleteBackBuffer();
    if (!pBackground || !pBackground->GetInfo())
        return FALSE;
    CDC* pDC = GetDC();
    CPalette* pOldPalette = nullptr;
    if (m_pPalette)
        RealizeOn(pDC, &pOldPalette);
    const std::vector<BYTE> header = BackBufferHeader(*pBackground);
    const auto* pHeader = reinterpret_cast<const BITMAPINFO*>(header.data());
    void* pBits = nullptr;
    m_hBackSection = ::CreateDIBSection(*pDC, pHeader, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (m_hBackSection) {
        m_hMemDC = ::CreateCompatibleDC(*pDC);
        ::SelectObject(m_hMemDC, m_hBackSection);
    }
    if (m_pPalette)
        pDC->SelectPalette(pOldPalette, TRUE);
    ReleaseDC(pDC);
    m_pBackBuffer = new CDIB;
    // The CDIB is set on the section's pixels, so what is drawn through it can be copied out by
    // BitBlt from m_hMemDC. If one of the three parts fails, all are released.
    if (!m_hBackSection || !m_hMemDC || !m_pBackBuffer->Create(pHeader, static_cast<BYTE*>(pBits), FALSE)) {
        DeleteBackBuffer();
        return FALSE;
    }
    // The view starts again at origin 0,0; a caller that wants to keep its scroll position must
    // restore it, as OnDisplayChange does.
    GetClientRect(&m_rcView);
    return TRUE;
}

// pBackground only shapes the buffer and palette. Compose takes its pixels from GetBackground,
// which must already return this image for it to show.
BOOL CVOWindow::SetBackground(CDIB* pBackground)
{
    if (!CreateBackBuffer(pBackground))
        return FALSE;
    Compose(nullptr);
    Present(nullptr, nullptr);
    return TRUE;
}

CDIB* CVOWindow::GetBackground()
{
    CGameDoc* pDoc = GetGameDoc();
    return pDoc ? pDoc->GetImage(m_nID) : nullptr;
}

CVisualObjectList* CVOWindow::GetObjectList()
{
    CGameDoc* pDoc = GetGameDoc();
    return pDoc ? pDoc->FindObjectList(m_nID) : nullptr;
}

CRect CVOWindow::ToWorld(const RECT& rcClient) const
{
    CRect rc(rcClient);
    rc.OffsetRect(m_rcView.left, m_rcView.top);
    return rc;
}

void CVOWindow::Compose(const RECT* pRect)
{
    CDIB* pBackground = GetBackground();
    if (!pBackground || !m_pBackBuffer)
        return;
    // Only the part of the view covered by the background is composed. With the view at
    // (100,50,740,530), client (10,10,30,30) becomes world (110,60,130,80), and those 20 by 20
    // pixels land at buffer position (10,10).
    const CRect rcBuffer = m_rcView & pBackground->GetRect();
    CRect rc = rcBuffer;
    if (pRect)
        rc &= ToWorld(*pRect);
    if (rc.IsRectEmpty())
        return;
    // While locked, the rectangle is only noted; the Flush of the outermost EndUpdate composes it
    // later.
    if (m_bLocked) {
        AddDirtyRect(rc);
        return;
    }
    {
        CBitsHold hold(*pBackground);
        pBackground->Blt(m_pBackBuffer, rc.left - rcBuffer.left, rc.top - rcBuffer.top, rc.Width(), rc.Height(),
                         rc.left, rc.top, DIB_NOKEY);
    }
    // The list runs in ascending level, so higher objects cover lower ones. The clip rc confines
    // them to the area just restored from the background.
    if (CVisualObjectList* pList = GetObjectList())
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            pList->GetNextObject(pos)->Draw(m_pBackBuffer, &rc, &m_rcView);
}

void CVOWindow::Present(CDC* pDC, const RECT* pRect)
{
    if (!m_pBackBuffer || !m_hMemDC || m_bLocked)
        return;
    CDC* pOwnDC = pDC ? nullptr : GetDC();
    CDC* pTarget = pDC ? pDC : pOwnDC;
    CRect rc;
    if (pRect)
        rc = *pRect;
    else
        GetClientRect(&rc);
    CRect rcClip;
    pTarget->GetClipBox(&rcClip);
    // During OnPaint the clip box bounds the invalid area, so no more than that is copied. The
    // buffer's own bounds matter when the client area is larger than the background.
    rc &= rcClip;
    rc &= m_pBackBuffer->GetRect();
    if (!rc.IsRectEmpty()) {
        CPalette* pOldPalette = nullptr;
        if (m_pPalette)
            RealizeOn(pTarget, &pOldPalette);
        // Source and destination share coordinates because the buffer is laid out relative to the
        // view, not the world.
        pTarget->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), m_hMemDC, rc.left, rc.top, SRCCOPY);
        if (m_pPalette)
            pTarget->SelectPalette(pOldPalette, TRUE);
    }
    if (pOwnDC)
        ReleaseDC(pOwnDC);
}

void CVOWindow::Refresh()
{
    Compose(nullptr);
    Present(nullptr, nullptr);
}

BOOL CVOWindow::SelectAndRealizePalette(BOOL bBackground)
{
    if (!m_pPalette)
        return FALSE;
    CDC* pDC = GetDC();
    CPalette* pOld = pDC->SelectPalette(m_pPalette, bBackground);
    const UINT nChanged = pDC->RealizePalette();
    pDC->SelectPalette(pOld, TRUE);
    ReleaseDC(pDC);
    // Without changed entries the pixels on the screen still look right, so no repaint is
    // requested.
    if (nChanged == 0)
        return FALSE;
    Invalidate(TRUE);
    return TRUE;
}
