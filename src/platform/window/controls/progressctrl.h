// CProgressCtrl: the class library's wrapper of a "msctls_progress32" control.
#pragma once

#include "platform/window/controls/commondefs.h"
#include "platform/window/system/wnd.h"

// Turns calls into PBM_ messages to the control's window. Range, position and step live there and
// not in this object, so the window has to be created first.
class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Each bound travels as one 16-bit half of lParam; larger ranges need SetRange32.
    void SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper))); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
    void GetRange(int& nLower, int& nUpper) const;
    // Each returns the previous position or step.
    int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    int OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
    int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
    // The control starts over when a step passes the upper bound, whereas SetPos and OffsetPos
    // stop there.
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};
