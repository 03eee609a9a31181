// The face edit dialog's screen: its initial state and layout, the enabling of its buttons, closing
// the program, and the hand-over to face-file mode.
#include "quorveldlgtest.h"

#include <cstdlib>
#include <functional>

#include "facedata/slotlabel.h"
#include "graphics/dib.h"
#include "platform/backend/keys.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/system/messages.h"
#include "vo/visualobjectlist.h"

namespace {

struct Place {
    int nID;
    CRect rc;
};

// CRect takes right and bottom edges while the table gives sizes: At(14, 110, 64, 80) is CRect(14,
// 110, 78, 190).
CRect At(int x, int y, int cx, int cy) { return CRect(x, y, x + cx, y + cy); }

// Every control's rectangle in the dialog's client area.
const Place kPlaces[] = {
    {IDC_SELECTED_SMALL, At(14, 110, 64, 80)},     {IDC_SELECTED_LABEL, At(14, 194, 64, 24)},
    {IDC_SELECTED_LARGE, At(86, 10, 160, 180)},    {IDC_ARROW_TEXT, At(252, 88, 20, 24)},
    {IDC_PREVIEW_SMALL, At(278, 110, 64, 80)},     {IDC_PREVIEW_SLOT_LABEL, At(278, 194, 64, 24)},
    {IDC_PREVIEW_FILE_LABEL, At(278, 194, 232, 24)}, {IDC_PREVIEW_LARGE, At(350, 10, 160, 180)},
    {IDC_FACE_GRID, At(10, 218, 504, 324)},        {IDC_LIST_TITLE, At(524, 10, 244, 24)},
    {IDC_FACE_FILE_LIST, At(524, 34, 244, 204)},   {IDC_PAGE_NEXT_SLOT, At(524, 248, 122, 24)},
    {IDC_PAGE_PREV_SLOT, At(646, 248, 122, 24)},   {IDC_PAGE_NEXT_ROW, At(524, 278, 122, 24)},
    {IDC_PAGE_PREV_ROW, At(646, 278, 122, 24)},    {IDC_PAGE_NEXT_PAGE, At(524, 308, 122, 24)},
    {IDC_PAGE_PREV_PAGE, At(646, 308, 122, 24)},   {IDC_MAKE_FACE_FILE, At(524, 338, 244, 24)},
    {IDC_OPEN_FACE_FILE, At(524, 368, 244, 24)},   {IDC_TAKE_IN, At(524, 398, 244, 24)},
    {IDC_PASTE, At(524, 428, 244, 24)},            {IDC_RESTORE, At(524, 458, 244, 24)},
    {IDC_RESTORE_ALL, At(524, 488, 244, 24)},      {IDC_END_EDITING, At(524, 518, 244, 24)},
};

// In the order of the control ids from IDC_PAGE_NEXT_SLOT on, which the layout test counts up to
// find each text's button; a new id inside that run would shift the texts after it.
const char* const kButtonTexts[] = {"＜", "＞", "∧", "∨", "∧∧∧", "∨∨∨", "顔ファイルを作成する", "顔ファイルを開く",
                                    "選択中の顔を取り込む", "選択された顔に張り付ける", "選択された顔を元に戻す",
                                    "全ての顔を元に戻す", "顔の編集を終了する"};

using QuorvelDlgScreen = QuorvelDlgTest;

TEST_F(QuorvelDlgScreen, LaysOutEveryControlToThePixel)
{
    OpenDialog();
    EXPECT_STREQ(CheckDialogTemplate(*FindDialogTemplate(IDD_FACE_EDIT)), "");
    CRect rcDialog;
    Dlg().GetWindowRect(&rcDialog);
    m_view.ScreenToClient(&rcDialog);
    EXPECT_EQ(rcDialog, CRect(0, 0, 778, 552));
    for (const Place& place : kPlaces) {
        CRect rc;
        Dlg().GetDlgItem(place.nID)->GetWindowRect(&rc);
        Dlg().ScreenToClient(&rc);
        EXPECT_EQ(rc, place.rc) << place.nID;
    }
    for (int i = 0; i < 13; ++i)
        EXPECT_STREQ(TextOf(IDC_PAGE_NEXT_SLOT + i), kButtonTexts[i]);
    EXPECT_STREQ(TextOf(IDC_ARROW_TEXT), "←");
    EXPECT_STREQ(TextOf(IDC_LIST_TITLE), "顔ファイル一覧");
}

TEST_F(QuorvelDlgScreen, StartsOnTheFirstSlotWithAnEmptyPreview)
{
    OpenDialog();
    EXPECT_EQ(Dlg().GetFirstSlot(), 1118);
    EXPECT_EQ(Dlg().GetSelectedSlot(), 1118);
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), PREVIEW_EMPTY);
    EXPECT_FALSE(IsShown(IDC_PREVIEW_SLOT_LABEL));
    EXPECT_FALSE(IsShown(IDC_PREVIEW_FILE_LABEL));
    EXPECT_STREQ(TextOf(IDC_SELECTED_LABEL), GetSlotLabel(1118));
    EXPECT_EQ(CWnd::GetFocus(), Dlg().GetDlgItem(IDC_END_EDITING));
    // The preview and the grid show blank 16-bit pictures of their sizes under the objects.
    const struct {
        int nID, cx, cy;
    } pictures[] = {{1701, 64, 80}, {1702, 160, 180}, {1703, 504, 324}};
    for (const auto& picture : pictures) {
        CDIB* pImage = m_doc.GetImage(picture.nID);
        ASSERT_NE(pImage, nullptr) << picture.nID;
        EXPECT_EQ(pImage->GetBitCount(), 16);
        EXPECT_EQ(CSize(pImage->GetWidth(), pImage->GetHeight()), CSize(picture.cx, picture.cy));
    }
    EXPECT_TRUE(IsNear(m_driver.ShownPixel(Dlg().GetDlgItem(IDC_PREVIEW_SMALL)->m_hWnd, CPoint(5, 5)), RGB(80, 96, 80)));
    EXPECT_TRUE(IsNear(m_driver.ShownPixel(Dlg().m_hWnd, CPoint(5, 5)), RGB(112, 136, 112)));
    // One face and one label for each of the 21 cells: 504 / 72 = 7 columns by 324 / 108 = 3 rows.
    // The single highlight covers the selected cell, here cell 0.
    EXPECT_EQ(GridObjects(GRID_FACE_LEVEL).size(), 21u);
    EXPECT_EQ(GridObjects(GRID_LABEL_LEVEL).size(), 21u);
    ASSERT_EQ(GridObjects(GRID_HIGHLIGHT_LEVEL).size(), 1u);
    EXPECT_EQ(GridObjects(GRID_HIGHLIGHT_LEVEL)[0]->GetRect(), CRect(0, 0, 72, 108));
    EXPECT_TRUE(IsNear(GridPixel(1, 1), GRID_HIGHLIGHT_COLOR));
    // x = 73 lies one pixel inside cell 1, which is not selected and so shows the background.
    EXPECT_TRUE(IsNear(GridPixel(73, 1), GRID_BACKGROUND_COLOR));
}

