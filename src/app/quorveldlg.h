// CQuorvelDlg: the face edit dialog, the program's main screen. It fills the main view in
// face-editing mode and shows the selected face slot, the preview (the pictures a paste would
// write, taken from a slot or from a face file), the face grid of 21 slots with paging, and the
// list of face files with the commands of the face slots.
#pragma once

#include "app/facefilelistctrl.h"
#include "app/facegrid.h"
#include "app/resources/edittemplate.h"
#include "facedata/faceslots.h"
#include "ui/colorstatic.h"
#include "ui/dibstatic.h"
#include "ui/gamedlgex.h"
#include "vo/redrawsink.h"

class CFaceFileEntry;
class CVisualObjectList;
class CVOCtrl;

// The face edit screen's colours.
constexpr CDialogColors FACE_EDIT_COLORS{RGB(112, 136, 112), RGB(232, 232, 224), RGB(136, 112, 88),
                                         RGB(248, 248, 232)};

class CQuorvelDlg : public CGameDlgEx, private CFaceSlotHost {
    DECLARE_DYNAMIC(CQuorvelDlg)

public:
    explicit CQuorvelDlg(CWnd* pView);
    ~CQuorvelDlg() override;

    // Makes the dialog as a child of the main view from template 102; null when it cannot be made.
    static CQuorvelDlg* CreateInView(CWnd* pView);

    BOOL OnInitDialog() override;
    // Enter does nothing.
    void OnOK() override {}
    // "顔の編集を終了する" and Escape close the main window, which ends the program.
    void OnCancel() override;
    const ControlLayoutEntry* GetLayoutTable() override;

    // The selected slot's faces and label.
    void ShowSelectedSlot();
    // Rebuilds the 21 cells from the first slot on, in one update of the grid.
    void RedrawGrid();
    // The highlight behind the selected slot's cell; FALSE when that slot is not visible.
    BOOL UpdateHighlight();
    // Enables each command button by its operation's check.
    void UpdateButtons();

    // The operations behind the command buttons; with bCheck only whether they are possible now.
    // Hands over to face-file mode: on success this dialog has been destroyed.
    BOOL MakeFaceFile(BOOL bCheck);
    // Loads the face file selected in the list into the preview.
    BOOL OpenFaceFile(BOOL bCheck);
    // A face file dropped from the desktop, opened into the preview as a listed one is; one from
    // another folder is first copied into the face-file folder under its own name, asking before
    // it replaces a file there.
    BOOL OpenDroppedFaceFile(const CString& strPath);
    BOOL TakeInSlot(BOOL bCheck) { return m_slots.TakeInSlot(m_nSelectedSlot, bCheck); }
    BOOL PasteFace(BOOL bCheck) { return m_slots.PasteFace(m_nSelectedSlot, bCheck); }
    BOOL RestoreFace(BOOL bCheck) { return m_slots.RestoreFace(m_nSelectedSlot, bCheck); }
    BOOL RestoreAllFaces(BOOL bCheck) { return m_slots.RestoreAllFaces(bCheck); }
    // Deletes the selected face file after a question; FALSE when nothing was deleted.
    BOOL DeleteFaceFile();
    // Rescans the face-file folder and refills the list, sorted by name.
    BOOL RebuildFaceFileList();

    int GetFirstSlot() const { return m_nFirstSlot; }
    int GetSelectedSlot() const { return m_nSelectedSlot; }
    const CFaceSlots& GetSlots() const { return m_slots; }
    // The face-file entry whose pictures the preview holds, or null.
    const CFaceFileEntry* GetShownFaceFile() const { return m_pShownFile; }

    // A row of the table of commands that UpdateButtons checks, in its order.
    struct Command {
        int nID;
        BOOL (CQuorvelDlg::*pfnRun)(BOOL bCheck);
        LPCTSTR pszFailure;  // reported when the operation was possible but failed; null: silent
    };

protected:
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // Page Up and Page Down page the grid as "∧∧∧" and "∨∨∨" do, unless the face-file list has the
    // focus (it pages its own rows).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Over the face grid one notch pages by one row, as "∧" (away from the user) and "∨" do.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroy() override;

private:
    // CFaceSlotHost: the preview images are the document's images of 1701 and 1702.
    CDIB* GetPreviewImage(int nID) override;
    void SetPreviewImage(int nID, CDIB* pImage) override;
    void OnSlotTakenIn(int slot) override;
    void RefreshSelectedSlot() override { ShowSelectedSlot(); }
    void RefreshGrid() override { RedrawGrid(); }
    void RefreshButtons() override { UpdateButtons(); }
    BOOL AskYesNo(const CString& strQuestion) override;
    void BeginWait() override;
    void EndWait() override;

    void SubclassControls();
    // Registers the control with the document and gives it a blank image of its size.
    CVOCtrl* BindPictureControl(int nID, int nWidth, int nHeight, COLORREF crFill);
    // The grid control with its object list, whose changes the grid sink turns into repaints.
    void BindGrid();
    BOOL OnButton(int nID);
    void RunCommand(const Command& command);
    void OnGridEvent(int nCode, LPARAM lParam);
    void SelectAt(int x, int y);
    void Page(int nDelta);
    // Shows one of the preview labels (1104 or 1105) with the text and hides the other.
    void ShowPreviewLabel(int nID, const CString& strText);
    CFaceFileEntry* GetSelectedEntry() const;
    BOOL ShowFaceFile(CFaceFileEntry& entry);
    BOOL CopyIntoFaceFileFolder(const CString& strPath, const CString& strName);
    CVisualObjectList* GetGridList() const;

    CDIBStatic m_wndSmallFace;
    CDIBStatic m_wndLargeFace;
    CColorStatic m_wndSlotLabel;
    CColorStatic m_wndPreviewSlotLabel;
    CColorStatic m_wndPreviewFileLabel;
    CFaceFileListCtrl m_wndFileList;
    // The modified flags and the preview source.
    CFaceSlots m_slots;
    int m_nFirstSlot;
    int m_nSelectedSlot;
    // CFaceFileEntry items, owned; the list shows them.
    CPtrList m_listEntries;
    CFaceFileEntry* m_pShownFile = nullptr;
    CRedrawSink m_sinkGrid;
    CGridLabels m_gridLabels;
    // The user answered No to the question of the running command.
    BOOL m_bDeclined = FALSE;
    // The wheel's turn not yet paged: less than a notch.
    int m_nWheelRest = 0;
};
