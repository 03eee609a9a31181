// CMainFrame: the editor's main window. Fixed to the face edit screen's size while that screen is
// open, placed where it was last closed (pulled onto the screen), it owns the two modeless dialogs
// and switches between face-editing and face-file mode.
#pragma once

#include "app/facefilemodehost.h"
#include "vo/gameframe.h"

class CDialog;
class COrvoView;

class CMainFrame : public CGameFrame, public CFaceFileModeHost {
    DECLARE_DYNCREATE(CMainFrame)

public:
    ~CMainFrame() override;

    // Face-editing mode: the background picture and the face edit dialog; 1 also when it is open.
    BOOL OpenEditDialog();
    BOOL CloseEditDialog();
    // The face edit dialog's buttons enabled anew, when it is open.
    void UpdateEditButtons();
    // Face-file mode: the face-file creation dialog, hidden or shown; 1 also when it exists.
    BOOL OpenFaceFileDialog(BOOL bShow) override;
    // The face-file creation dialog loads a picture and is shown (face-file mode).
    BOOL LoadFaceFilePicture(BOOL bCheck) override;
    BOOL CloseFaceFileDialog() override;
    // Face-file mode: the picture nSteps reductions further (negative: towards 1/1).
    BOOL ChangePictureReduction(int nSteps);
    void CloseDialogs();
    BOOL HasEditDialog() const { return m_pEditDlg != nullptr; }
    BOOL HasFaceFileDialog() const { return m_pFaceFileDlg != nullptr; }
    CDialog* GetEditDialog() const { return m_pEditDlg; }
    CDialog* GetFaceFileDialog() const { return m_pFaceFileDlg; }
    COrvoView* GetOrvoView() const;
    // A file dropped from the desktop: a picture to make a face file of, or (in face-editing mode) a
    // face file to open; anything else is refused with a message and changes nothing.
    BOOL OpenDroppedFile(const CString& strPath);

    // The window size that holds the 778 x 552 face edit dialog.
    static CSize GetFixedSize();
    // Where the frame opens: the stored place pulled onto the screen, or centred on the work area.
    static CPoint GetInitialPosition(CSize sizeWindow);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // "-" and "+" change the reduction of face-file mode's picture also while the main window has the keyboard.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    int OnCreate(LPCREATESTRUCT lpcs) override;
    void OnGetMinMaxInfo(MINMAXINFO* pMMI) override;
    // The shown face-file creation dialog stays above the frame, as an owned window does.
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    void OnDropFiles(HDROP hDrop) override;

    // Destroys a modeless dialog's window and the dialog; the destruction's result.
    static BOOL CloseDialog(CDialog*& pDlg);

    CDialog* m_pEditDlg = nullptr;
    CDialog* m_pFaceFileDlg = nullptr;
};
