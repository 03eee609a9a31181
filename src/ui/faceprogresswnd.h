// CFaceProgressWnd: shows the progress of a face-data operation (a backup, a picture import) in a
// progress window that lives from Begin to End.
#pragma once

#include "facedata/faceprogress.h"
#include "ui/progressdlg.h"

class CFaceProgressWnd : public CFaceProgress {
public:
    // The window is owned by pOwner, or by the main window when null.
    explicit CFaceProgressWnd(CWnd* pOwner = nullptr) : m_pOwner(pOwner) {}

    void Begin(int nUpper) override;
    void SetPos(int nPos) override;
    void End() override;

    CProgressDlg& GetWindow() { return m_dlg; }

private:
    CWnd* m_pOwner;
    CProgressDlg m_dlg;
};
