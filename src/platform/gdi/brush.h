// Brushes and pens: CGdiBrush/CGdiPen behind the handles, CBrush/CPen as the class library wraps them.
#pragma once

#include "platform/gdi/gdiobject.h"

// A solid brush, or the null (hollow) brush that fills nothing.
class CGdiBrush : public CGdiHandle {
public:
    CGdiBrush() : CGdiHandle(GdiKind::Brush), m_bNull(true) {}
    explicit CGdiBrush(COLORREF cr) : CGdiHandle(GdiKind::Brush), m_crColor(cr) {}
    bool IsNull() const { return m_bNull; }
    COLORREF GetColor() const { return m_crColor; }

private:
    COLORREF m_crColor = 0;
    bool m_bNull = false;
};

// A cosmetic pen: solid, dotted or null; widths above 1 draw square-ended strokes.
class CGdiPen : public CGdiHandle {
public:
    CGdiPen(int nStyle, int nWidth, COLORREF cr)
        : CGdiHandle(GdiKind::Pen), m_nStyle(nStyle), m_nWidth(nWidth < 1 ? 1 : nWidth), m_crColor(cr) {}
    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }

private:
    int m_nStyle;
    int m_nWidth;
    COLORREF m_crColor;
};

HBRUSH CreateSolidBrush(COLORREF cr);
HPEN CreatePen(int nStyle, int nWidth, COLORREF cr);

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF cr) { CreateSolidBrush(cr); }
    BOOL CreateSolidBrush(COLORREF cr) { return Attach(::CreateSolidBrush(cr)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int nStyle, int nWidth, COLORREF cr) { CreatePen(nStyle, nWidth, cr); }
    BOOL CreatePen(int nStyle, int nWidth, COLORREF cr) { return Attach(::CreatePen(nStyle, nWidth, cr)); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
