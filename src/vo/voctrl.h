// CVOCtrl: a visual-object window used as a dialog control of the window class "VOCtrl". It shows
// the image and objects kept under its control ID and reports mouse events to its parent.
#pragma once

#include "platform/window/system/messages.h"
#include "vo/ctrlclass.h"
#include "vo/vowindow.h"

class CVisualObject;

// Control flags: the low word of the creation style, removed from the real style.
constexpr int VOCF_NOTIFY = 0x1;           // mouse events are reported to the parent
constexpr int VOCF_HITOBJECT = 0x2;        // reports carry the visual object under the mouse
constexpr int VOCF_PARENTBACKGROUND = 0x4; // the background is asked from the parent first
constexpr int VOCF_PARENTLIST = 0x8;       // the object list is asked from the parent first

// Messages to the parent: wParam the control ID, lParam as noted.
constexpr UINT WM_VOCTRL_DISPATCH = WM_USER + 0x100;      // lParam: int[4] type, a, b, c
constexpr UINT WM_VOCTRL_GETBACKGROUND = WM_USER + 0x103; // lParam: CDIB** to fill
constexpr UINT WM_VOCTRL_GETLIST = WM_USER + 0x104;       // lParam: CVisualObjectList** to fill

constexpr LPCTSTR VOCTRL_CLASSNAME = "VOCtrl";

// Registers "VOCtrl" once; whether the class of that name runs this control.
BOOL RegisterVOCtrlClass();

class CVOCtrl : public CVOWindow {
    DECLARE_DYNCREATE(CVOCtrl)

public:
    CDIB* GetBackground() override;
    CVisualObjectList* GetObjectList() override;
    int Dispatch(int nType, int a, int b, int c) override;
    int OnRecompose() override;

    int GetCtrlFlags() const { return m_nCtrlFlags; }

protected:
    BOOL OnNcCreate(LPCREATESTRUCT lpcs) override;
    // A control outlives its window unless it came from a dialog template.
    void PostNcDestroy() override {}
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

    // WM_COMMAND to the parent with the event code and the point or the object under it.
    void ReportMouse(int nCode, CPoint ptClient);
    LRESULT SendToParent(UINT nMsg, LPARAM lParam) const;
    // The parent's answer to a request for an object, or null.
    void* AskParent(UINT nMsg) const;

    int m_nCtrlFlags = 0;
};
