// The platform gallery's controls window: every standard control of the layer with Japanese texts,
// in the program's dialog font.
#pragma once

#include <memory>

#include "platform/gdi/font.h"
#include "platform/window/controls/button.h"
#include "platform/window/controls/edit.h"
#include "platform/window/controls/imagelist.h"
#include "platform/window/controls/listctrl.h"
#include "platform/window/controls/progressctrl.h"
#include "platform/window/controls/static.h"
#include "platform/window/controls/tabctrl.h"
#include "platform/window/controls/tooltipctrl.h"
#include "platform/window/system/wnd.h"

// An owner-drawn push button in the look of the program's dialogs.
class CGalleryOwnerButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT pDraw) override;
};

// An owner-drawn list in the program's style: light text on dark rows, check marks from a state strip.
class CGalleryGameList : public CListCtrl {
public:
    void DrawItem(LPDRAWITEMSTRUCT pDraw) override;
};

// A window with both scroll bars over a grid that scrolls with them.
class CGalleryScrollPanel : public CWnd {
protected:
    void OnPaint() override;
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pBar) override;
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pBar) override;

private:
    void Scroll(int nBar, UINT nCode, UINT nPos);
};

class CControlsGallery : public CWnd {
public:
    BOOL CreateGallery();
    // Rests the pointer on the edit field, which has a tool tip, so that the tip shows after the delay.
    void HoverToolTip();

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    BOOL CreateButtons();
    BOOL CreateLists();
    BOOL CreateOthers();
    void FillLists();

    CFont m_font;
    CFont m_fontSmall;
    CButton m_btnOk, m_btnCancel, m_radioNone, m_radioWith;
    CGalleryOwnerButton m_btnOwner, m_btnOwnerPressed;
    CStatic m_lblLeft, m_lblCentre, m_lblRight, m_lblOnGreen, m_lblDecoration;
    CEdit m_edit;
    CListCtrl m_list;
    CGalleryGameList m_gameList;
    CImageList m_imlState;
    CProgressCtrl m_progress;
    CTabCtrl m_tabs;
    CToolTipCtrl m_tip;
    CGalleryScrollPanel m_scroll;
};
