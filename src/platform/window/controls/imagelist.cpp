/*
 * Stores small pictures of equal size as pixels with an opacity flag for each, and draws them one
 * pixel at a time. Bitmaps and packed DIBs are both brought to top-down 32-bit pixels and then cut
 * into images by AddPixels. The ImageList_ functions check a handle against a set of live lists
 * before they use it. CImageList holds one such handle and passes its work on to them.
 */
#include "platform/window/controls/imagelist.h"

#include <set>
#include <vector>

#include "platform/core/resources.h"
#include "platform/gdi/dc.h"

class CImageListData {
public:
    int cx = 0;
    int cy = 0;
    struct Image {
        std::vector<DWORD> pixels; // 0x00RRGGBB, top row first
        std::vector<bool> opaque;
    };
    std::vector<Image> images;
};

namespace {

// A list is in this set from ImageList_Create to ImageList_Destroy, so a handle can be tested
// without dereferencing it.
std::set<HIMAGELIST>& LiveLists()
{
    static auto* pLists = new std::set<HIMAGELIST>;
    return *pLists;
}

// Swaps red and blue: the pixel 0x00112233 becomes the COLORREF 0x00332211.
COLORREF ToColorRef(DWORD dwPixel) { return RGB((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF); }

// Appends images cut from top-down 32-bit pixels of a picture cxPicture wide.
int AddPixels(HIMAGELIST himl, const std::vector<DWORD>& pixels, int cxPicture, int cyPicture, COLORREF crMask)
{
    if (!ImageList_IsValid(himl) || himl->cx <= 0 || cxPicture < himl->cx) return -1;
    const int nFirst = static_cast<int>(himl->images.size());
    // Rows beyond the image height are ignored; if the picture is lower, the missing rows stay
    // transparent.
    const int rows = std::min(cyPicture, himl->cy);
    // Takes full columns only: a picture 50 wide with cx 16 gives 3 images, and the last 2 pixel
    // columns are dropped.
    for (int x0 = 0; x0 + himl->cx <= cxPicture; x0 += himl->cx) {
        CImageListData::Image img;
        img.pixels.assign(static_cast<size_t>(himl->cx) * himl->cy, 0);
        img.opaque.assign(img.pixels.size(), false);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < himl->cx; ++x) {
                const DWORD dw = pixels[static_cast<size_t>(y) * cxPicture + x0 + x] & 0xFFFFFF;
                const size_t i = static_cast<size_t>(y) * himl->cx + x;
                img.pixels[i] = dw;
                // A pixel of the mask colour becomes transparent; with CLR_NONE all copied pixels
                // are opaque.
                img.opaque[i] = crMask == CLR_NONE || ToColorRef(dw) != (crMask & 0xFFFFFF);
            }
        himl->images.push_back(std::move(img));
    }
    // The index of the first image added, which was the count before the call.
    return nFirst;
}

BITMAPINFO TopDown32(int cx, int cy)
{
    BITMAPINFO bmi{};
    // The negative height asks for the top row first, the order AddPixels indexes by.
    bmi.bmiHeader = BITMAPINFOHEADER{40, cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    return bmi;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0) return nullptr;
    auto* p = new CImageListData;
    p->cx = cx;
    p->cy = cy;
    LiveLists().insert(p);
    return p;
}

BOOL ImageList_Destroy(HIMAGELIST himl)
{
    // Taking the handle out of the set first makes a second destroy return FALSE and not delete
    // again.
    if (!LiveLists().erase(himl)) return FALSE;
    delete himl;
    return TRUE;
}

BOOL ImageList_IsValid(HIMAGELIST himl) { return himl && LiveLists().count(himl); }

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbm, COLORREF crMask)
{
    if (!hbm) return -1;
    const int cx = hbm->GetWidth(), cy = hbm->GetHeight();
    std::vector<DWORD> pixels(static_cast<size_t>(cx) * cy);
    BITMAPINFO bmi = TopDown32(cx, cy);
    // Fewer rows than asked for counts as failure, and the list is left as it was.
    if (GetDIBits(nullptr, hbm, 0, static_cast<UINT>(cy), pixels.data(), &bmi, DIB_RGB_COLORS) != cy) return -1;
    return AddPixels(himl, pixels, cx, cy, crMask);
}

