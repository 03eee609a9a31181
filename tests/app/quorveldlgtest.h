// The face edit dialog on a demo game: the game is made once per run (with its face backup); each
// test loads the editor's data from it and gets the dialog in a main window of its own, whose
// face-file mode can be offered or not. The game's files are put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/facefilemodehost.h"
#include "app/facegrid.h"
#include "app/orvodoc.h"
#include "app/quorvelapp.h"
#include "app/quorveldlg.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/system/wnd.h"
#include "support/tempdir.h"
#include "support/uidriver.h"

class CVisualObject;
class CVisualObjectList;

// The main window: it records the close message and plays the face-file side of the hand-over.
class CTestMainFrame : public CWnd, public CFaceFileModeHost {
public:
    BOOL OpenFaceFileDialog(BOOL bShow) override;
    BOOL LoadFaceFilePicture(BOOL bCheck) override;
    BOOL CloseFaceFileDialog() override;

    BOOL m_bCanOpen = TRUE;
    BOOL m_bLoads = FALSE;
    // Run when a picture is loaded: the switch to face-file mode.
    std::function<void()> m_fnSwitch;
    std::string m_strLog;
    int m_nCloses = 0;

protected:
    void OnClose() override { ++m_nCloses; }
};

class QuorvelDlgTest : public ::testing::Test {
protected:
    // Makes the demo game on first use; it goes when the run ends.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::string Game() { return s_pDir->folder() + "game/"; }
    static std::string FaceFolder() { return Game() + "QUILLBAY/"; }
    static std::string PackPath();
    static std::string BackupPath();
    static const std::string& OriginalPack() { return *s_pPack; }
    static const std::string& OriginalBackup() { return *s_pBackup; }

    // Makes the dialog; with bOfferFaceFiles the main window offers face-file mode.
    void OpenDialog(bool bOfferFaceFiles = true);
    CQuorvelDlg& Dlg() { return *m_pDlg; }

    void ClickButton(int nID) { m_driver.ClickControl(m_pDlg->m_hWnd, nID); }
    bool IsEnabled(int nID) const;
    bool IsShown(int nID) const;
    CString TextOf(int nID) const;
    // Presses paging buttons until the slot is in the top-left cell.
    void PageTo(int first);
    // A point of the face grid, in screen coordinates.
    CPoint GridPoint(int x, int y) const;
    // A click that is never taken for the second of a double click.
    void ClickGrid(int x, int y);
    void ClickCell(int cell);
    void DoubleClickCell(int cell);
    // The names in the face-file list, row by row.
    std::vector<std::string> ListedNames() const;
    void ClickRow(int nRow, bool bDouble = false);

    // Face-file folder files: a face file with pictures made from seed and distribution number 0.
    static void WriteFaceFile(const std::string& name, int seed);
    static std::string FaceFileBytes(int seed);
    // Shown message boxes.
    static const std::vector<CShownMessageBox>& Boxes();

    CVisualObjectList& Grid() const;
    // The grid's objects on a level, in list order.
    std::vector<CVisualObject*> GridObjects(int nLevel) const;
    // The shown pixel of the grid at a grid point.
    DWORD GridPixel(int x, int y) const;

    CUiDriver m_driver;
    CQuorvelApp m_app;
    COrvoDoc m_doc;
    CTestMainFrame m_frame;
    CWnd m_view;
    CQuorvelDlg* m_pDlg = nullptr;

private:
    static TempDir* s_pDir;
    static std::string* s_pPack;
    static std::string* s_pBackup;
};

// Whether a shown colour (0x00RRGGBB) is the colour as a 16-bit picture shows it.
bool IsNear(DWORD dwShown, COLORREF cr);
// A slot's picture (small or large) as the pack holds it, top row first.
std::string PackPicture(const std::string& pack, int slot, bool bLarge);
// Bottom-up rows turned top row first.
std::string TopRowFirst(const std::string& rows, int nWidth, int nHeight);
