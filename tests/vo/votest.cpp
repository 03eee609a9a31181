/*
 * Builds images, objects and a live window whose colours a test can predict from a small index.
 * Images share one colour table, so an 8-bit sprite with index i shows as VoTestColor(i), the
 * value ClientPixel is compared with. SetUpWindow links frame, child, document, list and sink, and
 * must run before ClientPixel or List.
 */
#include "votest.h"

#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"

// Entry 3 is (24, 48, 224). The masks wrap, so the table repeats after 32 entries: only indices 0
// to 31 can be told apart by colour.
COLORREF VoTestColor(int i) { return RGB((8 * i) & 0xF8, (16 * i) & 0xF8, (248 - 8 * i) & 0xF8); }

CDIB* NewTestImage(int nWidth, int nHeight, int nBitCount, COLORREF crFill, bool bSprite)
{
    std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(block.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = static_cast<WORD>(nBitCount);
    for (int i = 0; i < 256; ++i) {
        const COLORREF cr = VoTestColor(i);
        // RGBQUAD stores blue first, the reverse of COLORREF.
        pInfo->bmiColors[i] = RGBQUAD{GetBValue(cr), GetGValue(cr), GetRValue(cr), 0};
    }
    CDIB* pImage = bSprite ? new CSprite : new CDIB;
    pImage->Create(pInfo, nWidth, nHeight, crFill);
    pImage->AddRef();
    return pImage;
}

CSprite* NewTestSprite(int nWidth, int nHeight, int nIndex)
{
    // The cast holds because passing true makes NewTestImage create a CSprite.
    return static_cast<CSprite*>(NewTestImage(nWidth, nHeight, 8, static_cast<COLORREF>(nIndex), true));
}

CVisualObject* NewObject(CDIB* pImage, int x, int y, int nLevel)
{
    auto* pObject = new CVisualObject;
    pObject->SetDIB(pImage);
    pObject->SetPosition(x, y);
    pObject->SetLevel(nLevel);
    return pObject;
}

void SetIndex(CDIB& dib, int x, int y, BYTE nIndex) { *dib.GetPixelAddress(x, y) = nIndex; }

void CVoWindowTest::SetUpWindow(int cx, int cy, int nBackground, CSize sizeBackground)
{
    LPCTSTR lpszClass = AfxRegisterWndClass(0);
    ASSERT_TRUE(m_frame.CreateEx(0, lpszClass, "vo", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, cx + 20,
                                 cy + 20, nullptr, 0));
    m_pWindow = new CVOWindow;
    ASSERT_TRUE(m_pWindow->CreateEx(0, lpszClass, "", WS_CHILD | WS_VISIBLE, CRect(CPoint(10, 10), CSize(cx, cy)),
                                    &m_frame, kID));
    m_doc.RegisterWindow(m_pWindow, kID);
    // The sink gets its window before the list starts reporting to it.
    m_sink.SetWindow(m_pWindow);
    m_doc.CreateObjectList(kID)->SetOwner(&m_sink);
    // An empty size stands for a background as large as the view, which leaves nothing to scroll.
    if (sizeBackground == CSize())
        sizeBackground = CSize(cx, cy);
    ASSERT_TRUE(m_doc.SetImage(NewTestImage(sizeBackground.cx, sizeBackground.cy, 16, VoTestColor(nBackground)),
                               kID));
    m_driver.RunUntilIdle();
}

COLORREF CVoWindowTest::ClientPixel(int x, int y)
{
    CDC* pDC = m_pWindow->GetDC();
    const COLORREF cr = pDC->GetPixel(x, y);
    m_pWindow->ReleaseDC(pDC);
    return cr;
}
