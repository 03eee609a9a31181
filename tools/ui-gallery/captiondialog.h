// CCaptionDialog: a skinned dialog with the caption band and its close and help buttons over a plain
// panel. It shows bitmap buttons of both caption button strips in every state, and image statics
// composed at several alignments and drawn opaquely.
#pragma once

#include "skindialog.h"
#include "ui/dibstatic.h"

class CCaptionDialog : public CSkinDialog {
public:
    static constexpr int kStates = 4;
    static constexpr int kStatics = 4;

    CCaptionDialog();
    // The controls' images go with the window.
    ~CCaptionDialog() override { DestroyWindow(); }

    // Rests the pointer on the close button, so that its tool tip shows after the delay.
    void HoverCloseButton();

protected:
    BOOL OnInitDialog() override;
    BOOL CreateToolTips(CToolTipCtrl& toolTip) override;
    // Shaped, so that the band shows round the rounded buttons.
    int GetCaptionButtonShape(int) override { return DBS_SHAPED; }

private:
    void SetUpButton(CDIBButton& button, UINT nID, int nGraphic, int nShape);
    void SetUpStatic(int nIndex);

    CDIBButton m_aCloseStates[kStates];
    CDIBButton m_aHelpStates[kStates];
    CDIBStatic m_aStatics[kStatics];
};