TEST_F(QuorvelDlgScreen, ButtonsFollowTheChecksOfTheirOperations)
{
    OpenDialog();
    EXPECT_EQ(m_frame.m_strLog, "open hidden;") << "the face-file dialog is made hidden for the check";
    struct Step {
        const char* pszState;
        std::function<void()> fnDo;
        bool abEnabled[6];  // 1207 - 1212
    };
    // The steps build on each other and are not independent cases. Taking in and pasting are off
    // while the selected slot is itself the preview's source, so both come on when cell 3 is
    // selected. The restore buttons need a modified slot, which the paste makes. Opening stays off
    // because no face file is selected.
    const Step steps[] = {
        {"initial", [] {}, {true, false, true, false, false, false}},
        {"slot taken in", [this] { ClickButton(IDC_TAKE_IN); }, {true, false, false, false, false, false}},
        {"another slot selected", [this] { ClickCell(3); }, {true, false, true, true, false, false}},
        {"pasted", [this] { ClickButton(IDC_PASTE); }, {true, false, true, true, true, true}},
    };
    for (const Step& step : steps) {
        step.fnDo();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(IsEnabled(IDC_MAKE_FACE_FILE + i), step.abEnabled[i]) << step.pszState << " " << IDC_MAKE_FACE_FILE + i;
        for (int nID : {IDC_PAGE_NEXT_SLOT, IDC_PAGE_PREV_PAGE, IDC_END_EDITING})
            EXPECT_TRUE(IsEnabled(nID));
    }
}

TEST_F(QuorvelDlgScreen, EndingEditingClosesTheMainWindowEnterDoesNot)
{
    OpenDialog();
    // The focus starts on the end button, where Enter would press it; from the list, Enter reaches
    // the dialog's own handling, which must not close.
    Dlg().GotoDlgCtrl(Dlg().GetDlgItem(IDC_FACE_FILE_LIST));
    m_driver.PressKey(VK_RETURN);
    EXPECT_EQ(m_frame.m_nCloses, 0);
    ClickButton(IDC_END_EDITING);
    EXPECT_EQ(m_frame.m_nCloses, 1);
    // The test frame only counts close messages, so the dialog lives on and Escape can be tried
    // after the button.
    m_driver.PressKey(VK_ESCAPE);
    EXPECT_EQ(m_frame.m_nCloses, 2);
    EXPECT_NE(Dlg().m_hWnd, nullptr) << "the main window ends the dialog";
}

