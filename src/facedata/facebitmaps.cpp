/*
 * Draws two overlay pictures for the large face, a guide frame and a gilt decoration, and
 * registers them as bitmap resources. Both are drawn on a CCanvas in top-down order and turned
 * bottom-up at the end; pixels not drawn stay at index 0. CDecorationPainter first matches its
 * tones to palette entries, then paints layer over layer, so the order of its calls decides what
 * stays visible. MakeFaceBitmap puts a header and colour table before the pixels, and
 * RegisterFaceBitmaps runs the whole sequence.
 */
#include "facedata/facebitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "facedata/facecut.h"
#include "facedata/facelayout.h"
#include "platform/core/resources.h"
#include "platform/gdi/gditypes.h"

namespace {

// These are fixed palette indices, not looked up by colour, which is why MakeGuideFramePixels
// needs no palette.
constexpr BYTE GUIDE_WHITE = 22;
constexpr BYTE GUIDE_DARK = 1;

// Pixels in picture order (top row first) while drawing.
class CCanvas {
public:
    CCanvas() : m_pixels(LARGE_FACE_SIZE, 0) {}
    void Set(int x, int y, BYTE index)
    {
        // Points outside the picture are dropped, and the painters rely on it: a rosette centred
        // at (10, 10) has petals reaching to -3.
        if (x >= 0 && x < LARGE_FACE_WIDTH && y >= 0 && y < LARGE_FACE_HEIGHT)
            m_pixels[y * LARGE_FACE_WIDTH + x] = index;
    }
    // The rows bottom row first.
    std::vector<BYTE> BottomUp() const
    {
        std::vector<BYTE> rows(m_pixels.size());
        // Rows are packed without padding. A bitmap's rows are multiples of 4 bytes, so
        // LARGE_FACE_WIDTH must be one too.
        for (int y = 0; y < LARGE_FACE_HEIGHT; ++y)
            std::memcpy(&rows[(LARGE_FACE_HEIGHT - 1 - y) * LARGE_FACE_WIDTH], &m_pixels[y * LARGE_FACE_WIDTH],
                        LARGE_FACE_WIDTH);
        return rows;
    }

private:
    std::vector<BYTE> m_pixels;
};

// The ring of pixels `inset` pixels inside the rectangle (left, top) - (right, bottom) inclusive.
void Ring(CCanvas& canvas, int left, int top, int right, int bottom, int inset, BYTE index)
{
    left += inset, top += inset, right -= inset, bottom -= inset;
    for (int x = left; x <= right; ++x) {
        canvas.Set(x, top, index);
        canvas.Set(x, bottom, index);
    }
    for (int y = top; y <= bottom; ++y) {
        canvas.Set(left, y, index);
        canvas.Set(right, y, index);
    }
}

// The colours of the decoration, from dark to light, and the entries they take.
enum Tone { OUTLINE, SHADOW, GOLD, LIGHT, GLEAM, GEM_DARK, GEM, GEM_GLEAM, PEARL, TONE_COUNT };
// The colours stand in the order of Tone, which indexes this table; a tone added to one must be
// added at the same place in the other.
const COLORREF kTones[TONE_COUNT] = {
    RGB(44, 26, 6),    RGB(128, 88, 28),  RGB(192, 150, 52), RGB(232, 198, 104), RGB(255, 240, 184),
    RGB(74, 8, 14),    RGB(168, 30, 40),  RGB(250, 160, 150), RGB(240, 234, 220),
};

// The nearest entry other than the transparent index 0.
BYTE NearestVisible(const FacePaletteColours& palette, COLORREF colour)
{
    int best = 1;
    // The negative start makes entry 1 the first candidate. Later entries must be strictly nearer,
    // so the lowest index wins a tie.
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        const long dr = GetRValue(palette[i]) - GetRValue(colour), dg = GetGValue(palette[i]) - GetGValue(colour),
                   db = GetBValue(palette[i]) - GetBValue(colour);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance)
            best = i, bestDistance = distance;
    }
    return static_cast<BYTE>(best);
}

class CDecorationPainter {
public:
    explicit CDecorationPainter(const FacePaletteColours& palette)
    {
        for (int t = 0; t < TONE_COUNT; ++t)
            m_aIndex[t] = NearestVisible(palette, kTones[t]);
    }

