/*
 * Governs how long drawing objects live and describes them to callers. Stock objects are made on
 * first request, marked and kept in a table, so deletion passes them by. The wrapper class holds
 * one handle between Attach and Detach or DeleteObject, and its destructor deletes what is still
 * held.
 */
#include "platform/gdi/gdiobject.h"

#include <cstring>

#include "platform/gdi/brush.h"
#include "platform/gdi/dibsection.h"
#include "platform/gdi/font.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/rgn.h"

BOOL DeleteObject(HGDIOBJ hObject)
{
    // A selected object is still in use by a device context, so it is refused until deselected.
    if (hObject == nullptr || hObject->IsSelected()) return FALSE;
    // A stock object stays alive but the call reports success; the table and other users still
    // point to it.
    if (!hObject->IsStock()) delete hObject;
    return TRUE;
}

namespace {

HGDIOBJ MakeStock(int nIndex)
{
    switch (nIndex) {
    case WHITE_BRUSH: return new CGdiBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH: return new CGdiBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return new CGdiBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return new CGdiBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return new CGdiBrush(RGB(0, 0, 0));
    case NULL_BRUSH: return new CGdiBrush();
    case WHITE_PEN: return new CGdiPen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN: return new CGdiPen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN: return new CGdiPen(PS_NULL, 0, 0);
    case SYSTEM_FONT: return CreateDefaultFont();
    case DEFAULT_PALETTE: return CreateDefaultPalette();
    default: return nullptr;
    }
}

} // namespace

HGDIOBJ GetStockObject(int nIndex)
{
    constexpr int kCount = DEFAULT_PALETTE + 1;
    static HGDIOBJ s_aStock[kCount] = {};
    if (nIndex < 0 || nIndex >= kCount) return nullptr;
    // An index without an object, such as 9, stays null and is looked up again each time.
    if (s_aStock[nIndex] == nullptr) {
        s_aStock[nIndex] = MakeStock(nIndex);
        if (s_aStock[nIndex]) s_aStock[nIndex]->MarkStock();
    }
    return s_aStock[nIndex];
}

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

namespace {

template <class T> int CopyOut(const T& value, int nBytes, void* pOut)
{
    // A null buffer asks for the size; a short one gets nothing written, never a partial copy.
    if (pOut == nullptr) return sizeof(T);
    if (nBytes < static_cast<int>(sizeof(T))) return 0;
    std::memcpy(pOut, &value, sizeof(T));
    return sizeof(T);
}

} // namespace

int GetObject(HGDIOBJ h, int nBytes, void* pOut)
{
    if (h == nullptr) return 0;
    switch (h->GetKind()) {
    case GdiKind::Font: return CopyOut(static_cast<HFONT>(h)->GetLogFont(), nBytes, pOut);
    // The cast sets the size copied: a WORD, so two bytes.
    case GdiKind::Palette: return CopyOut(static_cast<WORD>(static_cast<HPALETTE>(h)->GetEntries().size()), nBytes, pOut);
    case GdiKind::Bitmap: {
        auto* pBitmap = static_cast<HBITMAP>(h);
        const BITMAPINFOHEADER& bih = pBitmap->GetHeader();
        // The height is positive even for top-down sections, and the bits pointer leads to the
        // live pixels, not a copy.
        const BITMAP bm{0, bih.biWidth, pBitmap->GetHeight(), DibStride(bih.biWidth, bih.biBitCount), 1, bih.biBitCount,
                        pBitmap->GetBits()};
        return CopyOut(bm, nBytes, pOut);
    }
    default: return 0;
    }
}

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ h)
{
    // A held handle is never replaced; it has to be detached or deleted first.
    if (h == nullptr || m_hObject != nullptr) return FALSE;
    m_hObject = h;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    // Clearing the member keeps the destructor from deleting what the caller now owns.
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr) return FALSE;
    const BOOL bOk = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return bOk;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // The wrapper may be destroyed as usual, since deletion leaves the shared stock object alone.
    return Attach(GetStockObject(nIndex));
}
