// CColorStatic: a static text with its own text and background colours, drawn on an opaque
// background or transparently over the parent's.
#pragma once

#include "platform/gdi/brush.h"
#include "platform/window/controls/static.h"

// Background modes of CColorStatic (the device context's values).
constexpr int COLOR_STATIC_TRANSPARENT = 1;
constexpr int COLOR_STATIC_OPAQUE = 2;

class CColorStatic : public CStatic {
    DECLARE_DYNAMIC(CColorStatic)
public:
    struct Defaults {
        COLORREF crText;
        COLORREF crBack;
        int nBkMode;
    };
    // Replaces the colours and mode of labels made afterwards; null goes back to the built-in
    // (224, 224, 224) on black, transparent.
    static void SetClassDefaults(const Defaults* pDefaults);

    CColorStatic();

    // COLOR_STATIC_OPAQUE fills the background with m_crBack; any other mode leaves the parent's
    // background. The previous mode.
    int SetBkMode(int nMode, BOOL bRedraw);
    void SetText(LPCTSTR lpszText) { SetWindowText(lpszText); }

    BOOL OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A new text is drawn over the parent's background repainted under the label, so that a
    // transparent label shows no trace of the old text.
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    COLORREF m_crText;
    COLORREF m_crBack;
    CBrush m_brBack;
    int m_nBkMode;

private:
    void RebuildBrush();
    LRESULT Relabel(WPARAM wParam, LPARAM lParam);
};
