// CShapedDialog: a skinned dialog shaped to a rounded panel graphic, showing demo faces with their
// name labels below them as the face grid does, in the colours of unchanged and changed slots.
#pragma once

#include "skindialog.h"
#include "voscene.h"

class CGameDoc;

class CShapedDialog : public CSkinDialog {
public:
    explicit CShapedDialog(CGameDoc& doc);
    // The control's objects report to the scene's sink while the window goes.
    ~CShapedDialog() override { DestroyWindow(); }

    BOOL CreateAt(CWnd* pOwner, CPoint ptScreen) override;

protected:
    BOOL OnInitDialog() override;

private:
    void AddNamedFaces();

    CGameDoc& m_doc;
    CVOScene m_names;
};
