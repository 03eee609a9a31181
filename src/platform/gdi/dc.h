// CDC: a device context. It draws on a target surface: the DIB section selected into a memory DC,
// or (set by the window layer) a window's part of its back store with an origin and a visible region.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/gdi/bandedregion.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dibsection.h"
#include "platform/gdi/font.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/rgn.h"
#include "platform/gdi/surface.h"

// Coordinates: logical + viewport origin = device; device + target origin = target pixel. Clip
// regions are in device coordinates, as the platform keeps them.
class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr; // this object once it is a device context, else null
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC h) { return h; }

    // A memory DC: draws on whatever bitmap is selected into it (initially a 1 x 1 stock bitmap).
    BOOL CreateCompatibleDC(CDC* pRefDC);
    // A DC that draws nothing; the screen as seen for measuring text and asking capabilities.
    BOOL CreateInfoDC();
    BOOL DeleteDC();
    // Window layer: where this DC draws. pVisible (target coordinates) limits all drawing; null = whole
    // surface.
    void SetTarget(const CSurface& surface, CPoint ptOrigin, const CBandedRegion* pVisible);
    int GetDeviceCaps(int nIndex) const;

    // Saved states: SaveDC returns the new depth (0 on failure); RestoreDC(-1) pops one level,
    // RestoreDC(n > 0) returns to the state saved as level n.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Selection. The returned wrappers belong to this DC and stay valid while it lives.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CFont* SelectObject(CFont* pFont);
    CBrush* SelectObject(CBrush* pBrush);
    CPen* SelectObject(CPen* pPen);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectStockObject(int nIndex);
    // Selecting a palette changes nothing on the pixels; realising maps no entry.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    HPALETTE SelectPalette(HPALETTE hPalette, BOOL bForceBackground);
    UINT RealizePalette() { return 0; }
    HBITMAP GetSelectedBitmap() const { return m_state.hBitmap; }
    HFONT GetSelectedFont() const { return m_state.hFont; }
    HPALETTE GetSelectedPalette() const { return m_state.hPalette; }
    CFont* GetCurrentFont();

    COLORREF SetTextColor(COLORREF cr);
    COLORREF GetTextColor() const { return m_state.crText; }
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_state.crBk; }
    int SetBkMode(int nMode);
    int GetBkMode() const { return m_state.nBkMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT pt) { return SetViewportOrg(pt.x, pt.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.ptViewport; }

    // Clipping. Results are region types (ERROR, NULLREGION, SIMPLEREGION, COMPLEXREGION).
    int SelectClipRgn(CRgn* pRgn); // null removes the clip region
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(const RECT* pRect);
    int ExcludeClipRect(int l, int t, int r, int b);
    int ExcludeClipRect(const RECT* pRect);
    int GetClipBox(RECT* pRect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(const RECT* pRect) const;

    // Pixels and fills.
    COLORREF SetPixel(int x, int y, COLORREF cr);
    COLORREF SetPixel(POINT pt, COLORREF cr) { return SetPixel(pt.x, pt.y, cr); }
    BOOL SetPixelV(int x, int y, COLORREF cr) { return SetPixel(x, y, cr) != CLR_INVALID; }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT pt) const { return GetPixel(pt.x, pt.y); }
    // As the class library does it, through the background colour, which keeps cr afterwards.
    void FillSolidRect(const RECT* pRect, COLORREF cr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF cr);
    void FillRect(const RECT* pRect, CBrush* pBrush);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL PaintRgn(CRgn* pRgn);
    void FrameRect(const RECT* pRect, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    void InvertRect(const RECT* pRect);
    BOOL InvertRgn(CRgn* pRgn);
    void Draw3dRect(const RECT* pRect, COLORREF crTopLeft, COLORREF crBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight);
    // A dotted outline drawn by inverting every second pixel; drawing it twice removes it.
    void DrawFocusRect(const RECT* pRect);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const RECT* pRect) { return Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(const RECT* pRect) { return Ellipse(pRect->left, pRect->top, pRect->right, pRect->bottom); }

    // Copies between DCs of any depths (SRCCOPY; also BLACKNESS, WHITENESS, PATCOPY, DSTINVERT).
    BOOL BitBlt(int x, int y, int cx, int cy, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    // 1:1 drawing of DIB rows; ySrc counts from the picture's bottom line for bottom-up DIBs.
    int StretchDIBits(int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc, int cySrc,
                      const void* pBits, const BITMAPINFO* pbmi, UINT nUsage, DWORD dwRop);
    int SetDIBitsToDevice(int xDest, int yDest, int cx, int cy, int xSrc, int ySrc, UINT nStartScan, UINT nLines,
                          const void* pBits, const BITMAPINFO* pbmi, UINT nUsage);

    // Text in the selected font and text colour; with OPAQUE the text cell is first filled with the
    // background colour. Text is UTF-8.
    BOOL TextOut(int x, int y, const CString& str);
    BOOL TextOut(int x, int y, const char* pText, int nCount);
    CSize GetTextExtent(const CString& str) const;
    CSize GetTextExtent(const char* pText, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const;
    // Returns the text height; with DT_CALCRECT only measures, setting the rectangle's right and bottom.
    int DrawText(const CString& str, RECT* pRect, UINT nFormat);
    int DrawText(const char* pText, int nCount, RECT* pRect, UINT nFormat);

private:
    struct State {
        HBITMAP hBitmap = nullptr;
        HFONT hFont = nullptr;
        HBRUSH hBrush = nullptr;
        HPEN hPen = nullptr;
        HPALETTE hPalette = nullptr;
        COLORREF crText = RGB(0, 0, 0);
        COLORREF crBk = RGB(255, 255, 255);
        int nBkMode = OPAQUE;
        CPoint ptViewport;
        CPoint ptCurrent;
        std::optional<CBandedRegion> rgnClip;
    };
    static void ForEachHandle(const State& s, void (CGdiHandle::*pfn)());
    void ResetState();
    HGDIOBJ& SlotFor(GdiKind kind);
    template <class T> T* Wrapper(HGDIOBJ h);

    // Where drawing lands: target rectangles of the clip, and colour conversion.
    const CBandedRegion& GetDrawRegion() const;
    void InvalidateDrawRegion() { m_bDrawRegionValid = false; }
    CRect ToTarget(const RECT& rcLogical) const;
    CPoint ToTarget(int x, int y) const;
    DWORD ToNative(COLORREF cr) const;
    COLORREF ResolveColor(COLORREF cr) const;
    // Fills the part of a target-space region inside the clip.
    void FillTargetRegion(const CBandedRegion& rgn, COLORREF cr);
    void InvertTargetRegion(const CBandedRegion& rgn);
    bool IsTargetPixelDrawable(CPoint pt) const;
    void PutPixel(CPoint ptTarget, DWORD dwNative);
    CBandedRegion LogicalRegionToTarget(const CBandedRegion& rgn) const;
    void BlitSurface(const CSurface& src, int nOffsetX, int nOffsetY, const CRect& rcDestLogical);
    void SetClip(std::optional<CBandedRegion> rgn);
    CBandedRegion CurrentClipOrDevice() const;
    int CombineClipRect(int l, int t, int r, int b, int nMode);
    friend int SelectClipRgn(HDC hdc, HRGN hRgn);
    int ClipResult() const;
    void DrawLine(CPoint a, CPoint b);
    void DrawShape(const CBandedRegion& rgnOuter, const CBandedRegion& rgnInner);
    int PenInset() const;
    BOOL DrawShape(int l, int t, int r, int b, CBandedRegion (*pfnShape)(const RECT&));
    // Text helpers (dctext.cpp).
    CFontInstance* GetFontInstance() const;
    // One line with its cell's top-left at logical (x, y); pClip (logical) limits it further.
    void DrawTextLine(int x, int y, const std::u32string& line, const RECT* pClip);

    bool m_bMemory = false;
    CSurface m_target;
    CPoint m_ptTargetOrigin;
    std::optional<CBandedRegion> m_rgnVisible;
    State m_state;
    std::vector<State> m_aSaved;
    mutable CBandedRegion m_rgnDraw;
    mutable bool m_bDrawRegionValid = false;
    std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> m_wrappers;
};

// The platform's calls on a DC handle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hObject);
// A memory DC on the heap; DeleteDC frees it. DeleteDC on any other DC only resets it.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
int StretchDIBits(HDC hdc, int xDest, int yDest, int cxDest, int cyDest, int xSrc, int ySrc, int cxSrc, int cySrc,
                  const void* pBits, const BITMAPINFO* pbmi, UINT nUsage, DWORD dwRop);
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, int cx, int cy, int xSrc, int ySrc, UINT nStartScan,
                      UINT nLines, const void* pBits, const BITMAPINFO* pbmi, UINT nUsage);
// A copy of the region (null: none) becomes the clip region.
int SelectClipRgn(HDC hdc, HRGN hRgn);
BOOL BitBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int xSrc, int ySrc, DWORD dwRop);
