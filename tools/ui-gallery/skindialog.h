// CSkinDialog: the base of the gallery's skinned dialogs. Its controls come from a template whose
// item rectangles are relative to the content area (below the caption band, if any); the layout
// table places them there. Static texts are drawn straight onto the background graphic, colour
// labels (CColorStatic) in their own colours.
#pragma once

#include <vector>

#include "ui/gamedlg.h"

struct CDialogTemplate;

class CSkinDialog : public CGameDlg {
public:
    // tmpl must outlive the dialog.
    CSkinDialog(int nBackgroundId, int nTitleId, DWORD dwSkinStyle, const CDialogTemplate& tmpl);

    // Creates the dialog owned by pOwner with its top-left corner at ptScreen.
    virtual BOOL CreateAt(CWnd* pOwner, CPoint ptScreen);

protected:
    const ControlLayoutEntry* GetLayoutTable() override { return m_aLayout.data(); }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

private:
    const CDialogTemplate& m_template;
    std::vector<ControlLayoutEntry> m_aLayout;
};
