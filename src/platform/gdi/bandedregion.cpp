/*
 * Builds and queries pixel areas by cutting them into horizontal bands, each a sorted list of
 * half-open spans. Combining two regions and uniting loose rectangles both collect the top and
 * bottom edges, work out the spans for each strip between neighbouring edges, and pass them to
 * AppendBand from top to bottom. AppendBand joins equal neighbouring bands and so keeps the
 * canonical form, on which the comparison and the early exits of the hit tests rely.
 */
#include "platform/gdi/bandedregion.h"

#include <algorithm>
#include <cmath>

namespace {

// Walks the bands of a region from top to bottom for a sweep whose band tops only grow.
class CBandCursor {
public:
    // Keeps a reference only, so the list must outlive the cursor and stay unchanged during the
    // sweep.
    explicit CBandCursor(const std::vector<RECT>& a) : m_a(a) {}
    template <class Spans> Spans At(int y)
    {
        while (m_i < m_a.size() && m_a[m_i].bottom <= y) m_i = NextBand(m_i);
        // Stays empty when y falls in a gap between bands or below the last one.
        Spans spans;
        if (m_i < m_a.size() && m_a[m_i].top <= y)
            for (size_t k = m_i; k < NextBand(m_i); ++k) spans.push_back({m_a[k].left, m_a[k].right});
        return spans;
    }

private:
    // Index just past the band that starts at i, which must be a valid index. Bands do not
    // overlap, so an equal top means the same band.
    size_t NextBand(size_t i) const
    {
        const int nTop = m_a[i].top;
        while (i < m_a.size() && m_a[i].top == nTop) ++i;
        return i;
    }
    const std::vector<RECT>& m_a;
    size_t m_i = 0;
};

bool Apply(int nMode, bool bA, bool bB)
{
    switch (nMode) {
    case RGN_AND: return bA && bB;
    case RGN_OR: return bA || bB;
    case RGN_XOR: return bA != bB;
    default: return bA && !bB; // RGN_DIFF
    }
}

// Tells whether x lies in a span [x0, x1). The index i is kept by the caller between calls and
// only moves forward, so x must not decrease from call to call.
template <class Spans> bool Covers(const Spans& spans, size_t& i, int x)
{
    while (i < spans.size() && spans[i].x1 <= x) ++i;
    return i < spans.size() && spans[i].x0 <= x;
}

// The sorted, distinct start and end coordinates of two lists of intervals.
template <class T, class Start, class End>
std::vector<int> Edges(const std::vector<T>& a, const std::vector<T>& b, Start start, End end)
{
    std::vector<int> v;
    for (const auto* p : {&a, &b})
        for (const T& item : *p) {
            v.push_back(item.*start);
            v.push_back(item.*end);
        }
    std::sort(v.begin(), v.end());
    // unique removes only neighbouring duplicates, so the sort has to come first.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

std::vector<int> BandEdges(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    return Edges(a, b, &RECT::top, &RECT::bottom);
}

} // namespace

CBandedRegion::CBandedRegion(const RECT& rc)
{
    // An empty or inverted rectangle adds nothing, which leaves the empty region.
    if (rc.left < rc.right && rc.top < rc.bottom) m_aRects.push_back(rc);
}

CBandedRegion CBandedRegion::RoundRect(const RECT& rcIn, int nEllipseW, int nEllipseH)
{
    RECT rc{std::min(rcIn.left, rcIn.right), std::min(rcIn.top, rcIn.bottom), std::max(rcIn.left, rcIn.right),
            std::max(rcIn.top, rcIn.bottom)};
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    if (nEllipseW <= 0 || nEllipseH <= 0 || w <= 0 || h <= 0) return CBandedRegion(rc);
    // Half axes of the corner ellipse, limited to the rectangle so that opposite corners cannot
    // overlap.
    const double a = std::min(nEllipseW, w) / 2.0, b = std::min(nEllipseH, h) / 2.0;
    CBandedRegion rgn;
    for (int y = rc.top; y < rc.bottom; ++y) {
        const double py = y + 0.5;
        // Vertical distance from the row's centre to the nearer corner-ellipse centre line; 0 in
        // the straight middle part, where the inset is then 0 too.
        const double dy = std::max({rc.top + b - py, py - (rc.bottom - b), 0.0});
        const double t = 1.0 - (dy / b) * (dy / b);
        if (t < 0) continue;
        const double inset = a - a * std::sqrt(t); // how far the curve lies inside the straight edge
        // First column whose centre is on or inside the curve; x1 is one past the last such
        // column. For a 4 x 4 circle at (0, 0), row 0 has dy 1.5 and inset about 0.68, which gives
        // x0 = 1 and x1 = 3.
        const int x0 = static_cast<int>(std::ceil(rc.left + inset - 0.5));
        const int x1 = static_cast<int>(std::floor(rc.right - inset - 0.5)) + 1;
        if (x0 < x1) rgn.AppendBand(y, y + 1, {{x0, x1}});
    }
    return rgn;
}

CBandedRegion CBandedRegion::Ellipse(const RECT& rc)
{
    // The edges may be swapped, so the size is taken as absolute; RoundRect puts them in order.
    return RoundRect(rc, std::abs(rc.right - rc.left), std::abs(rc.bottom - rc.top));
}

CBandedRegion CBandedRegion::FromRects(const RECT* pRects, int nCount)
{
    std::vector<RECT> a;
    for (int i = 0; i < nCount; ++i)
        if (pRects[i].left < pRects[i].right && pRects[i].top < pRects[i].bottom) a.push_back(pRects[i]);
    const std::vector<int> ys = BandEdges(a, {});
    CBandedRegion rgn;
    // No rectangle starts or ends inside a strip, so testing its top row is enough. (0,0,10,10)
    // and (5,5,15,15) give strips at 0, 5 and 10 with the spans 0-10, 0-15 and 5-15.
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        Spans spans;
        for (const RECT& r : a)
            if (r.top <= ys[k] && ys[k] < r.bottom) spans.push_back({r.left, r.right});
        std::sort(spans.begin(), spans.end(), [](const Span& p, const Span& q) { return p.x0 < q.x0; });
        Spans merged;
        for (const Span& s : spans) {
            // Touching spans are joined as well as overlapping ones, and max keeps the wider end
            // when one span lies inside the other.
            if (!merged.empty() && s.x0 <= merged.back().x1) merged.back().x1 = std::max(merged.back().x1, s.x1);
            else merged.push_back(s);
        }
        rgn.AppendBand(ys[k], ys[k + 1], merged);
    }
    return rgn;
}