    std::vector<BYTE> Paint()
    {
        for (int y = 0; y < LARGE_FACE_HEIGHT; ++y)
            for (int x = 0; x < LARGE_FACE_WIDTH; ++x)
                PaintBand(x, y);
        // Beads, rosettes and jewels are painted over the finished band, so they must come after
        // it.
        PaintBeads();
        const int w = LARGE_FACE_WIDTH - 1, h = LARGE_FACE_HEIGHT - 1;
        for (const CPoint& corner : {CPoint(10, 10), CPoint(w - 10, 10), CPoint(10, h - 10), CPoint(w - 10, h - 10)})
            PaintRosette(corner.x, corner.y);
        for (const CPoint& middle : {CPoint(w / 2, 5), CPoint(w / 2, h - 5), CPoint(5, h / 2), CPoint(w - 5, h / 2)})
            PaintJewel(middle.x, middle.y);
        return m_canvas.BottomUp();
    }

private:
    static constexpr int BAND = 11;  // the frame's width in pixels

    void Put(int x, int y, Tone tone) { m_canvas.Set(x, y, m_aIndex[tone]); }

    // The gilt band: outline, raised outer bevel, flat gold, sunken inner bevel, inner outline.
    void PaintBand(int x, int y)
    {
        const int right = LARGE_FACE_WIDTH - 1 - x, bottom = LARGE_FACE_HEIGHT - 1 - y;
        // d is the distance to the nearest edge. With BAND 11, d = 0 and 10 are outlines, 1 and 2
        // the outer bevel, 3 to 8 flat gold and 9 the inner bevel.
        const int d = std::min({x, y, right, bottom});
        if (d >= BAND)
            return;
        // Light falls from the upper left, and a tie counts as lit. The inner bevel swaps light
        // and dark, which makes it look sunken.
        const bool litSide = std::min(x, y) <= std::min(right, bottom);  // top or left edge nearest
        static const Tone kOuter[2] = {SHADOW, GLEAM}, kInner[2] = {LIGHT, SHADOW};
        if (d == 0 || d == BAND - 1)
            Put(x, y, OUTLINE);
        else if (d <= 2)
            Put(x, y, kOuter[litSide ? 1 : 0]);
        else if (d == BAND - 2)
            Put(x, y, kInner[litSide ? 1 : 0]);
        else
            Put(x, y, GOLD);
    }

    // A shaded ball of radius r: dark rim, body, light upper left, a gleam pixel.
    void PaintBall(int cx, int cy, int r, Tone rim, Tone body, Tone light, Tone gleam)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int dd = dx * dx + dy * dy;
                // The r / 2 allowance rounds the shape. For r = 2 the limit is 5, so (2, 1) is
                // painted and (2, 2), at 8, is not; the rim starts at 1 + 1 = 2.
                if (dd > r * r + r / 2)
                    continue;
                Tone tone = dd >= (r - 1) * (r - 1) + r / 2 ? rim : (dx + dy < 0 ? light : body);
                // The gleam replaces whatever tone was chosen, even the rim: for r = 2 it falls on
                // (-1, -1), which is a rim pixel.
                if (dx == -r / 2 && dy == -r / 2)
                    tone = gleam;
                Put(cx + dx, cy + dy, tone);
            }
    }

    // Beads along the middle of the band, every 7 pixels, kept clear of corners and jewels.
    void PaintBeads()
    {
        const int mid = BAND / 2, w = LARGE_FACE_WIDTH - 1, h = LARGE_FACE_HEIGHT - 1;
        // A rosette's petal ends at 10 + 13 = 23, and the first bead, of radius 2, begins at 24.
        for (int x = 26; x <= w - 26; x += 7)
            if (std::abs(x - w / 2) > 11) {
                PaintBall(x, mid, 2, SHADOW, LIGHT, GLEAM, GLEAM);
                PaintBall(x, h - mid, 2, SHADOW, LIGHT, GLEAM, GLEAM);
            }
        for (int y = 26; y <= h - 26; y += 7)
            if (std::abs(y - h / 2) > 11) {
                PaintBall(mid, y, 2, SHADOW, LIGHT, GLEAM, GLEAM);
                PaintBall(w - mid, y, 2, SHADOW, LIGHT, GLEAM, GLEAM);
            }
    }

    // A gold rosette with eight petals round a red gem.
    void PaintRosette(int cx, int cy)
    {
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -14; dx <= 14; ++dx) {
                const int dd = dx * dx + dy * dy;
                // Petals are lines one pixel wide along the axes and diagonals. They run to 13
                // along an axis, but to (9, 9) on a diagonal, since 162 fits within 169 and (10,
                // 10) gives 200.
                const bool petal = (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) && dd <= 13 * 13;
                if (dd <= 9 * 9 || petal)
                    Put(cx + dx, cy + dy, dd > 8 * 8 || (petal && dd > 9 * 9) ? OUTLINE : (dx + dy < 0 ? LIGHT : GOLD));
            }
        // The gold ball goes first because the smaller gem covers its centre, leaving a gold ring
        // round the stone.
        PaintBall(cx, cy, 5, OUTLINE, GOLD, LIGHT, GLEAM);
        PaintBall(cx, cy, 3, GEM_DARK, GEM, GEM_GLEAM, PEARL);
    }

    // A diamond set in gold with a red stone, at the middle of a side.
    void PaintJewel(int cx, int cy)
    {
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx) {
                // Adding the two offsets makes the shape a diamond: 9 is the outline, 7 and 8 the
                // gold setting, 6 an inner outline and 0 to 5 the stone. Centred 5 pixels from the
                // edge, it loses its outermost 4 rows or columns to the canvas limits.
                const int d = std::abs(dx) + std::abs(dy);
                if (d > 9)
                    continue;
                Tone tone = d == 9 ? OUTLINE : d >= 7 ? (dx + dy < 0 ? GLEAM : SHADOW) : d == 6 ? OUTLINE : GEM;
                // Only the three pixels with d = 2 on the upper left take the gleam: (-2, 0), (-1,
                // -1) and (0, -2). The PEARL set after the loops would be overwritten if it came
                // earlier.
                if (d < 6 && dx + dy < -1)
                    tone = d < 3 ? GEM_GLEAM : GEM;
                else if (d < 6 && dx + dy > 2)
                    tone = GEM_DARK;
                Put(cx + dx, cy + dy, tone);
            }
        Put(cx - 2, cy - 2, PEARL);
    }

    CCanvas m_canvas;
    BYTE m_aIndex[TONE_COUNT];
};

} // namespace

