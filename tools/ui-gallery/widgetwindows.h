// CWidgetWindows: page 2: the extended dialog's owner-drawn buttons, the record list of persons under
// coloured tabs, the colour labels and the progress window at 40 %.
#pragma once

#include "buttonsdialog.h"
#include "gallerypage.h"
#include "labelsdialog.h"
#include "personlistdialog.h"
#include "ui/progressdlg.h"

class CWidgetWindows : public CGalleryPage {
public:
    BOOL Create() override;
    // Shows every window; the buttons dialog comes last, with the keyboard focus on its focus button.
    void Show() override;
    // Lets the labels change their texts, sorts the list by an ability through a header click and
    // gives the focus back to the buttons.
    void PrepareScreenshot(CHeadlessBackend& backend) override;

private:
    BOOL CreateProgress();

    CButtonsDialog m_buttons;
    CPersonListDialog m_persons; // the owner of the labels and the progress window
    CLabelsDialog m_labels;
    CProgressDlg m_progress;
};
