// CColorTabCtrl: an owner-drawn tab control (TCS_OWNERDRAWFIXED) in the game lists' style: tabs
// and background in its own colours, an optional palette selected while drawing.
#pragma once

#include "platform/window/controls/tabctrl.h"

// Erase mode of CColorTabCtrl that fills the background on erase.
constexpr int COLOR_TAB_ERASE_FILL = 2;

class CColorTabCtrl : public CTabCtrl {
    DECLARE_DYNAMIC(CColorTabCtrl)
public:
    struct Defaults {
        COLORREF crText;
        COLORREF crBack;
        COLORREF crSpare;
        int nEraseMode;
        HPALETTE hPalette;
    };
    // Replaces the settings of tab controls made afterwards; null goes back to the system colours
    // (window text on button face), erase mode COLOR_TAB_ERASE_FILL and no palette.
    static void SetClassDefaults(const Defaults* pDefaults);

    CColorTabCtrl();

    // The tab's text centred in the text colour on the background colour; a dotted outline
    // inside the selected or focused tab.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // Fills the client area with the background colour in COLOR_TAB_ERASE_FILL mode; always
    // reports the background as erased.
    BOOL OnEraseBkgnd(CDC* pDC) override;

    COLORREF m_crText;
    COLORREF m_crBack;
    COLORREF m_crSpare;
    int m_nEraseMode;
    HPALETTE m_hPalette;

private:
    // The dotted outline of a selected or focused tab, in the text colour.
    void DrawFocusOutline(CDC& dc, const CRect& rc) const;
};
