// CGalleryWindows: page 1, placed side by side on the desktop: the stage frame, the dialog of
// visual-object controls, the skinned dialog with its caption band and the shaped dialog.
#pragma once

#include "captiondialog.h"
#include "facesdialog.h"
#include "gallerypage.h"
#include "shapeddialog.h"
#include "stageframe.h"

class CGalleryWindows : public CGalleryPage {
public:
    explicit CGalleryWindows(CGameDoc& doc) : m_frame(doc), m_faces(doc), m_shaped(doc) {}

    BOOL Create() override;
    // Shows every window; the skinned dialog comes last, so that its caption looks active.
    void Show() override;
    // Rests the pointer on the skinned dialog's close button, lets the stage's timer run a while and
    // clicks a face of the dialog.
    void PrepareScreenshot(CHeadlessBackend& backend) override;

private:
    CStageFrame m_frame;
    CFacesDialog m_faces;
    CShapedDialog m_shaped;
    CCaptionDialog m_caption;
};
