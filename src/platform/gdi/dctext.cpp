// CDC: text output and measurement.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/fontengine.h"

namespace {

// Without DT_NOPREFIX "&&" shows one ampersand and a single "&" is dropped (no underline is drawn).
std::string StripPrefixes(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Skips the ampersand and lets the next byte through whatever it is, so "&Save && Exit"
        // becomes "Save & Exit". Working on UTF-8 bytes is fine, as '&' can't occur inside a
        // longer sequence.
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        else if (s[i] == '&') continue;
        out.push_back(s[i]);
    }
    return out;
}

// Lines split at CR LF, LF or CR; one line with the breaks removed for DT_SINGLELINE.
std::vector<std::u32string> SplitLines(const std::u32string& text, bool bSingleLine)
{
    // Starts with one line, so empty text still counts as one line high, and a break at the very
    // end adds an empty line.
    std::vector<std::u32string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (ch != U'\r' && ch != U'\n') {
            lines.back().push_back(ch);
            continue;
        }
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
        if (ch == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        if (!bSingleLine) lines.emplace_back();
    }
    return lines;
}

std::u32string Decode(const char* pText, int nCount)
{
    if (pText == nullptr) return {};
    // A negative count means the text ends at its null character.
    return DecodeUtf8(nCount < 0 ? std::string_view(pText) : std::string_view(pText, static_cast<size_t>(nCount)));
}

} // namespace

CFontInstance* CDC::GetFontInstance() const
{
    // Null when no font is selected; the text methods then draw or measure nothing.
    return m_state.hFont ? &m_state.hFont->GetInstance() : nullptr;
}

void CDC::DrawTextLine(int x, int y, const std::u32string& line, const RECT* pClip)
{
    CFontInstance* pFont = GetFontInstance();
    if (!pFont || !m_target.IsValid()) return;
    const int nWidth = pFont->MeasureWidth(line);
    if (m_state.nBkMode == OPAQUE) {
        CRect rcCell(x, y, x + nWidth, y + pFont->GetHeight());
        // The background is limited to pClip here; FillTargetRegion then applies the DC's own
        // clip.
        if (pClip) rcCell &= *pClip;
        FillTargetRegion(CBandedRegion(ToTarget(rcCell)), m_state.crBk);
    }
    const CBandedRegion rgnClip =
        pClip ? CBandedRegion::Combine(GetDrawRegion(), CBandedRegion(ToTarget(*pClip)), RGN_AND) : GetDrawRegion();
    // Indexed targets get whole pixels in the text colour, since blended edge colours might not be
    // in the colour table; other targets blend by coverage.
    const bool bMono = m_target.IsIndexed();
    const COLORREF crText = ResolveColor(m_state.crText);
    const DWORD dwText = m_target.ColorToNative(crText);
    // The pen runs along the baseline, which is one ascent below the cell's top; nTop is how far a
    // glyph's first row lies above it.
    CPoint pen = ToTarget(x, y + pFont->GetAscent());
    for (char32_t ch : line) {
        const SGlyph& g = pFont->GetGlyph(ch, bMono);
        const CRect rcGlyph(pen.x + g.nLeft, pen.y - g.nTop, pen.x + g.nLeft + g.nWidth, pen.y - g.nTop + g.nHeight);
        for (const RECT& rc : rgnClip.GetRects()) {
            CRect part;
            if (!part.IntersectRect(rc, rcGlyph)) continue;
            for (int py = part.top; py < part.bottom; ++py) {
                // Coverage holds one byte per pixel, nWidth per row, and the row is shifted so
                // that target columns index it. For a glyph at left 100 with width 8, third row,
                // px = 103 reads byte 2 * 8 + 3 = 19.
                const BYTE* pRow = g.aCoverage.data() + (py - rcGlyph.top) * g.nWidth - rcGlyph.left;
                for (int px = part.left; px < part.right; ++px) {
                    if (pRow[px] == 0) continue;
                    if (bMono) m_target.SetNative(px, py, dwText);
                    else m_target.BlendPixel(px, py, crText, pRow[px]);
                }
            }
        }
        // The pen advances even for glyphs that are clipped away, so the visible ones keep their
        // places.
        pen.x += g.nAdvance;
    }
}