std::vector<BYTE> MakeGuideFramePixels()
{
    CCanvas canvas;
    const int right = LARGE_FACE_WIDTH - 1, bottom = LARGE_FACE_HEIGHT - 1;
    const int innerRight = SMALL_REGION_LEFT + SMALL_REGION_WIDTH - 1;
    const int innerBottom = SMALL_REGION_TOP + SMALL_REGION_HEIGHT - 1;
    // Right and bottom are the last pixels inside, as Ring expects, not one past them as is usual
    // for a RECT.
    for (const RECT& rc : {RECT{0, 0, right, bottom}, RECT{SMALL_REGION_LEFT, SMALL_REGION_TOP, innerRight, innerBottom}}) {
        Ring(canvas, rc.left, rc.top, rc.right, rc.bottom, 0, GUIDE_WHITE);
        Ring(canvas, rc.left, rc.top, rc.right, rc.bottom, 1, GUIDE_DARK);
    }
    return canvas.BottomUp();
}

std::vector<BYTE> MakeDecorationPixels(const FacePaletteColours& palette)
{
    return CDecorationPainter(palette).Paint();
}

// Builds a packed bitmap without a file header: 40 header bytes, 1024 of colour table, then the
// pixels from offset 1064. The pixels must be LARGE_FACE_SIZE bytes, bottom row first, because
// biSizeImage and the positive biHeight say so.
std::vector<BYTE> MakeFaceBitmap(const std::vector<BYTE>& pixels, const FacePaletteColours& palette)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = LARGE_FACE_WIDTH;
    header.biHeight = LARGE_FACE_HEIGHT;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biSizeImage = LARGE_FACE_SIZE;
    std::vector<BYTE> bitmap(sizeof header + 256 * sizeof(RGBQUAD));
    std::memcpy(bitmap.data(), &header, sizeof header);
    for (int i = 0; i < 256; ++i) {
        // Entry 0 is pure green whatever the palette holds, to mark the transparent pixels;
        // NearestVisible skips that index so no drawn tone can vanish.
        const COLORREF colour = i == 0 ? RGB(0, 255, 0) : palette[i];
        const RGBQUAD quad = {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
        std::memcpy(bitmap.data() + sizeof header + i * sizeof quad, &quad, sizeof quad);
    }
    bitmap.insert(bitmap.end(), pixels.begin(), pixels.end());
    return bitmap;
}

BOOL RegisterFaceBitmaps(const FacePaletteColours& palette)
{
    const std::vector<BYTE> frame = MakeFaceBitmap(MakeGuideFramePixels(), palette);
    const std::vector<BYTE> decoration = MakeFaceBitmap(MakeDecorationPixels(palette), palette);
    RegisterBitmapResource(IDB_GUIDE_FRAME, frame.data(), frame.size());
    RegisterBitmapResource(IDB_DECORATION, decoration.data(), decoration.size());
    // Both ids are looked up after registering, and the result is true only when both bitmaps are
    // found.
    return FindBitmapResource(IDB_GUIDE_FRAME, nullptr) && FindBitmapResource(IDB_DECORATION, nullptr);
}
