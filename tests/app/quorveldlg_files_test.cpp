// The face-file list of the face edit dialog: what it lists and in which order, opening a face
// file into the preview, finding the shown file again after a rescan, and deleting with the
// Delete key.
#include "quorveldlgtest.h"

#include <filesystem>

#include "facedata/facefile.h"
#include "facedata/facefileentry.h"
#include "graphics/dib.h"
#include "platform/backend/keys.h"
#include "platform/window/controls/listctrl.h"
#include "platform/window/dialogs/dialogcodes.h"
#include "platform/window/dialogs/msgbox.h"

namespace {

using QuorvelDlgFiles = QuorvelDlgTest;

// An empty string stands for no shown file, so tests can compare names without a null check.
std::string ShownName(const CQuorvelDlg& dlg)
{
    return dlg.GetShownFaceFile() ? dlg.GetShownFaceFile()->GetName().GetString() : "";
}

TEST_F(QuorvelDlgFiles, ListsEveryFaceFileByNameInAscendingOrder)
{
    // Written out of order and with different endings, since neither the order of creation nor the
    // extension may matter.
    for (const char* pszName : {"b.vx", "A.vx", "c", "a.vx", "x.bmp"})
        WriteFaceFile(pszName, 3);
    // One byte too long, so it is left out despite its valid start.
    WriteFileBytes(FaceFolder() + "long.vx", FaceFileBytes(3) + "!");
    // The right length but without a face file's header, so size alone does not get a file listed.
    WriteFileBytes(FaceFolder() + "notes.txt", std::string(FACE_FILE_SIZE, 'n'));
    std::filesystem::create_directory(FaceFolder() + "dir.vx");
    OpenDialog();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A.vx", "a.vx", "b.vx", "c", "x.bmp"}));
    const auto* pList = static_cast<const CListCtrl*>(Dlg().GetDlgItem(IDC_FACE_FILE_LIST));
    // 26 characters of 8 pixels and 8 more, and the 2-pixel state column of a list without checks.
    EXPECT_EQ(pList->GetColumnWidth(0), 216 + 2);
    EXPECT_EQ(pList->GetColumnWidth(1), 0) << "the name only";
}

TEST_F(QuorvelDlgFiles, OpeningAFaceFileFillsThePreviewForAnySlot)
{
    WriteFaceFile("a.vx", 5);
    WriteFaceFile("b.vx", 3);
    OpenDialog();
    EXPECT_FALSE(IsEnabled(IDC_OPEN_FACE_FILE)) << "no selection";
    // Rows are sorted by name, so row 1 is b.vx.
    ClickRow(1);
    EXPECT_TRUE(IsEnabled(IDC_OPEN_FACE_FILE));
    ClickButton(IDC_OPEN_FACE_FILE);
    const std::string file = FaceFileBytes(3);
    const struct {
        // The small face follows the 8 header bytes and the large face follows the small one, the
        // layout in which a face file is stored.
        int nID, nOffset, nSize;
    } previews[] = {{IDC_PREVIEW_SMALL, 8, SMALL_FACE_SIZE}, {IDC_PREVIEW_LARGE, 8 + SMALL_FACE_SIZE, LARGE_FACE_SIZE}};
    for (const auto& preview : previews) {
        CDIB* pImage = m_doc.GetImage(preview.nID);
        ASSERT_EQ(pImage->GetBitCount(), 8);
        // The bits are compared without turning rows, so the preview keeps the row order of the
        // file.
        EXPECT_TRUE(std::string(reinterpret_cast<const char*>(pImage->GetBits()), preview.nSize) ==
                    file.substr(preview.nOffset, preview.nSize));
    }
    EXPECT_TRUE(IsShown(IDC_PREVIEW_FILE_LABEL));
    EXPECT_FALSE(IsShown(IDC_PREVIEW_SLOT_LABEL));
    EXPECT_STREQ(TextOf(IDC_PREVIEW_FILE_LABEL), "b.vx");
    // The preview belongs to no slot, which is why pasting is allowed into each cell tried below,
    // the first and the last of the grid among them.
    EXPECT_EQ(Dlg().GetSlots().GetPreviewSource(), PREVIEW_NOT_A_SLOT);
    EXPECT_EQ(ShownName(Dlg()), "b.vx");
    EXPECT_FALSE(IsEnabled(IDC_OPEN_FACE_FILE)) << "the file is shown";
    for (int cell : {0, 6, 20}) {
        ClickCell(cell);
        EXPECT_TRUE(IsEnabled(IDC_PASTE)) << cell;
    }
    ClickRow(0);
    EXPECT_TRUE(IsEnabled(IDC_OPEN_FACE_FILE));
    // Lets time pass so that the single click on row 0 is not counted as part of the double click
    // that follows.
    m_driver.AdvanceTime(1000, 1000);
    ClickRow(0, true);
    EXPECT_EQ(ShownName(Dlg()), "a.vx");
}

TEST_F(QuorvelDlgFiles, TheShownFileIsFoundAgainByItsExactName)
{
    WriteFaceFile("b.vx", 3);
    OpenDialog();
    ClickRow(0);
    ClickButton(IDC_OPEN_FACE_FILE);
    // Sorts before b.vx, so the shown file moves from row 0 to row 1 and can be found only by
    // name.
    WriteFaceFile("a.vx", 5);
    ASSERT_TRUE(Dlg().RebuildFaceFileList());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"a.vx", "b.vx"}));
    EXPECT_EQ(ShownName(Dlg()), "b.vx");
    // Only the case changes, and that is enough for the rebuilt list to treat it as another file.
    std::filesystem::rename(FaceFolder() + "b.vx", FaceFolder() + "B.vx");
    ASSERT_TRUE(Dlg().RebuildFaceFileList());
    EXPECT_EQ(ShownName(Dlg()), "");
}

