// The "msctls_progress32" class: a bar filled in blocks (or smoothly) from its range and position.
#include <algorithm>

#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/syscolors.h"

namespace {

// Keeps the range, position and step of a progress bar and paints the position as a share of the
// bar's inner width. Messages that move the position go through SetPos, which clamps it to the
// range, repaints if it changed and returns the old value. Paint reads the fields afresh, and
// messages not handled here go on to CControl.
class CProgressControl : public CControl {
public:
    using CControl::CControl;
    LRESULT WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

private:
    int SetPos(int nPos);
    void Paint();

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nStep = 10;
};

LRESULT CProgressControl::WndProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_PAINT: Paint(); return 0;
    // Reports the background as erased, because Paint fills the whole client area itself.
    case WM_ERASEBKGND: return 1;
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        // The old bounds are cut to 16 bits each here; 100000 would come back as 34464.
        // PBM_GETRANGE gives them in full.
        const LRESULT lOld = MAKELONG(static_cast<WORD>(m_nMin), static_cast<WORD>(m_nMax));
        m_nMin = nMsg == PBM_SETRANGE ? LOWORD(static_cast<WPARAM>(lParam)) : static_cast<int>(wParam);
        m_nMax = nMsg == PBM_SETRANGE ? HIWORD(static_cast<WPARAM>(lParam)) : static_cast<int>(lParam);
        SetPos(m_nPos);
        // Needed even if SetPos changed nothing, since the same position fills another share of a
        // new range.
        Redraw();
        return lOld;
    }
    case PBM_GETRANGE:
        if (auto* p = reinterpret_cast<PBRANGE*>(lParam)) *p = PBRANGE{m_nMin, m_nMax};
        return wParam ? m_nMin : m_nMax;
    case PBM_SETPOS: return SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS: return SetPos(m_nPos + static_cast<int>(wParam));
    case PBM_GETPOS: return m_nPos;
    case PBM_SETSTEP: return std::exchange(m_nStep, static_cast<int>(wParam));
    case PBM_STEPIT: {
        // Stepping past the end starts over from the beginning.
        int nNext = m_nPos + m_nStep;
        // With range 0 to 100, position 95 and step 10, 105 becomes 5. Reaching 100 exactly stays
        // there until the next step.
        if (nNext > m_nMax && m_nMax > m_nMin) nNext = m_nMin + (nNext - m_nMax);
        return SetPos(nNext);
    }
    default: return CControl::WndProc(nMsg, wParam, lParam);
    }
}

int CProgressControl::SetPos(int nPos)
{
    const int nOld = m_nPos;
    // The inner max keeps the clamp's bounds in order if the range arrives reversed; the position
    // then becomes m_nMin.
    m_nPos = std::clamp(nPos, m_nMin, std::max(m_nMin, m_nMax));
    if (m_nPos != nOld) Redraw();
    return nOld;
}

void CProgressControl::Paint()
{
    CControlPaint dc(m_hWnd, Font());
    if (!dc) return;
    CRect rc = Client();
    dc->FillSolidRect(&rc, GetSysColor(COLOR_3DFACE));
    dc->Draw3dRect(&rc, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    rc.DeflateRect(2, 2);
    const int nRange = m_nMax - m_nMin;
    if (nRange <= 0 || rc.IsRectEmpty()) return;
    // Multiplied in 64 bits so that large ranges don't overflow. Width 200 at 30 of 0 to 100 gives
    // 60.
    const int cxFill = static_cast<int>(static_cast<long long>(rc.Width()) * (m_nPos - m_nMin) / nRange);
    const COLORREF cr = GetSysColor(COLOR_HIGHLIGHT);
    if (Style() & PBS_SMOOTH) {
        dc->FillSolidRect(rc.left, rc.top, cxFill, rc.Height(), cr);
        return;
    }
    const int cxBlock = std::max(2, rc.Height() * 2 / 3), cxGap = 2;
    // Height 15 gives blocks of 10 every 12 pixels. The last block is drawn whole even past
    // cxFill, and is cut just at the bar's edge.
    for (int x = 0; x < cxFill; x += cxBlock + cxGap) dc->FillSolidRect(rc.left + x, rc.top, std::min(cxBlock, rc.Width() - x), rc.Height(), cr);
}

} // namespace

LRESULT ProgressWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ControlWndProc<CProgressControl>(hWnd, nMsg, wParam, lParam);
}
