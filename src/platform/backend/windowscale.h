// The integer window scale for dense screens: native windows show every pixel of the program's as
// an N × N block, and the backend converts between the program's pixels and the display's.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/types.h"

constexpr int kMinWindowScale = 1;
constexpr int kMaxWindowScale = 4;

// nScale from a whole number 1 to 4 in decimal digits; false (nScale unchanged) for anything else.
bool ParseWindowScale(const char* psz, int& nScale);
// The scale asked for (1 to 4), or without one (0) 2 on a display of 144 dpi or more, else 1.
int ChooseWindowScale(int nAsked, float fDpi);

// Between the program's coordinates and the display's, which are nScale times as large.
class CWindowScale {
public:
    explicit CWindowScale(int nScale = 1) : m_nScale(nScale) {}
    int Get() const { return m_nScale; }

    int ToDisplay(int n) const { return n * m_nScale; }
    CPoint ToDisplay(const CPoint& pt) const { return CPoint(ToDisplay(pt.x), ToDisplay(pt.y)); }
    CSize ToDisplay(const CSize& size) const { return CSize(ToDisplay(size.cx), ToDisplay(size.cy)); }
    // Rounded down, so that a display pixel lies in the program's pixel that covers it.
    CPoint FromDisplay(const CPoint& pt) const { return CPoint(Down(pt.x), Down(pt.y)); }
    CSize FromDisplay(const CSize& size) const { return CSize(Down(size.cx), Down(size.cy)); }
    // Rounded inwards: the result lies within rc on the display.
    CRect AreaFromDisplay(const CRect& rc) const;
    // Where a window at pt goes on the display: at ptNow when that is where it already stands in the
    // program's coordinates (a place the user chose keeps its odd pixel), else at pt scaled.
    CPoint PlaceOnDisplay(const CPoint& pt, const CPoint& ptNow) const;

private:
    int Down(int n) const;
    int Up(int n) const { return -Down(-n); }
    int m_nScale;
};

// Copies rc of a store (nPitch pixels a row) into pDst enlarged by nScale, each pixel an nScale ×
// nScale block; pDst holds rc.Width() * nScale pixels a row and rc.Height() * nScale rows.
void EnlargePixels(const DWORD* pSrc, int nPitch, const CRect& rc, int nScale, DWORD* pDst);