int ImageList_AddPackedMasked(HIMAGELIST himl, const BITMAPINFO* pbmi, COLORREF crMask)
{
    if (!pbmi) return -1;
    const BITMAPINFOHEADER& bih = pbmi->bmiHeader;
    const int cx = bih.biWidth, cy = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
    if (cx <= 0 || cy <= 0) return -1;
    // Up to 8 bits a colour table precedes the pixels, and a count of 0 means the full table. An
    // 8-bit picture with a 40-byte header thus has its pixels at 40 + 256 * 4 = 1064.
    const UINT nColors = bih.biBitCount <= 8 ? (bih.biClrUsed ? bih.biClrUsed : 1u << bih.biBitCount) : 0;
    const BYTE* pBits = reinterpret_cast<const BYTE*>(pbmi) + bih.biSize + nColors * sizeof(RGBQUAD);
    void* pvDest = nullptr;
    BITMAPINFO bmi = TopDown32(cx, cy);
    CBitmap bm;
    if (!bm.Attach(CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pvDest, nullptr, 0))) return -1;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&bm);
    // Drawing into the 32-bit section lets GDI convert the source's colour depth and row order;
    // pvDest then points to the finished pixels.
    dc.StretchDIBits(0, 0, cx, cy, 0, 0, cx, cy, pBits, pbmi, DIB_RGB_COLORS, SRCCOPY);
    // The bitmap must be out of the DC before it is destroyed.
    dc.SelectObject(pOld);
    const DWORD* p = static_cast<const DWORD*>(pvDest);
    return AddPixels(himl, std::vector<DWORD>(p, p + static_cast<size_t>(cx) * cy), cx, cy, crMask);
}

int ImageList_GetImageCount(HIMAGELIST himl) { return ImageList_IsValid(himl) ? static_cast<int>(himl->images.size()) : 0; }

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* pcx, int* pcy)
{
    if (!ImageList_IsValid(himl)) return FALSE;
    if (pcx) *pcx = himl->cx;
    if (pcy) *pcy = himl->cy;
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdc, int x, int y, UINT)
{
    if (!ImageList_IsValid(himl) || !hdc || i < 0 || i >= static_cast<int>(himl->images.size())) return FALSE;
    const CImageListData::Image& img = himl->images[static_cast<size_t>(i)];
    for (int row = 0; row < himl->cy; ++row)
        for (int col = 0; col < himl->cx; ++col) {
            const size_t n = static_cast<size_t>(row) * himl->cx + col;
            // Transparent pixels are skipped, so what is already on the DC shows through.
            if (img.opaque[n]) hdc->SetPixel(x + col, y + row, ToColorRef(img.pixels[n]));
        }
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    size_t nSize = 0;
    const BYTE* pData = FindBitmapResource(nBitmapID, &nSize);
    if (!pData || nSize < sizeof(BITMAPINFOHEADER)) return FALSE;
    const auto* pbmi = reinterpret_cast<const BITMAPINFO*>(pData);
    // The image height is that of the picture, so the resource is read as a single row of images.
    const int cy = pbmi->bmiHeader.biHeight < 0 ? -pbmi->bmiHeader.biHeight : pbmi->bmiHeader.biHeight;
    if (!Create(cx, cy, ILC_COLOR24 | ILC_MASK, 0, nGrow)) return FALSE;
    if (ImageList_AddPackedMasked(m_hImageList, pbmi, crMask) >= 0) return TRUE;
    // Undoes the Create above, so a failed load leaves this object without a list.
    DeleteImageList();
    return FALSE;
}

BOOL CImageList::DeleteImageList()
{
    HIMAGELIST himl = Detach();
    return himl ? ImageList_Destroy(himl) : FALSE;
}

BOOL CImageList::Attach(HIMAGELIST himl)
{
    // A list already held is not replaced; it must be detached or deleted first.
    if (!himl || m_hImageList) return FALSE;
    m_hImageList = himl;
    return TRUE;
}

// Gives up ownership without destroying; the caller then has to destroy the list.
HIMAGELIST CImageList::Detach()
{
    HIMAGELIST himl = m_hImageList;
    m_hImageList = nullptr;
    return himl;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return pbmImage ? ImageList_AddMasked(m_hImageList, *pbmImage, crMask) : -1;
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    // The rectangle places the images side by side in a strip: image 2 with cx 16 runs from 32 to
    // 48. No bitmap handles are given out.
    if (!pImageInfo || nImage < 0 || nImage >= GetImageCount()) return FALSE;
    *pImageInfo = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{nImage * m_hImageList->cx, 0, (nImage + 1) * m_hImageList->cx, m_hImageList->cy}};
    return TRUE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) { return ImageList_Draw(m_hImageList, nImage, pDC, pt.x, pt.y, nStyle); }
