// CFaceFileDlg2: the small pop-up of face-file mode. It loads the user's picture (BMP, PNG or JPEG)
// as the main view's picture (entering face-file mode), shows it reduced by 1/2, 1/3, ... (a large
// photo starts at the reduction that fits the game's screen), moves the crop frame by one pixel,
// switches the decoration, takes the face file's name and writes the face file into the face-file
// folder; it leaves face-file mode for a new face edit dialog, or ends the program.
#pragma once

#include "facedata/decodedpicture.h"
#include "platform/core/cstring.h"
#include "ui/gamedlgex.h"

class CDIB;
class CMainFrame;
class COrvoView;

class CFaceFileDlg2 : public CGameDlgEx {
    DECLARE_DYNAMIC(CFaceFileDlg2)

public:
    CFaceFileDlg2();
    ~CFaceFileDlg2() override;

    // Makes the dialog from template 104 as a pop-up owned by pOwner, shown or hidden; null when it
    // cannot be made.
    static CFaceFileDlg2* CreateOwned(CWnd* pOwner, BOOL bShow);

    BOOL OnInitDialog() override;
    // Enter writes the face file.
    void OnOK() override { CreateFaceFile(FALSE); }
    // Escape leaves face-file mode.
    void OnCancel() override;
    const ControlLayoutEntry* GetLayoutTable() override;

    // The operations behind the buttons; with bCheck only whether they are possible now.
    // Asks for a bitmap and shows it with a fresh crop frame (face-file mode); the check answers 1.
    BOOL LoadPicture(BOOL bCheck);
    // Shows the picture of that file as LoadPicture shows the chosen one, with the same checks and
    // messages; FALSE when it was refused.
    BOOL LoadPictureFrom(const CString& strPath);
    // One pixel in a CropDirection; only in face-file mode.
    BOOL MoveCrop(int nDirection, BOOL bCheck);
    BOOL SetDecoration(BOOL bOn);
    // Writes the two faces cut at the crop into the face-file folder under the name of 1451.
    BOOL CreateFaceFile(BOOL bCheck);
    // Enables each command button by its operation's check.
    void UpdateButtons();
    // Shows the picture nSteps reductions further (negative: back towards 1/1), kept between 1/1 and
    // the last reduction that still holds a large face; the crop frame keeps its centre over the same
    // spot of the picture. Only in face-file mode; FALSE when nothing changed.
    BOOL ChangeReduction(int nSteps);
    // "-" reduces and "+" enlarges by one step in face-file mode, typed anywhere but in the name field;
    // TRUE when the message was taken as such a key.
    BOOL TranslateReductionKey(const MSG* pMsg);
    // The picture is shown at 1/n.
    int GetReduction() const { return m_nReduction; }

    // The face file's name proposed for a picture file: the name up to its first ".bmp", ".png",
    // ".jpg" or ".jpeg" (letter case kept) and ".vx".
    static CString ProposeFaceFileName(const CString& strPictureName);
    // Whether a name names a file directly inside the face-file folder: not empty, no separator,
    // not "." or "..".
    static BOOL IsPlainFileName(const CString& strName);

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    // The saved place when the saved size is the size just set, else centred on the screen.
    void PlaceWindow(CSize size);
    void LeaveFaceFileMode();
    BOOL IsFaceFileMode() const;

    // LoadPicture's steps.
    static BOOL AskPicturePath(CString& strPath);
    // Decodes the file; a refused file is reported with its name.
    static BOOL ReadPicture(const CString& strPath, const CString& strName, DecodedPicture& decoded);
    // The face-palette picture of the decoded one reduced by n, or null.
    CDIB* MakePicture(const DecodedPicture& decoded, int nReduction);
    // The picture becomes the main view's (face-file mode) and the frame stays on the screen.
    void ShowPicture(CDIB* pPicture);
    // The main window's title: the picture's name and, for a picture that can be reduced, the reduction.
    void UpdateTitle();
    static void KeepFrameOnScreen(CMainFrame& frame, const CRect& rcBefore);

    // CreateFaceFile's steps.
    struct CTarget;
    BOOL FindTarget(const CString& strName, CTarget& target) const;
    BOOL AskOverwrite(const CString& strName) const;
    BOOL WriteFaceFile(const CTarget& target);

    static CMainFrame* GetMainFrame();
    static COrvoView* GetView();

    // The loaded picture as decoded, its file's name and the reduction it is shown at.
    DecodedPicture m_picture;
    CString m_strPictureName;
    int m_nReduction = 1;
};