TEST_F(QuorvelDlgFiles, AFileChangedSinceTheListingIsNotOpened)
{
    WriteFaceFile("b.vx", 3);
    OpenDialog();
    // Shortened after the dialog has listed it, so the row is still there while the contents no
    // longer make a face file.
    WriteFileBytes(FaceFolder() + "b.vx", FaceFileBytes(3).substr(0, 100));
    ClickRow(0);
    EXPECT_FALSE(IsEnabled(IDC_OPEN_FACE_FILE));
    // Calls the open step directly, since it has to refuse by itself and not rely on the disabled
    // button.
    EXPECT_FALSE(Dlg().OpenFaceFile(FALSE));
    EXPECT_EQ(m_doc.GetImage(IDC_PREVIEW_SMALL)->GetBitCount(), 16) << "the preview is as it was";
    EXPECT_FALSE(IsShown(IDC_PREVIEW_FILE_LABEL));
}

TEST_F(QuorvelDlgFiles, TheDeleteKeyDeletesTheSelectedFileAfterTheQuestion)
{
    WriteFaceFile("a.vx", 5);
    WriteFaceFile("b.vx", 3);
    OpenDialog();
    // The key goes to the control with the focus, so the list needs it before Delete is pressed.
    Dlg().GotoDlgCtrl(Dlg().GetDlgItem(IDC_FACE_FILE_LIST));
    m_driver.PressKey(VK_DELETE);
    EXPECT_TRUE(Boxes().empty()) << "nothing selected";

    ClickRow(1);
    ClickButton(IDC_OPEN_FACE_FILE);
    // Brings the focus back to the list after the button was used.
    ClickRow(1);
    QueueMessageBoxAnswer(IDNO);
    m_driver.PressKey(VK_DELETE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_STREQ(Boxes()[0].strText, "b.vx を削除します。\nよろしいですか？");
    EXPECT_EQ(Boxes()[0].nType, MB_YESNO | MB_ICONWARNING);
    EXPECT_TRUE(std::filesystem::exists(FaceFolder() + "b.vx"));

    QueueMessageBoxAnswer(IDYES);
    m_driver.PressKey(VK_DELETE);
    EXPECT_FALSE(std::filesystem::exists(FaceFolder() + "b.vx"));
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"a.vx"});
    EXPECT_EQ(ShownName(Dlg()), "") << "no longer listed";
    // The preview holds its own copy of the faces, so deleting the file takes away the name but
    // not the pictures, and they can still be pasted.
    EXPECT_EQ(m_doc.GetImage(IDC_PREVIEW_SMALL)->GetBitCount(), 8) << "its pictures stay";
    EXPECT_TRUE(IsEnabled(IDC_PASTE));
    EXPECT_FALSE(IsEnabled(IDC_OPEN_FACE_FILE)) << "the selection went with the old rows";
}

TEST_F(QuorvelDlgFiles, AFileThatCannotBeDeletedIsReported)
{
    WriteFaceFile("a.vx", 5);
    OpenDialog();
    ClickRow(0);
    // Removed behind the dialog's back, so the row remains but the deletion has to fail.
    std::filesystem::remove(FaceFolder() + "a.vx");
    // Both boxes open during the one key press: Yes goes to the question and OK to the error
    // report, in the order queued.
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    m_driver.PressKey(VK_DELETE);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_STREQ(Boxes()[1].strText, "a.vx を削除できませんでした");
    EXPECT_EQ(Boxes()[1].nType, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(ListedNames().empty()) << "the list is rebuilt all the same";
}

} // namespace
