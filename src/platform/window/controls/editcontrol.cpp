// The "Edit" class: a single-line text field with a caret, a selection made by mouse or keys, the
// backend's clipboard, text input (IME text arrives as characters), automatic horizontal scrolling,
// a length limit and change notifications.
#include <algorithm>

#include "platform/backend/keys.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/utf8.h"
#include "platform/window/system/windowtree.h"

namespace {

// Pixels left free at both sides of the text. Hit testing, scrolling, the fit test and painting
// must all use the same value, or clicks and caret drift apart.
constexpr int kMargin = 2;
constexpr size_t kDefaultLimit = 30000;

std::string Encode(const std::u32string& s)
{
    std::string out;
    for (char32_t ch : s) out += EncodeUtf8(ch);
    return out;
}

// Editing works on code points, so one index is one character even where its UTF-8 form takes
// several bytes.
std::u32string Decode(const std::string& s)
{
    const std::vector<char32_t> v = DecodeUtf8(s);
    return std::u32string(v.begin(), v.end());
}

// m_text is the working copy that editing and painting use; the window's own text follows it
// through SyncWindowText. Typing, pasting and deleting all go through ReplaceSel, and caret moves
// go through SetSel, which scrolls and repaints. A new editing command should take the same route
// to keep limit, window text and notifications right.
class CEditControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    // The caret may lie on either side of the anchor, so ranges are taken from SelStart and SelEnd
    // and not from the two fields.
    size_t SelStart() const { return std::min(m_nAnchor, m_nCaret); }
    size_t SelEnd() const { return std::max(m_nAnchor, m_nCaret); }
    bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
    // Pixel offset of the character boundary i from the text's start.
    int XOf(size_t i) const;
    size_t IndexAt(int xClient) const;
    int TextTop() const;
    void SetSel(size_t nAnchor, size_t nCaret);
    void MoveCaret(size_t nPos, bool bExtend);
    // Replaces the selection by the text as far as the limit and the width allow; EN_CHANGE.
    void ReplaceSel(const std::u32string& text, bool bNotify);
    void CopySel() const;
    void Paste();
    void SyncWindowText();
    void ScrollToCaret();
    void OnKey(UINT nVk);
    void OnChar(char32_t ch);
    void OnMouse(UINT nMsg, CPoint pt);
    void Paint();
    void PaintSelection(CDC& dc, const CRect& rcText, int x0);

    std::u32string m_text;
    // Caret and anchor must stay within 0 to m_text.size(), because the substr calls throw on a
    // start beyond the end.
    size_t m_nCaret = 0;
    size_t m_nAnchor = 0;
    size_t m_nLimit = kDefaultLimit;
    int m_nScroll = 0; // pixels of the text scrolled out at the left
    bool m_bFocus = false;
    bool m_bSelecting = false;
};

// Measures the whole prefix in an information DC with the control's font, so it also works outside
// WM_PAINT. Each call creates a DC and measures anew.
int CEditControl::XOf(size_t i) const
{
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    const std::u32string part = m_text.substr(0, i);
    return part.empty() ? 0 : dc.GetTextExtent(CString(Encode(part).c_str())).cx;
}

size_t CEditControl::IndexAt(int xClient) const
{
    const int x = xClient - kMargin + m_nScroll;
    size_t best = 0;
    for (size_t i = 1; i <= m_text.size(); ++i) {
        const int xi = XOf(i), xPrev = XOf(i - 1);
        // A click past the middle of a character goes to its far side. With characters 8 pixels
        // wide and no scroll, xClient 7 gives x = 5: it passes 4 but not 12, so the result is 1.
        if (x >= (xPrev + xi) / 2) best = i;
        else break;
    }
    return best;
}

int CEditControl::TextTop() const
{
    CDC dc;
    dc.CreateInfoDC();
    dc.SelectObject(static_cast<HGDIOBJ>(Font()));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    // Centres the line: a 16-pixel font in a 20-pixel field starts at 2. A font taller than the
    // field starts at 0.
    return std::max(0, (Client().Height() - static_cast<int>(tm.tmHeight)) / 2);
}

