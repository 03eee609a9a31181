// CFacesDialog: a modeless dialog with two "VOCtrl" controls, one reporting the face under the
// mouse, the other the point, and a line that shows the last report.
#pragma once

#include "platform/window/dialogs/dialog.h"
#include "voscene.h"

class CGameDoc;

class CFacesDialog : public CDialog {
public:
    explicit CFacesDialog(CGameDoc& doc) : m_doc(doc) {}
    // The controls' objects report to the scenes' sinks while the window goes.
    ~CFacesDialog() override { DestroyWindow(); }

    BOOL CreateBeside(CWnd* pOwner);
    // A left click where two faces overlap, as the mouse would give it.
    void ClickFace();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    BOOL AttachScene(CVOScene& scene, int nCtrlID, int nPanelGraphic);

    CGameDoc& m_doc;
    CVOScene m_faces;
    CVOScene m_emblems;
};
