#include "platform/window/dialogs/msgboxicon.h"

#include <cmath>

#include "platform/gdi/dc.h"
#include "platform/window/dialogs/msgbox.h"

namespace {

constexpr int kSize = kMessageBoxIconSize;

// A filled disc, one run a row.
void Disc(CDC& dc, int x, int y, COLORREF cr)
{
    const double r = kSize / 2.0;
    for (int row = 0; row < kSize; ++row) {
        const double dy = row + 0.5 - r;
        const int nHalf = static_cast<int>(std::lround(std::sqrt(std::max(0.0, r * r - dy * dy))));
        dc.FillSolidRect(x + kSize / 2 - nHalf, y + row, 2 * nHalf, 1, cr);
    }
}

// A triangle standing on its base, one run a row, with a dark outline.
void Triangle(CDC& dc, int x, int y, COLORREF cr)
{
    for (int row = 2; row < kSize; ++row) {
        const int nHalf = (row * kSize / 2) / kSize + 1;
        dc.FillSolidRect(x + kSize / 2 - nHalf, y + row, 2 * nHalf, 1, RGB(0, 0, 0));
        if (row > 3 && row < kSize - 1)
            dc.FillSolidRect(x + kSize / 2 - nHalf + 2, y + row, 2 * nHalf - 4, 1, cr);
    }
}

void Cross(CDC& dc, int x, int y, COLORREF cr)
{
    for (int i = 9; i < kSize - 9; ++i) {
        dc.FillSolidRect(x + i - 1, y + i - 1, 3, 3, cr);
        dc.FillSolidRect(x + kSize - i - 2, y + i - 1, 3, 3, cr);
    }
}

// The "!" of warnings and the "i" of information: a bar and a dot.
void BarAndDot(CDC& dc, int x, int y, COLORREF cr, bool bDotOnTop)
{
    const int cx = x + kSize / 2 - 2;
    if (bDotOnTop) {
        dc.FillSolidRect(cx, y + 7, 4, 4, cr);
        dc.FillSolidRect(cx, y + 13, 4, 13, cr);
    } else {
        dc.FillSolidRect(cx, y + 10, 4, 12, cr);
        dc.FillSolidRect(cx, y + 25, 4, 4, cr);
    }
}

// The "?" of questions: an arc made of runs, then the stem and the dot.
void Question(CDC& dc, int x, int y, COLORREF cr)
{
    dc.FillSolidRect(x + 11, y + 7, 10, 3, cr);
    dc.FillSolidRect(x + 9, y + 9, 4, 4, cr);
    dc.FillSolidRect(x + 20, y + 9, 4, 7, cr);
    dc.FillSolidRect(x + 15, y + 15, 6, 3, cr);
    dc.FillSolidRect(x + 14, y + 17, 4, 5, cr);
    dc.FillSolidRect(x + 14, y + 24, 4, 4, cr);
}

} // namespace

void DrawMessageBoxIcon(CDC& dc, int x, int y, UINT nIcon)
{
    switch (nIcon & MB_ICONMASK) {
    case MB_ICONERROR:
        Disc(dc, x, y, RGB(200, 30, 30));
        Cross(dc, x, y, RGB(255, 255, 255));
        break;
    case MB_ICONWARNING:
        Triangle(dc, x, y, RGB(250, 210, 40));
        BarAndDot(dc, x, y, RGB(0, 0, 0), false);
        break;
    case MB_ICONINFORMATION:
        Disc(dc, x, y, RGB(30, 90, 200));
        BarAndDot(dc, x, y, RGB(255, 255, 255), true);
        break;
    case MB_ICONQUESTION:
        Disc(dc, x, y, RGB(30, 90, 200));
        Question(dc, x, y, RGB(255, 255, 255));
        break;
    default: break;
    }
}