TEST_F(QuorvelDlgScreen, StartsAfreshWhenMadeAgain)
{
    OpenDialog();
    // One page on, the grid starts at 1118 + 21 = 1139, so cell 1 is slot 1140 and cell 2, the
    // paste's target, is 1141.
    ClickButton(IDC_PAGE_NEXT_PAGE);
    ClickCell(1);
    ClickButton(IDC_TAKE_IN);
    ClickCell(2);
    ClickButton(IDC_PASTE);
    delete m_pDlg;
    // Cleared so that the fixture's TearDown does not delete the dialog again.
    m_pDlg = nullptr;
    EXPECT_EQ(m_doc.FindObjectList(IDC_FACE_GRID), nullptr);
    EXPECT_EQ(m_doc.GetImage(IDC_PREVIEW_SMALL), nullptr);

    OpenDialog();
    EXPECT_EQ(Dlg().GetFirstSlot(), 1118);
    EXPECT_EQ(Dlg().GetSelectedSlot(), 1118);
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), PREVIEW_EMPTY);
    EXPECT_TRUE(Dlg().GetSlots().IsModified(1141)) << "the flags come from the backup";
}

TEST_F(QuorvelDlgScreen, MakingAFaceFileHandsOverToTheMainWindow)
{
    OpenDialog();
    // Opening the dialog has already logged a hidden open for the button check; clearing leaves
    // just what the click does.
    m_frame.m_strLog.clear();
    ClickButton(IDC_MAKE_FACE_FILE);
    EXPECT_EQ(m_frame.m_strLog, "open hidden;load;close;") << "no picture: the face-file dialog goes again";
    ASSERT_NE(m_pDlg, nullptr);

    m_frame.m_bLoads = TRUE;
    // The switch destroys the dialog while its own click is still being handled, so the command
    // must not touch the dialog after a successful load. The log then ends without a close.
    m_frame.m_fnSwitch = [this] {
        delete m_pDlg;
        m_pDlg = nullptr;
    };
    m_frame.m_strLog.clear();
    ClickButton(IDC_MAKE_FACE_FILE);
    EXPECT_EQ(m_frame.m_strLog, "open hidden;load;");
    EXPECT_EQ(m_pDlg, nullptr);
}

TEST_F(QuorvelDlgScreen, WithoutFaceFileModeTheCommandIsOff)
{
    // The plain view stands in as the main window and is no face-file host, so there is nobody to
    // offer the command.
    OpenDialog(false);
    EXPECT_FALSE(IsEnabled(IDC_MAKE_FACE_FILE));
    m_frame.m_bCanOpen = FALSE;
    m_app.m_pMainWnd = &m_frame;
    // Changing the main window or the frame's answer updates no button by itself; UpdateButtons
    // asks again and has to be called after each change.
    Dlg().UpdateButtons();
    EXPECT_FALSE(IsEnabled(IDC_MAKE_FACE_FILE)) << "the face-file dialog cannot be made";
    m_frame.m_bCanOpen = TRUE;
    Dlg().UpdateButtons();
    EXPECT_TRUE(IsEnabled(IDC_MAKE_FACE_FILE));
}

TEST_F(QuorvelDlgScreen, AScreenshotShowsTheGridTheSelectionAndThePreview)
{
    WriteFaceFile("portrait.vx", 9);
    OpenDialog();
    // Slot 1127 is pasted into slot 1120, the preview then switches to the face file, and slot
    // 1128 ends up selected, so the paste, the preview and the highlight are on screen together.
    ClickCell(9);
    ClickButton(IDC_TAKE_IN);
    ClickCell(2);
    ClickButton(IDC_PASTE);
    ClickRow(0);
    ClickButton(IDC_OPEN_FACE_FILE);
    ClickCell(10);
    // QUORVEL_SHOT_DIR keeps the picture for a look.
    const char* pszKeep = std::getenv("QUORVEL_SHOT_DIR");
    // Without the variable the picture goes to the face folder, where TearDown removes it.
    const std::string path = (pszKeep ? std::string(pszKeep) + "/" : FaceFolder()) + "quorveldlg.png";
    ASSERT_TRUE(m_driver.Screenshot(path));
    EXPECT_EQ(ReadFileBytes(path).substr(0, 4), "\x89PNG");
    const CPoint ptSelected = GetGridCellOrigin(10);
    EXPECT_TRUE(IsNear(GridPixel(ptSelected.x + 1, ptSelected.y + 1), GRID_HIGHLIGHT_COLOR));
    EXPECT_TRUE(IsNear(GridPixel(GetGridCellOrigin(2).x + 1, 1), GRID_BACKGROUND_COLOR));
}

} // namespace
