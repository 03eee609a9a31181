// CProgressDlg: the progress window of long face-data operations, a small flat window with one
// smooth progress bar, centred over its owner. Enter and Escape do not close it; its owner
// destroys it. The caller's work keeps the message loop from running, so every change of the bar
// is shown at once.
#pragma once

#include "platform/window/controls/progressctrl.h"
#include "ui/gamedlgex.h"

class CProgressDlg : public CGameDlgEx {
public:
    CProgressDlg();

    using CGameDlgEx::Create;
    // Creates the window (template 105) owned by pOwner, or by the main window when null.
    BOOL Create(CWnd* pOwner = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The range 0 to nUpper, at 0; the whole window is shown at once.
    void SetRange(int nUpper);
    void SetPos(int nPos);
    int GetPos() const;

private:
    CProgressCtrl m_wndBar;
};