BOOL CDC::TextOut(int x, int y, const char* pText, int nCount)
{
    if (!m_hDC) return FALSE;
    // The text is drawn as one line; only DrawText splits at line breaks. Without a font nothing
    // appears, yet the result is TRUE.
    DrawTextLine(x, y, Decode(pText, nCount), nullptr);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }

CSize CDC::GetTextExtent(const char* pText, int nCount) const
{
    CFontInstance* pFont = GetFontInstance();
    if (!pFont) return CSize();
    // The height is that of the font, so empty text has width 0 but a full line's height.
    return CSize(pFont->MeasureWidth(Decode(pText, nCount)), pFont->GetHeight());
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str.GetString(), str.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const
{
    CFontInstance* pFont = GetFontInstance();
    if (!pFont || !pMetrics) return FALSE;
    *pMetrics = pFont->GetMetrics();
    return TRUE;
}

int CDC::DrawText(const char* pText, int nCount, RECT* pRect, UINT nFormat)
{
    CFontInstance* pFont = GetFontInstance();
    if (!m_hDC || !pFont || !pRect) return 0;
    std::string strText = nCount < 0 || !pText ? std::string(pText ? pText : "") : std::string(pText, nCount);
    // Must come before measuring, or dropped ampersands would still add to the width.
    if (!(nFormat & DT_NOPREFIX)) strText = StripPrefixes(strText);
    const bool bSingle = (nFormat & DT_SINGLELINE) != 0;
    const std::vector<std::u32string> lines = SplitLines(DecodeUtf8(strText), bSingle);
    const int nLineHeight = pFont->GetHeight();
    const int nTextHeight = nLineHeight * static_cast<int>(lines.size());
    // Returns before any placement, so alignment flags have no effect here and the left and top
    // edges stay as given.
    if (nFormat & DT_CALCRECT) {
        int nWidth = 0;
        for (const auto& line : lines) nWidth = std::max(nWidth, pFont->MeasureWidth(line));
        pRect->right = pRect->left + nWidth;
        pRect->bottom = pRect->top + nTextHeight;
        return nTextHeight;
    }
    const CRect rc(*pRect);
    // With DT_VCENTER, a 16-pixel line in a 30-pixel rectangle starts 7 below the top; in a
    // 10-pixel rectangle it starts 3 above it, and the clip cuts both ends unless DT_NOCLIP is
    // set.
    int y = rc.top;
    // Vertical placement applies to single lines only, as on the platform.
    if (bSingle && (nFormat & DT_VCENTER)) y = rc.top + (rc.Height() - nLineHeight) / 2;
    else if (bSingle && (nFormat & DT_BOTTOM)) y = rc.bottom - nLineHeight;
    const int nTop = y;
    const RECT* pClip = (nFormat & DT_NOCLIP) ? nullptr : &rc;
    for (const auto& line : lines) {
        const int nWidth = pFont->MeasureWidth(line);
        int x = rc.left;
        // Each line is placed by its own width. DT_CENTER wins if DT_RIGHT is set too.
        if (nFormat & DT_CENTER) x = rc.left + (rc.Width() - nWidth) / 2;
        else if (nFormat & DT_RIGHT) x = rc.right - nWidth;
        DrawTextLine(x, y, line, pClip);
        y += nLineHeight;
    }
    // Measured from the rectangle's top to the end of the text: in the 30-pixel case above, 7 + 16
    // = 23.
    return nTop - rc.top + nTextHeight;
}

int CDC::DrawText(const CString& str, RECT* pRect, UINT nFormat)
{
    return DrawText(str.GetString(), str.GetLength(), pRect, nFormat);
}