CBandedRegion CBandedRegion::Combine(const CBandedRegion& a, const CBandedRegion& b, int nMode)
{
    const std::vector<int> ys = BandEdges(a.m_aRects, b.m_aRects);
    // The edges are visited in rising order, as the cursors require.
    CBandCursor ca(a.m_aRects), cb(b.m_aRects);
    CBandedRegion rgn;
    for (size_t k = 0; k + 1 < ys.size(); ++k)
        rgn.AppendBand(ys[k], ys[k + 1], CombineSpans(ca.At<Spans>(ys[k]), cb.At<Spans>(ys[k]), nMode));
    return rgn;
}

// Between neighbouring edges neither input changes, so the test at the left edge decides the whole
// piece. Spans 0-10 and 5-15 give 0-5 and 10-15 for RGN_XOR.
CBandedRegion::Spans CBandedRegion::CombineSpans(const Spans& a, const Spans& b, int nMode)
{
    const std::vector<int> xs = Edges(a, b, &Span::x0, &Span::x1);
    Spans out;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        // Both Covers calls run before Apply, so both indexes advance whatever the mode.
        if (!Apply(nMode, Covers(a, ia, xs[k]), Covers(b, ib, xs[k]))) continue;
        // Pieces that touch are joined: RGN_OR of 0-10 and 5-15 yields one span 0-15, not three.
        if (!out.empty() && out.back().x1 == xs[k]) out.back().x1 = xs[k + 1];
        else out.push_back({xs[k], xs[k + 1]});
    }
    return out;
}

// Bands must arrive from top to bottom with sorted, separate spans. One that touches the last band
// and has the same spans only extends it downwards.
void CBandedRegion::AppendBand(int nTop, int nBottom, const Spans& spans)
{
    if (spans.empty()) return;
    if (!m_aRects.empty() && m_aRects.back().bottom == nTop && m_aRects.size() - m_nLastBand == spans.size()) {
        bool bSame = true;
        for (size_t i = 0; i < spans.size() && bSame; ++i)
            bSame = m_aRects[m_nLastBand + i].left == spans[i].x0 && m_aRects[m_nLastBand + i].right == spans[i].x1;
        if (bSame) {
            for (size_t i = m_nLastBand; i < m_aRects.size(); ++i) m_aRects[i].bottom = nBottom;
            return;
        }
    }
    m_nLastBand = m_aRects.size();
    for (const Span& s : spans) m_aRects.push_back(RECT{s.x0, nTop, s.x1, nBottom});
}

int CBandedRegion::GetType() const
{
    return m_aRects.empty() ? NULLREGION : m_aRects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT CBandedRegion::GetBounds() const
{
    if (m_aRects.empty()) return RECT{0, 0, 0, 0};
    // The order of the list gives top and bottom directly; left and right can come from any band.
    RECT rc{m_aRects.front().left, m_aRects.front().top, m_aRects.front().right, m_aRects.back().bottom};
    for (const RECT& r : m_aRects) {
        rc.left = std::min(rc.left, r.left);
        rc.right = std::max(rc.right, r.right);
    }
    return rc;
}

void CBandedRegion::Offset(int dx, int dy)
{
    for (RECT& r : m_aRects) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool CBandedRegion::Contains(int x, int y) const
{
    // Finds the first rectangle that starts below y, then walks back through the band before it.
    // The walk ends at the first rectangle with its bottom at or above y, since earlier bands lie
    // higher still.
    auto it = std::upper_bound(m_aRects.begin(), m_aRects.end(), y, [](int v, const RECT& r) { return v < r.top; });
    for (auto p = std::make_reverse_iterator(it); p != m_aRects.rend() && p->bottom > y; ++p)
        if (p->left <= x && x < p->right) return true;
    return false;
}

bool CBandedRegion::Intersects(const RECT& rc) const
{
    for (const RECT& r : m_aRects) {
        // Tops only grow along the list, so nothing further down can reach rc.
        if (r.top >= rc.bottom) break;
        if (r.bottom > rc.top && r.left < rc.right && rc.left < r.right) return true;
    }
    return false;
}

bool CBandedRegion::operator==(const CBandedRegion& o) const
{
    return std::equal(m_aRects.begin(), m_aRects.end(), o.m_aRects.begin(), o.m_aRects.end(),
                      [](const RECT& p, const RECT& q) {
                          return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
                      });
}
