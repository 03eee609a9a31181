// CBandedRegion: an area of pixels as a list of rectangles in y-banded order.
#pragma once

#include <vector>

#include "platform/gdi/gditypes.h"

// Canonical form: rectangles sorted by top, then left; the rectangles of one band share top and
// bottom, do not touch each other and are sorted left to right; bands do not overlap, and a band is
// merged into the one above when they touch and have the same spans. So two regions cover the same
// pixels exactly when their lists are equal.
class CBandedRegion {
public:
    CBandedRegion() = default;
    explicit CBandedRegion(const RECT& rc);
    // Rectangle with rounded corners whose ellipse is nEllipseW x nEllipseH; an ellipse when those
    // equal the rectangle's size. Rule: a pixel belongs to the shape when its centre lies inside the
    // ellipse (on the boundary counts). That keeps the shape symmetric, exactly filling (l, t, r, b)
    // along the straight parts, and within one pixel of the platform's own region rasteriser, whose
    // shapes can lack the last column and row.
    static CBandedRegion RoundRect(const RECT& rc, int nEllipseW, int nEllipseH);
    static CBandedRegion Ellipse(const RECT& rc);
    // Union of arbitrary rectangles (such as a rectangle list read back from a file or another region).
    static CBandedRegion FromRects(const RECT* pRects, int nCount);

    // nMode is RGN_AND, RGN_OR, RGN_XOR or RGN_DIFF.
    static CBandedRegion Combine(const CBandedRegion& a, const CBandedRegion& b, int nMode);

    const std::vector<RECT>& GetRects() const { return m_aRects; }
    bool IsEmpty() const { return m_aRects.empty(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int GetType() const;
    RECT GetBounds() const;
    void Offset(int dx, int dy);
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rc) const;
    bool operator==(const CBandedRegion& o) const;

private:
    struct Span {
        int x0;
        int x1;
        bool operator==(const Span&) const = default;
    };
    using Spans = std::vector<Span>;

    void AppendBand(int nTop, int nBottom, const Spans& spans);
    Spans SpansAt(int y) const;
    static Spans CombineSpans(const Spans& a, const Spans& b, int nMode);

    std::vector<RECT> m_aRects;
    size_t m_nLastBand = 0; // index of the first rectangle of the last band, while building
};
