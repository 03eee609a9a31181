// CGalleryWindows: the gallery's windows, placed side by side on the desktop: the stage frame, the
// dialog of visual-object controls, the skinned dialog with its caption band and the shaped dialog.
#pragma once

#include "captiondialog.h"
#include "facesdialog.h"
#include "shapeddialog.h"
#include "stageframe.h"

class CGameDoc;

class CGalleryWindows {
public:
    explicit CGalleryWindows(CGameDoc& doc) : m_frame(doc), m_faces(doc), m_shaped(doc) {}

    BOOL Create();
    // Shows every window; the skinned dialog comes last, so that its caption looks active.
    void Show();
    // Rests the pointer on the skinned dialog's close button.
    void HoverCloseButton() { m_caption.HoverCloseButton(); }
    void ClickFace() { m_faces.ClickFace(); }

private:
    CStageFrame m_frame;
    CFacesDialog m_faces;
    CShapedDialog m_shaped;
    CCaptionDialog m_caption;
};
