/*
 * Paints an image the control holds a reference to, either straight onto the window or composed
 * off screen over what lies beneath. SetImage swaps the image and repaints the parent's area at
 * once; a paint message reaches Paint, which selects the image's palette and branches on the draw
 * mode. The composed path copies the pixels already on the DC, draws the aligned image over them
 * and puts out the result, so it depends on the parent having painted first.
 */
#include "ui/dibstatic.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/dib.h"
#include "graphics/dibpal.h"
#include "graphics/sprite.h"
#include "platform/gdi/dc.h"
#include "ui/skinimage.h"

IMPLEMENT_DYNAMIC(CDIBStatic, CStatic)

namespace {

// Moves [nStart, nEnd) to the client's edge or centre by the two alignment bits (1 low edge,
// 2 high edge, 3 centred, 0 unchanged).
int AlignOffset(int nBits, int nStart, int nEnd, int nClientStart, int nClientEnd)
{
    // A 20-pixel image at 0 in a 100-pixel client moves by 0, 80 or 40 for bits 1, 2 and 3.
    switch (nBits) {
    case 1:
        return nClientStart - nStart;
    case 2:
        return nClientEnd - nEnd;
    case 3:
        return (nClientStart + nClientEnd - nStart - nEnd) / 2;
    default:
        return 0;
    }
}

// An image of the client size and the display's depth (8 to 24 bits) holding the pixels the DC
// shows under the control; the header otherwise comes from the shown image.
BOOL CaptureUnder(CDC* pDC, const CDIB& shown, const CRect& rcClient, CDIB& canvas)
{
    const int nBits = std::clamp(pDC->GetDeviceCaps(BITSPIXEL), 8, 24);
    // Room for a full colour table whatever the shown image carries.
    std::vector<BYTE> header(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    std::memcpy(header.data(), shown.GetInfo(),
                sizeof(BITMAPINFOHEADER) + static_cast<size_t>(shown.GetColorCount()) * sizeof(RGBQUAD));
    auto* pHeader = reinterpret_cast<BITMAPINFO*>(header.data());
    pHeader->bmiHeader.biBitCount = static_cast<WORD>(nBits);
    if (!canvas.Create(pHeader, rcClient.Width(), rcClient.Height(), 0))
        return FALSE;
    CDC* pCanvasDC = canvas.GetMemoryDC(pDC);
    const BOOL bCopied = pCanvasDC && pCanvasDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pDC,
                                                        rcClient.left, rcClient.top, SRCCOPY) &&
                         canvas.SyncFromDC();
    // Reached after a failed copy too, so the memory DC is given back either way.
    canvas.ReleaseMemoryDC();
    return bCopied;
}

} // namespace

CRect AlignImageRect(CRect rcImage, const CRect& rcClient, int nAlign)
{
    // DSA_RIGHT | DSA_BOTTOM is 0xA: its low two bits give 2 for x, the next two give 2 for y.
    rcImage.OffsetRect(AlignOffset(nAlign & 3, rcImage.left, rcImage.right, rcClient.left, rcClient.right),
                       AlignOffset((nAlign >> 2) & 3, rcImage.top, rcImage.bottom, rcClient.top, rcClient.bottom));
    return rcImage;
}

CDIBStatic::~CDIBStatic()
{
    if (m_pImage)
        m_pImage->Release();
}

BOOL CDIBStatic::SetImage(CDIB* pImage, int nAlign)
{
    // The old reference goes first, so handing in the held image again needs a further reference
    // from the caller.
    if (m_pImage)
        m_pImage->Release();
    m_nAlign = nAlign;
    m_pImage = pImage;
    // The parent is invalidated so that its background replaces the old image before a composed
    // paint copies it.
    if (CWnd* pParent = GetSafeHwnd() ? GetParent() : nullptr) {
        CRect rc;
        GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
        pParent->InvalidateRect(&rc, TRUE);
        pParent->UpdateWindow();
    }
    return m_pImage != nullptr;
}

BOOL CDIBStatic::SetImageById(int nGraphicID, int nColumns, int nAlign)
{
    return SetImage(LoadGraphicPhased(nGraphicID, 1, nColumns, TRUE, TRUE), nAlign);
}

int CDIBStatic::SetDrawMode(int nDrawMode)
{
    const int nOld = m_nDrawMode;
    m_nDrawMode = nDrawMode;
    return nOld;
}

void CDIBStatic::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    if (pDC)
        Paint(pDC);
    EndPaint(&ps);
}

void CDIBStatic::Paint(CDC* pDC)
{
    CDIBPal palette;
    if (!m_pImage || !palette.CreateFromDIB(*m_pImage, FALSE))
        return;
    CPalette* pOldPalette = pDC->SelectPalette(&palette, TRUE);
    pDC->RealizePalette();
    if (m_nDrawMode == DSM_COMPOSED) {
        DrawComposed(pDC);
    } else {
        // Drawn at the client origin; m_nAlign matters only to the composed path.
        CBitsHold hold(*m_pImage);
        m_pImage->Draw(pDC, 0, 0);
    }
    // The local palette has to leave the DC before it is destroyed on return.
    pDC->SelectPalette(pOldPalette, TRUE);
}

void CDIBStatic::DrawComposed(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CDIB canvas;
    if (!CaptureUnder(pDC, *m_pImage, rcClient, canvas))
        return;
    const CRect rcImage = AlignImageRect(m_pImage->GetRect(), rcClient, m_nAlign);
    {
        CBitsHold hold(*m_pImage);
        m_pImage->Blt(&canvas, rcImage.left, rcImage.top, rcImage.Width(), rcImage.Height(), 0, 0, DIB_NOKEY);
    }
    canvas.Draw(pDC, 0, 0);
}