LRESULT CEditControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_CREATE: m_text = Decode(Text()); return 0;
    case WM_PAINT: Paint(); return 0;
    // Reports the background as erased, since Paint fills it itself.
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: {
        // The default procedure must store the new text first, as the next line reads it back from
        // the window.
        const LRESULT r = CControl::WndProc(nMsg, wParam, lParam);
        m_text = Decode(Text());
        m_nCaret = m_nAnchor = 0;
        m_nScroll = 0;
        Redraw();
        NotifyParent(EN_CHANGE);
        return r;
    }
    case WM_SETFONT: {
        const LRESULT r = CControl::WndProc(nMsg, wParam, lParam);
        // The new font changes the text widths, so the old scroll offset may no longer show the
        // caret.
        ScrollToCaret();
        return r;
    }
    case EM_GETSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(SelStart());
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(SelEnd());
        return MAKELONG(static_cast<WORD>(SelStart()), static_cast<WORD>(SelEnd()));
    case EM_SETSEL: {
        // A negative position means the end of the text and a larger one is cut to it. EM_SETSEL
        // with 0 and -1 thus puts the anchor at 0 and the caret at the end, selecting everything.
        // The wParam goes through int to get its sign back.
        const auto clamp = [&](LPARAM v) { return v < 0 ? m_text.size() : std::min<size_t>(static_cast<size_t>(v), m_text.size()); };
        SetSel(clamp(static_cast<LPARAM>(static_cast<int>(wParam))), clamp(lParam));
        return 0;
    }
    case EM_REPLACESEL: ReplaceSel(Decode(reinterpret_cast<const char*>(lParam)), true); return 0;
    // Zero lifts the limit to a very large number. Text already in the field is not shortened; the
    // limit is applied on the next ReplaceSel.
    case EM_LIMITTEXT: m_nLimit = wParam ? static_cast<size_t>(wParam) : 0x7FFFFFFE; return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(m_nLimit);
    case EM_SETREADONLY:
        // The read-only state is kept in the window style, where ReadOnly looks it up.
        SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(wParam ? Style() | ES_READONLY : Style() & ~ES_READONLY));
        Redraw();
        return TRUE;
    case WM_COPY: CopySel(); return 0;
    // In a read-only field the copy still takes place, but the shared code below then leaves the
    // text alone.
    case WM_CUT:
        CopySel();
        [[fallthrough]];
    case WM_CLEAR:
        if (!ReadOnly()) ReplaceSel(U"", true);
        return 0;
    case WM_PASTE: Paste(); return 0;
    case WM_SETFOCUS:
        m_bFocus = true;
        Redraw();
        NotifyParent(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_bFocus = false;
        Redraw();
        NotifyParent(EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: Redraw(); return 0;
    case WM_KEYDOWN: OnKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnChar(static_cast<char32_t>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // The halves are signed: with the mouse captured, a pointer 5 pixels left of the field
        // arrives as 0xFFFB and must become -5.
        OnMouse(nMsg, CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        return 0;
    case WM_CAPTURECHANGED: m_bSelecting = false; return 0;
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

void CEditControl::SetSel(size_t nAnchor, size_t nCaret)
{
    m_nAnchor = nAnchor;
    m_nCaret = nCaret;
    ScrollToCaret();
    Redraw();
}

// Extending leaves the anchor in place; otherwise both ends move together and the selection
// collapses.
void CEditControl::MoveCaret(size_t nPos, bool bExtend) { SetSel(bExtend ? m_nAnchor : nPos, nPos); }

void CEditControl::ScrollToCaret()
{
    const int nWidth = std::max(1, Client().Width() - 2 * kMargin);
    const int x = XOf(m_nCaret);
    // Scrolls just far enough. With nWidth 100, no scroll and the caret at 150, the offset becomes
    // 51 and the caret lands on pixel 99, the last visible one.
    if (x < m_nScroll) m_nScroll = x;
    else if (x - m_nScroll >= nWidth) m_nScroll = x - nWidth + 1;
    // Pulls the offset back after the text has become shorter, so that no needless gap stays at
    // the right.
    m_nScroll = std::max(0, std::min(m_nScroll, std::max(0, XOf(m_text.size()) - nWidth + 1)));
}

void CEditControl::SyncWindowText()
{
    const std::string s = Encode(m_text);
    // Goes past this class's WM_SETTEXT handler, which would reset caret and scroll and send
    // EN_CHANGE a second time.
    DefWindowProc(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void CEditControl::ReplaceSel(const std::u32string& text, bool bNotify)
{
    // Keeps the text up to the first line break, as the field has one line; without a break all of
    // it is kept.
    std::u32string insert = text.substr(0, text.find_first_of(U"\r\n"));
    const size_t nKept = m_text.size() - (SelEnd() - SelStart());
    const bool bTooLong = nKept + insert.size() > m_nLimit;
    // The selected characters free their room first. With limit 10, 9 characters and 2 selected, 7
    // are kept, so an insert of 5 is cut to 3. If the kept text already fills the limit, nothing
    // is inserted but the selection still goes.
    if (bTooLong) insert.resize(m_nLimit > nKept ? m_nLimit - nKept : 0);
    std::u32string next = m_text.substr(0, SelStart()) + insert + m_text.substr(SelEnd());
    if (!(Style() & ES_AUTOHSCROLL)) {
        // Without automatic scrolling the text must fit the field.
        const std::u32string saved = m_text;
        m_text = next;
        // XOf measures m_text, so each candidate is placed there for the test and the old text is
        // put back afterwards. Characters are dropped from the end of the insert alone; existing
        // text is never cut for width.
        while (!insert.empty() && XOf(m_text.size()) > Client().Width() - 2 * kMargin) {
            insert.pop_back();
            m_text = saved.substr(0, SelStart()) + insert + saved.substr(SelEnd());
        }
        next = m_text;
        m_text = saved;
    }
    // Has to be worked out before m_text is overwritten. Replacing a selection by the same text
    // then sends no EN_CHANGE.
    const bool bChanged = next != m_text;
    const size_t nCaret = SelStart() + insert.size();
    m_text = next;
    SyncWindowText();
    SetSel(nCaret, nCaret);
    // The parent is told last, when text, window text and caret agree, since it may read them in
    // its handler. A cut for width sends no EN_MAXTEXT.
    if (bTooLong) NotifyParent(EN_MAXTEXT);
    if (bChanged && bNotify) NotifyParent(EN_CHANGE);
}

void CEditControl::CopySel() const
{
    // An empty selection leaves the clipboard as it was, and password fields do not give out their
    // text.
    if (SelStart() == SelEnd() || (Style() & ES_PASSWORD)) return;
    if (CDesktop* pDesk = CDesktop::Get()) pDesk->GetBackend().SetClipboardText(Encode(m_text.substr(SelStart(), SelEnd() - SelStart())));
}

void CEditControl::Paste()
{
    CDesktop* pDesk = CDesktop::Get();
    if (pDesk && !ReadOnly()) ReplaceSel(Decode(pDesk->GetBackend().GetClipboardText()), true);
}

void CEditControl::OnKey(UINT nVk)
{
    const bool bShift = GetKeyState(VK_SHIFT) < 0;
    switch (nVk) {
    case VK_LEFT:
        // Without Shift, an arrow key on a selection goes to that edge of it and not one character
        // on from the caret.
        if (SelStart() != SelEnd() && !bShift) MoveCaret(SelStart(), false);
        else MoveCaret(m_nCaret ? m_nCaret - 1 : 0, bShift);
        break;
    case VK_RIGHT:
        if (SelStart() != SelEnd() && !bShift) MoveCaret(SelEnd(), false);
        else MoveCaret(std::min(m_nCaret + 1, m_text.size()), bShift);
        break;
    case VK_HOME: MoveCaret(0, bShift); break;
    case VK_END: MoveCaret(m_text.size(), bShift); break;
    case VK_DELETE:
        if (ReadOnly()) break;
        // With nothing selected, the next character is selected and then removed: in "abc" with
        // the caret at 1, the anchor becomes 2 and "b" goes.
        if (SelStart() == SelEnd() && m_nCaret < m_text.size()) m_nAnchor = m_nCaret + 1;
        ReplaceSel(U"", true);
        break;
    default: break;
    }
}

// Control characters come from TranslateMessage (Backspace, Ctrl+A/C/V/X); the rest is text.
void CEditControl::OnChar(char32_t ch)
{
    switch (ch) {
    case 0x01: SetSel(0, m_text.size()); return;
    case 0x03: CopySel(); return;
    case 0x16: Paste(); return;
    case 0x18:
        CopySel();
        if (!ReadOnly()) ReplaceSel(U"", true);
        return;
    case 0x08:
        if (ReadOnly()) return;
        // The mirror of VK_DELETE: the anchor steps back over the previous character so that
        // ReplaceSel removes it.
        if (SelStart() == SelEnd() && m_nCaret > 0) m_nAnchor = m_nCaret - 1;
        ReplaceSel(U"", true);
        return;
    default:
        // Other control characters, such as Tab (0x09) and Enter (0x0D), are not inserted.
        if (ch >= 0x20 && ch != 0x7F && !ReadOnly()) ReplaceSel(std::u32string(1, ch), true);
        return;
    }
}

void CEditControl::OnMouse(UINT nMsg, CPoint pt)
{
    switch (nMsg) {
    case WM_LBUTTONDOWN:
        SetFocus(m_hWnd);
        // Capture keeps the moves and the button release coming while the pointer is outside the
        // field.
        SetCapture(m_hWnd);
        m_bSelecting = true;
        MoveCaret(IndexAt(pt.x), GetKeyState(VK_SHIFT) < 0);
        break;
    case WM_LBUTTONDBLCLK:
        SetFocus(m_hWnd);
        // m_bSelecting is not set here, so moving the mouse after a double click does not shrink
        // the full selection.
        SetSel(0, m_text.size());
        break;
    case WM_MOUSEMOVE:
        if (m_bSelecting) MoveCaret(IndexAt(pt.x), true);
        break;
    default:
        m_bSelecting = false;
        // Releases the capture only if this window holds it, so another window's capture is not
        // broken.
        if (GetCapture() == m_hWnd) ReleaseCapture();
        break;
    }
}

void CEditControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    const CRect rc = Client();
    const bool bEnabled = IsWindowEnabled(m_hWnd) != 0;
    // Comes before the text is drawn because the parent may set the DC's colours while answering.
    // Read-only and disabled fields ask for the static colours.
    HBRUSH hbr = CtlColor(*dc, bEnabled && !ReadOnly() ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    FillWithBrush(*dc, rc, hbr);
    if (!bEnabled) dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc->SetBkMode(TRANSPARENT);
    CRect rcText = rc;
    rcText.DeflateRect(kMargin, 0);
    dc->IntersectClipRect(&rcText);
    const int x0 = rcText.left - m_nScroll, y = TextTop();
    const std::string strAll = Encode(m_text);
    dc->TextOut(x0, y, strAll.c_str(), static_cast<int>(strAll.size()));
    // Read now because PaintSelection leaves the highlight text colour in the DC, and the caret is
    // to have the normal one.
    const COLORREF crText = dc->GetTextColor();
    PaintSelection(*dc, rcText, x0);
    if (m_bFocus) {
        TEXTMETRIC tm{};
        dc->GetTextMetrics(&tm);
        dc->FillSolidRect(x0 + XOf(m_nCaret), y, 1, tm.tmHeight, crText);
    }
}

void CEditControl::PaintSelection(CDC& dc, const CRect& rcText, int x0)
{
    if (SelStart() == SelEnd() || !(m_bFocus || (Style() & ES_NOHIDESEL))) return;
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int y = TextTop();
    CRect rcSel(x0 + XOf(SelStart()), y, x0 + XOf(SelEnd()), y + tm.tmHeight);
    rcSel &= rcText;
    dc.FillSolidRect(&rcSel, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    const int nSaved = dc.SaveDC();
    dc.IntersectClipRect(&rcSel);
    const std::string strAll = Encode(m_text);
    // Draws the whole string again from the same origin, clipped to the selection, so the
    // highlighted characters fall exactly on the ones beneath.
    dc.TextOut(x0, y, strAll.c_str(), static_cast<int>(strAll.size()));
    dc.RestoreDC(nSaved);
}

} // namespace

// The class procedure for edit windows; the template creates a CEditControl at WM_NCCREATE and
// forwards messages to it.
LRESULT EditWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CEditControl>(hWnd, nMsg, wParam, lParam);
}
