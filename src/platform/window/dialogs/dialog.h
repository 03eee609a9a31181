// CDialog: a window built from a registered dialog template, modeless (Create) or modal (DoModal, a
// nested message loop with the owner disabled). It gives its font to the controls, sends
// WM_INITDIALOG, and handles the dialog keys: Enter (default button or IDOK), Escape (IDCANCEL), Tab
// and Shift+Tab among tab stops, arrows within a group.
#pragma once

#include "platform/gdi/font.h"
#include "platform/window/dialogs/dialogcodes.h"
#include "platform/window/system/wnd.h"

struct CDialogTemplate;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: a child of pParentWnd when the template has WS_CHILD, else a pop-up it owns. FALSE when
    // the template is unknown or a control cannot be created (the window is gone then).
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    using CWnd::Create;
    // Modal: the result given to EndDialog, or -1 when the dialog cannot be created.
    virtual INT_PTR DoModal();
    // The same from a template that is not registered (built in code); it must outlive the dialog.
    BOOL CreateIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    void InitModalIndirect(const CDialogTemplate* pTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog's loop with the result; hides a modeless dialog.
    void EndDialog(int nResult);

    // Called by WM_INITDIALOG; TRUE lets the dialog give the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Dialog keys for messages of the dialog and its controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    // The default push button's ID: 0 when none.
    DWORD GetDefID() const;
    void SetDefID(UINT nID);

    void SetDlgItemText(int nID, LPCTSTR lpszText);
    int GetDlgItemText(int nID, CString& str) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    void CheckDlgButton(int nIDButton, UINT nCheck);
    // Checks nIDCheck and clears every other button from nIDFirst to nIDLast.
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // The checked button between nIDFirst and nIDLast, or 0.
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;

    BOOL IsModal() const { return m_bModal; }

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    void OnNcDestroy() override;

    UINT m_nIDTemplate = 0;
    const CDialogTemplate* m_pTemplate = nullptr; // an unregistered template, else null
    CWnd* m_pParentWnd = nullptr;

private:
    const CDialogTemplate* GetTemplate() const;
    BOOL CreateFromTemplate(const CDialogTemplate& tmpl, HWND hWndParent);
    BOOL CreateControls(const CDialogTemplate& tmpl);
    void InitDialog();
    int RunModalLoop();
    BOOL OnDialogActivate(bool bActive);

    CFont m_font;
    UINT m_nDefID = 0;
    BOOL m_bModal = FALSE;
    BOOL m_bEndModal = FALSE;
    int m_nModalResult = -1;
    HWND m_hWndFocusSaved = nullptr; // the focused control while another window is active
};

// The dialog keys for a message of hDlg or one of its controls: TRUE when the message was used.
BOOL IsDialogMessage(HWND hDlg, MSG* pMsg);
// The next (or previous) enabled, visible tab stop of the dialog after hCtl, wrapping; null when none.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The next (or previous) enabled, visible control of hCtl's group, wrapping inside the group.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Gives the focus to a control; an edit control gets all its text selected.
void FocusDlgControl(HWND hCtl);
