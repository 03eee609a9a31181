// Image lists: rows of equally sized images with a transparency mask, made from bitmaps with a mask
// colour, drawn transparently; CImageList wraps one as the class library does.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gdi/gditypes.h"

class CImageListData;
using HIMAGELIST = CImageListData*;
class CBitmap;
class CDC;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

struct IMAGEINFO {
    HBITMAP hbmImage;
    HBITMAP hbmMask;
    int Unused1;
    int Unused2;
    RECT rcImage;
};

HIMAGELIST ImageList_Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
BOOL ImageList_Destroy(HIMAGELIST himl);
// Whether the handle names a live image list (handles of destroyed lists are refused everywhere).
BOOL ImageList_IsValid(HIMAGELIST himl);
// Cuts the bitmap into images of the list's width; pixels of crMask (CLR_NONE: none) become
// transparent. The index of the first new image, or -1.
int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbm, COLORREF crMask);
// The same from a packed bitmap resource (header, colour table, rows).
int ImageList_AddPackedMasked(HIMAGELIST himl, const BITMAPINFO* pbmi, COLORREF crMask);
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* pcx, int* pcy);
// Draws the opaque pixels of the image with its top-left corner at (x, y).
BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdc, int x, int y, UINT nStyle);

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // From bitmap resource nBitmapID cut into images cx wide, with crMask transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST himl);
    HIMAGELIST Detach();
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
};
