// CButtonsDialog: an extended dialog in the face edit dialog's flat colours with its owner-drawn
// buttons: one- and two-line texts, normal, pressed and disabled, and one with the focus outline.
#pragma once

#include "ui/gamedlgex.h"

class CButtonsDialog : public CGameDlgEx {
public:
    CButtonsDialog();
    // The control font goes with the window.
    ~CButtonsDialog() override { DestroyWindow(); }

    // Creates the dialog owned by pOwner with its top-left corner at ptScreen.
    BOOL CreateAt(CWnd* pOwner, CPoint ptScreen);
    // Activates the dialog and gives its focus button the keyboard focus.
    void FocusButton();

protected:
    BOOL OnInitDialog() override;
};
