/*
 * Draws the check-state strip in memory and registers it as a bitmap resource, so no image file is
 * needed. RegisterCheckStateBitmap does nothing more if the resource exists; otherwise
 * MakeCheckStateStrip paints boxes and strokes on a canvas of COLORREFs, and Packed turns that
 * into a 24-bit bitmap. Later drawing overwrites earlier drawing, so each box has to come before
 * its mark.
 */
#include "ui/checkstatebitmap.h"

#include <cstring>
#include <vector>

#include "platform/core/resources.h"
#include "platform/gdi/gditypes.h"

namespace {

constexpr int STRIP_WIDTH = 3 * CHECK_IMAGE_WIDTH;
// 48 pixels of 3 bytes make 144. A strip width that is not a multiple of 4 would need padding here
// and in Packed.
constexpr int ROW_BYTES = STRIP_WIDTH * 3; // 24 bits, already a multiple of 4

// The strip's pixels, top row first.
class CStripCanvas {
public:
    CStripCanvas() : m_pixels(static_cast<size_t>(STRIP_WIDTH) * CHECK_IMAGE_HEIGHT, CHECK_TRANSPARENT) {}

    void Set(int x, int y, COLORREF cr) { m_pixels[static_cast<size_t>(y) * STRIP_WIDTH + x] = cr; }

    // A two-pixel-wide stroke from (x0, y0) to (x1, y1), one step per column (|slope| <= 1).
    void Stroke(int x0, int y0, int x1, int y1, COLORREF cr)
    {
        const int nStep = x1 > x0 ? 1 : -1, nSpan = (x1 - x0) * nStep;
        for (int i = 0; i <= nSpan; ++i) {
            // Integer interpolation: from (36, 6) to (43, 12) the span is 7, so y is 6 at i = 1
            // and 12 at i = 7. The divisor 1 covers a stroke of a single column.
            const int y = y0 + (y1 - y0) * i / (nSpan ? nSpan : 1);
            Set(x0 + i * nStep, y, cr);
            Set(x0 + i * nStep, y + 1, cr);
        }
    }

    // The box of image nImage: a one-pixel outline round a dark inside.
    void Box(int nImage, COLORREF crOutline)
    {
        // Image 2 starts at 32, so its box runs from x = 33 to 46.
        const int x0 = nImage * CHECK_IMAGE_WIDTH + BOX_LEFT;
        for (int y = BOX_TOP; y <= BOX_BOTTOM; ++y)
            for (int x = x0; x <= x0 + BOX_RIGHT - BOX_LEFT; ++x) {
                const bool bEdge = y == BOX_TOP || y == BOX_BOTTOM || x == x0 || x == x0 + BOX_RIGHT - BOX_LEFT;
                Set(x, y, bEdge ? crOutline : RGB(40, 40, 40));
            }
    }

    // The packed bitmap: header and rows bottom row first.
    std::vector<BYTE> Packed() const
    {
        // The positive height marks the rows as bottom-up, which is why the loop below starts at y
        // = 19.
        const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), STRIP_WIDTH, CHECK_IMAGE_HEIGHT, 1, 24, BI_RGB, ROW_BYTES * CHECK_IMAGE_HEIGHT,
                                      0, 0, 0, 0};
        std::vector<BYTE> bitmap(sizeof header + header.biSizeImage);
        std::memcpy(bitmap.data(), &header, sizeof header);
        BYTE* pRow = bitmap.data() + sizeof header;
        for (int y = CHECK_IMAGE_HEIGHT - 1; y >= 0; --y, pRow += ROW_BYTES)
            for (int x = 0; x < STRIP_WIDTH; ++x) {
                const COLORREF cr = m_pixels[static_cast<size_t>(y) * STRIP_WIDTH + x];
                // 24-bit rows store blue first, whereas a COLORREF has red in its low byte.
                pRow[3 * x] = GetBValue(cr);
                pRow[3 * x + 1] = GetGValue(cr);
                pRow[3 * x + 2] = GetRValue(cr);
            }
        return bitmap;
    }

    static constexpr int BOX_LEFT = 1, BOX_TOP = 3, BOX_RIGHT = 14, BOX_BOTTOM = 16;

private:
    std::vector<COLORREF> m_pixels;
};

std::vector<BYTE> MakeCheckStateStrip()
{
    CStripCanvas canvas;
    canvas.Box(0, CHECK_BOX_COLOR);
    canvas.Box(1, CHECK_BOX_COLOR);
    const int xTick = CHECK_IMAGE_WIDTH;
    canvas.Stroke(xTick + 4, 9, xTick + 6, 11, CHECK_TICK_COLOR);
    canvas.Stroke(xTick + 6, 11, xTick + 11, 6, CHECK_TICK_COLOR);
    canvas.Box(2, RGB(128, 128, 128));
    const int xCross = 2 * CHECK_IMAGE_WIDTH;
    canvas.Stroke(xCross + 4, 6, xCross + 11, 12, CHECK_CROSS_COLOR);
    canvas.Stroke(xCross + 11, 6, xCross + 4, 12, CHECK_CROSS_COLOR);
    return canvas.Packed();
}

} // namespace

BOOL RegisterCheckStateBitmap()
{
    if (FindBitmapResource(IDB_CHECKSTATES, nullptr))
        return TRUE;
    const std::vector<BYTE> strip = MakeCheckStateStrip();
    return RegisterBitmapResource(IDB_CHECKSTATES, strip.data(), strip.size());
}
