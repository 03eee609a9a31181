// The face-file creation dialog and the crop frame on the main view.
#include <filesystem>

#include "facedata/facefile.h"
#include "facedata/picturefile.h"
#include "facedata/picturewriter.h"
#include "facefiledlgtest.h"
#include "graphics/dib.h"
#include "platform/backend/keys.h"
#include "platform/window/dialogs/msgbox.h"
#include "platform/window/system/styles.h"
#include "support/scopedenv.h"
#include "vo/gameframe.h"
#include "vo/visualobjectlist.h"

namespace {

// The cut is at the earliest extension of any listed kind, not at the last one: d.jpg.bmp gives
// d.vx and e.bmp.png gives e.vx. The comparison is case-sensitive, so PHOTO.BMP has nothing to cut
// and becomes PHOTO.BMP.vx, as does a name without an extension such as scan.
TEST(FaceFileNames, ProposalCutsAtTheFirstLowerCasePictureExtension)
{
    const struct {
        const char* picture;
        const char* proposal;
    } cases[] = {{"Photo.bmp", "Photo.vx"}, {"PHOTO.BMP", "PHOTO.BMP.vx"}, {"a.bmp.bmp", "a.vx"}, {"scan", "scan.vx"},
                 {"Photo.png", "Photo.vx"}, {"IMG_1.jpg", "IMG_1.vx"}, {"b.jpeg", "b.vx"}, {"c.JPG", "c.JPG.vx"},
                 {"d.jpg.bmp", "d.vx"}, {"e.bmp.png", "e.vx"}};
    for (const auto& c : cases)
        EXPECT_EQ(CFaceFileDlg2::ProposeFaceFileName(c.picture), c.proposal) << c.picture;
}

// Leading dots are allowed as long as the whole name is not "." or "..", hence "..a" passes. A
// backslash counts as a separator just like a slash, so "a\b.vx" is refused.
TEST(FaceFileNames, OnlyPlainNamesInsideTheFolder)
{
    for (const char* name : {"a.vx", "..a", "顔.vx", "a b"})
        EXPECT_TRUE(CFaceFileDlg2::IsPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../a.vx", "sub/a.vx", "a\\b.vx", "/tmp/a.vx"})
        EXPECT_FALSE(CFaceFileDlg2::IsPlainFileName(name)) << name;
}

TEST_F(FaceFileDlgTest, EnteringShowsThePictureWithTheFrameAtTheOrigin)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Photo.bmp", 100, 300)));
    EXPECT_TRUE(FaceDlg().IsWindowVisible());
    CString strTitle;
    m_pMain->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, "Orvo 顔編集　【 Photo.bmp 】");
    CString strName;
    FaceDlg().GetDlgItemText(IDC_FF_NAME, strName);
    EXPECT_EQ(strName, "Photo.vx");
    // Enlarged twice; the frame alone at (0, 0), the decoration off.
    EXPECT_EQ(m_doc.GetImage(VO_MAINVIEW_ID)->GetWidth(), 200);
    EXPECT_EQ(m_doc.GetImage(VO_MAINVIEW_ID)->GetHeight(), 600);
    // The count tells whether the decoration is in the list: the frame alone is one object, and
    // switching the decoration on makes it two.
    EXPECT_EQ(m_doc.FindObjectList(VO_MAINVIEW_ID)->GetCount(), 1);
    EXPECT_EQ(Crop(), CPoint(0, 0));
    EXPECT_TRUE(FaceDlg().IsDlgButtonChecked(IDC_FF_DECORATION_OFF));
    // The template's client size and places.
    CRect rcClient;
    FaceDlg().GetClientRect(&rcClient);
    EXPECT_EQ(rcClient.Size(), CSize(FACE_FILE_DLG_WIDTH, FACE_FILE_DLG_HEIGHT));
    EXPECT_EQ(RectOf(IDC_FF_CROP_RIGHT), CRect(166, 40, 210, 94));
    EXPECT_EQ(RectOf(IDC_FF_NAME), CRect(10, 120, 242, 144));
    // The loop needs the control IDs from IDC_FF_LOAD_PICTURE to IDC_FF_CREATE to be consecutive,
    // because the result of GetDlgItem is used without a test for null.
    for (int nID = IDC_FF_LOAD_PICTURE; nID <= IDC_FF_CREATE; ++nID)
        EXPECT_TRUE(FaceDlg().GetDlgItem(nID)->IsWindowEnabled()) << nID;
}

TEST_F(FaceFileDlgTest, APictureLargerThanTheScreenKeepsTheWindowInsideTheWorkArea)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Big.bmp", 1600, 1200)));
    CRect rcFrame;
    m_pMain->GetWindowRect(&rcFrame);
    // The limits come from the desktop at run time rather than from fixed numbers, so the test
    // holds for whatever work area is reported.
    const CRect rcWork = GetDesktopWorkArea();
    EXPECT_LE(rcFrame.right, rcWork.right);
    EXPECT_LE(rcFrame.bottom, rcWork.bottom);
    EXPECT_GE(rcFrame.left, rcWork.left);
}

TEST_F(FaceFileDlgTest, ACancelledOrRefusedPictureLeavesFaceEditing)
{
    EXPECT_FALSE(EnterWith(""));
    // The dialog may exist while hidden, so its visibility is what counts; HasFaceFileDialog comes
    // first so that GetFaceFileDialog is used only when there is one.
    EXPECT_FALSE(m_pMain->HasFaceFileDialog() && m_pMain->GetFaceFileDialog()->IsWindowVisible());
    EXPECT_TRUE(Boxes().empty());

    // The content starts with "BB" instead of the "BM" of a bitmap, so the file is refused
    // although its name ends in .bmp.
    WriteFileBytes(Game() + "Flat.bmp", std::string(60, 'B'));
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(EnterWith(Game() + "Flat.bmp"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "Flat.bmp は認識できないビットマップ形式です");
    EXPECT_EQ(Boxes()[0].nType & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(m_pMain->HasEditDialog());
}

TEST_F(FaceFileDlgTest, APictureIsToldByItsContentAndARefusedBitmapSaysWhy)
{
    const std::string bitmap = WriteBitmap("Photo.bmp", 100, 300);
    ASSERT_TRUE(EnterWith(bitmap));
    const CDIB* pBitmapPicture = m_doc.GetImage(VO_MAINVIEW_ID);
    // The pixels are copied now because the next load puts another image into the view; the
    // comparison further down must not depend on the old one still being there.
    const std::string pixels(reinterpret_cast<const char*>(pBitmapPicture->GetBits()), pBitmapPicture->GetImageSize());

    // A PNG named .jpg shows the picture of the bitmap it was made from.
    DecodedPicture decoded;
    ASSERT_EQ(ReadPictureFile(bitmap.c_str(), decoded), PictureError::None);
    ASSERT_TRUE(WritePicturePng((Game() + "Scan.jpg").c_str(), decoded));
    QueueFileDialogAnswer((Game() + "Scan.jpg").c_str());
    Press(IDC_FF_LOAD_PICTURE);
    const CDIB* pPngPicture = m_doc.GetImage(VO_MAINVIEW_ID);
    // A different image object shows that the load really took place; without this check, equal
    // pixels could simply be those of the old picture.
    ASSERT_NE(pPngPicture, pBitmapPicture);
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(pPngPicture->GetBits()), pPngPicture->GetImageSize()) == pixels);
    CString strText;
    FaceDlg().GetDlgItemText(IDC_FF_NAME, strText);
    EXPECT_EQ(strText, "Scan.vx");
    m_pMain->GetWindowText(strText);
    EXPECT_EQ(strText, "Orvo 顔編集　【 Scan.jpg 】");

    // A run-length encoded bitmap whose first run leaves its row is refused with its reason; the
    // picture stays.
    std::string bytes = ReadFileBytes(bitmap).substr(0, 54 + 1024) + "\x65\x01";
    // Byte 30 is the low byte of the compression field: 14 bytes of file header plus offset 16 in
    // the info header. The value 1 means 8-bit run-length encoding. The kept part is 54 bytes of
    // headers and 256 colours of 4 bytes, and the run added after it asks for 0x65 = 101 pixels in
    // a row that is 100 wide.
    bytes[30] = 1;
    WriteFileBytes(Game() + "Rle.bmp", bytes);
    QueueMessageBoxAnswer(IDOK);
    QueueFileDialogAnswer((Game() + "Rle.bmp").c_str());
    Press(IDC_FF_LOAD_PICTURE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "Rle.bmp は認識できないビットマップ形式です\nビットマップの圧縮された画素が壊れています。");
    EXPECT_EQ(Boxes()[0].nType & MB_ICONMASK, MB_ICONERROR);
    // The same pointer as before shows that the refused file did not even replace the image with
    // an equal one.
    EXPECT_EQ(m_doc.GetImage(VO_MAINVIEW_ID), pPngPicture);
}

TEST_F(FaceFileDlgTest, TheButtonsMoveTheCropOnePixelInsideThePicture)
{
    // 200 x 600: x can go from 0 to 40, y from 0 to 420.
    ASSERT_TRUE(EnterWith(WriteBitmap("Tall.bmp", 100, 300)));
    const struct {
        CPoint from;
        int nID;
        CPoint to;
    } cases[] = {
        {{0, 0}, IDC_FF_CROP_LEFT, {0, 0}},      {{0, 0}, IDC_FF_CROP_UP, {0, 0}},
        {{0, 0}, IDC_FF_CROP_RIGHT, {1, 0}},     {{0, 0}, IDC_FF_CROP_DOWN, {0, 1}},
        {{40, 420}, IDC_FF_CROP_RIGHT, {40, 420}}, {{40, 420}, IDC_FF_CROP_DOWN, {40, 420}},
        {{40, 420}, IDC_FF_CROP_LEFT, {39, 420}}, {{40, 420}, IDC_FF_CROP_UP, {40, 419}},
    };
    // With the decoration on, the loop can also check that it moves along with the frame, for the
    // button steps as well as for those stopped at an edge.
    Press(IDC_FF_DECORATION_ON);
    for (const auto& c : cases) {
        m_pMainView->GetCrop()->MoveTo(c.from);
        Press(c.nID);
        EXPECT_EQ(Crop(), c.to) << c.nID;
        const CVisualObject* pDecoration = m_pMainView->GetCrop()->GetDecoration();
        ASSERT_NE(pDecoration, nullptr);
        EXPECT_EQ(CPoint(pDecoration->GetX(), pDecoration->GetY()), c.to);
    }
}

// The picture is 300 x 200 and the frame 160 x 180, so x can go from 0 to 140 and y from 0 to 20.
// The drag moves the frame by the mouse's travel, (30, 40), from the origin, and y stops at 20.
TEST_F(FaceFileDlgTest, DraggingMovesTheFrameAndADoubleClickCentresItBothKeptInside)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Wide.bmp", 300, 200)));
    // Clear of the picture.
    FaceDlg().SetWindowPos(nullptr, 1000, 540, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Grabbed at (10, 20) inside the frame, let go 30 right and 40 down.
    m_driver.ButtonDown(PicturePoint(10, 20));
    m_driver.MoveMouse(PicturePoint(25, 40));
    m_driver.MoveMouse(PicturePoint(40, 60));
    m_driver.ButtonUp(PicturePoint(40, 60));
    m_driver.RunUntilIdle();
    EXPECT_EQ(Crop(), CPoint(30, 20)); // y clamped: 200 - 180
    EXPECT_FALSE(m_pMainView->IsDragging());
    // A press outside the frame drags nothing.
    m_driver.AdvanceTime(1000, 1000);
    // The frame now covers columns 30 - 189, so a press at 250 misses it. The time is advanced
    // beforehand so that this press is not joined to the previous one as a double click, which
    // would centre the frame instead.
    m_driver.ButtonDown(PicturePoint(250, 100));
    m_driver.MoveMouse(PicturePoint(200, 100));
    m_driver.ButtonUp(PicturePoint(200, 100));
    m_driver.RunUntilIdle();
    EXPECT_EQ(Crop(), CPoint(30, 20));

    // The frame's corner is the clicked point less half the frame, (80, 90), and is then kept
    // inside the picture. (150, 100) gives (70, 10) unchanged; (10, 10) gives (-70, -80), which
    // becomes (0, 0); (299, 199) gives (219, 109), which becomes (140, 20).
    const struct {
        CPoint at;
        CPoint crop;
    } clicks[] = {{{150, 100}, {70, 10}}, {{10, 10}, {0, 0}}, {{299, 199}, {140, 20}}};
    for (const auto& c : clicks) {
        m_driver.AdvanceTime(1000, 1000);
        m_driver.DoubleClick(PicturePoint(c.at.x, c.at.y));
        m_driver.RunUntilIdle();
        EXPECT_EQ(Crop(), c.crop) << c.at.x << "," << c.at.y;
    }
}

TEST_F(FaceFileDlgTest, CreatingWritesTheCutWithTheDecorationOnTheLargeFaceOnly)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Face.bmp", 200, 240)));
    m_pMainView->GetCrop()->MoveTo(CPoint(17, 29));
    // The expected file follows the dialog's present state, so the plain version has to be taken
    // before the decoration is switched on and the decorated one after it.
    const std::string strPlain = ExpectedFaceFile(0);
    Press(IDC_FF_DECORATION_ON);
    const std::string strDecorated = ExpectedFaceFile(0);
    QueueMessageBoxAnswer(IDOK);
    Press(IDC_FF_CREATE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "Face.vx を作成しました");
    EXPECT_EQ(Boxes()[0].nType & MB_ICONMASK, MB_ICONINFORMATION);
    const std::string strWritten = ReadFileBytes(FaceFolder() + "Face.vx");
    EXPECT_TRUE(strWritten == strDecorated);
    // The small face is the plain cut; the large one differs by the decoration.
    const size_t nLarge = FACE_FILE_HEADER_SIZE + SMALL_FACE_SIZE;
    // Everything before nLarge is the header and the small face. The two comparisons together pin
    // the decoration to the part behind it; a decorated small face would fail the first.
    EXPECT_TRUE(strWritten.substr(0, nLarge) == strPlain.substr(0, nLarge));
    EXPECT_FALSE(strWritten.substr(nLarge) == strPlain.substr(nLarge));
    EXPECT_EQ(std::filesystem::file_size(FaceFolder() + "Face.vx"), FACE_FILE_SIZE);
    EXPECT_TRUE(FaceDlg().IsWindowVisible());
}

TEST_F(FaceFileDlgTest, OverwritingInOtherCaseKeepsTheNumberAfterTheQuestion)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Face.bmp", 160, 180)));
    // Byte 4 is set to 5 by hand so that it can be recognised later: the overwritten file must
    // equal ExpectedFaceFile(5), which shows that the number came from the old file and not from a
    // default.
    std::string strOld = FaceFileBytes(3);
    strOld[4] = 5;
    WriteFileBytes(FaceFolder() + "ABC.VX", strOld);
    TypeName("abc.vx");
    QueueMessageBoxAnswer(IDNO);
    Press(IDC_FF_CREATE);
    EXPECT_TRUE(ReadFileBytes(FaceFolder() + "ABC.VX") == strOld);
    EXPECT_FALSE(std::filesystem::exists(FaceFolder() + "abc.vx"));

    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    Press(IDC_FF_CREATE);
    // Box 0 is the question that was declined, box 1 the same question accepted and box 2 the
    // report. The file has then changed its name to the typed case, so ABC.VX must be gone.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1].strText, "abc.vx に上書きします。\nよろしいですか？");
    EXPECT_EQ(Boxes()[1].nType, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(Boxes()[2].strText, "abc.vx に上書きしました");
    EXPECT_FALSE(std::filesystem::exists(FaceFolder() + "ABC.VX"));
    EXPECT_TRUE(ReadFileBytes(FaceFolder() + "abc.vx") == ExpectedFaceFile(5));
}

// Names are matched against the folder without regard to case: KEPT.vx finds Kept.vx, a face file
// that may be overwritten, while SUB finds a folder and notes.TXT a file that is no face file, so
// both switch the button off.
TEST_F(FaceFileDlgTest, CreateIsOfferedOnlyForNewNamesAndFaceFilesOfTheFolder)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Face.bmp", 160, 180)));
    WriteFaceFile("Kept.vx", 2);
    WriteFileBytes(FaceFolder() + "notes.txt", "not a face file");
    std::filesystem::create_directories(FaceFolder() + "sub");
    const struct {
        const char* name;
        bool enabled;
    } cases[] = {{"new.vx", true}, {"KEPT.vx", true}, {"", false},      {"SUB", false},     {"notes.TXT", false},
                 {".", false},     {"..", false},    {"../x.vx", false}, {"sub/x.vx", false}};
    for (const auto& c : cases) {
        TypeName(c.name);
        EXPECT_EQ(FaceDlg().GetDlgItem(IDC_FF_CREATE)->IsWindowEnabled() != 0, c.enabled) << c.name;
    }
}

TEST_F(FaceFileDlgTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("Face.bmp", 160, 180)));
    WriteFaceFile("old.vx", 4);
    // The place the new file is written to first is taken.
    std::filesystem::create_directories(FaceFolder() + ".~old.vx.part");
    // A folder under the temporary name makes the write fail before old.vx is touched. The
    // overwrite question still comes first, so two answers are queued and the error is the second
    // box.
    TypeName("old.vx");
    QueueMessageBoxAnswer(IDYES);
    QueueMessageBoxAnswer(IDOK);
    Press(IDC_FF_CREATE);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].strText, "old.vx を書き込めませんでした");
    EXPECT_EQ(Boxes()[1].nType & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(ReadFileBytes(FaceFolder() + "old.vx") == FaceFileBytes(4));
}

TEST_F(FaceFileDlgTest, ASecondPictureResetsTheCropAndKeepsTheDecorationChoice)
{
    ASSERT_TRUE(EnterWith(WriteBitmap("One.bmp", 300, 300)));
    Press(IDC_FF_DECORATION_ON);
    m_pMainView->GetCrop()->MoveTo(CPoint(50, 60));
    QueueFileDialogAnswer(WriteBitmap("Two.bmp", 64, 80).c_str());
    Press(IDC_FF_LOAD_PICTURE);
    // The picture is enlarged by the smallest whole factor that holds the 160 x 180 frame: twice
    // 64 is 128, too narrow, while three times gives 192 x 240.
    EXPECT_EQ(m_doc.GetImage(VO_MAINVIEW_ID)->GetWidth(), 192);
    // Two objects are the frame and the decoration, which has to be put back for the new picture
    // because the choice outlives it.
    EXPECT_EQ(m_doc.FindObjectList(VO_MAINVIEW_ID)->GetCount(), 2);
    EXPECT_EQ(Crop(), CPoint(0, 0));
    EXPECT_TRUE(HasDecoration());
    EXPECT_TRUE(FaceDlg().IsDlgButtonChecked(IDC_FF_DECORATION_ON));
    CString strName;
    FaceDlg().GetDlgItemText(IDC_FF_NAME, strName);
    EXPECT_EQ(strName, "Two.vx");

    Press(IDC_FF_DECORATION_OFF);
    EXPECT_FALSE(HasDecoration());
    EXPECT_EQ(m_doc.FindObjectList(VO_MAINVIEW_ID)->GetCount(), 1);
}

TEST_F(FaceFileDlgTest, EscapeGoesBackToANewFaceEditDialogAndTheDialogKeepsItsPlace)
{
    // The saved dialog place must go to a folder of this test's own, so the environment is set
    // before the profile is named. config is declared before env and thus outlives it: the
    // variable is restored before the folder goes.
    TempDir config;
    ScopedEnv env("XDG_CONFIG_HOME", config.folder().c_str());
    m_app.GetProfileStore().SetRegistryKey("Ambr");
    m_app.GetProfileStore().SetProfileName("Orvo");
    ASSERT_TRUE(EnterWith(WriteBitmap("Face.bmp", 160, 180)));
    FaceDlg().SetWindowPos(nullptr, 33, 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The size is noted before leaving, since the restored window is compared as a whole rectangle
    // and only its corner, (33, 44), is known in advance.
    const CSize size = [&] {
        CRect rc;
        FaceDlg().GetWindowRect(&rc);
        return rc.Size();
    }();
    // The focus is put into the name field first, so this also checks that Escape leaves the mode
    // from inside a text field.
    m_driver.ClickControl(FaceDlg().m_hWnd, IDC_FF_NAME);
    m_driver.PressKey(VK_ESCAPE);
    m_driver.RunUntilIdle();
    ASSERT_TRUE(m_pMain->HasEditDialog());
    EXPECT_EQ(dynamic_cast<CQuorvelDlg*>(m_pMain->GetEditDialog())->GetSelectedSlot(), FACE_SLOT_FIRST);
    EXPECT_EQ(m_doc.FindObjectList(VO_MAINVIEW_ID)->GetCount(), 0);
    CString strTitle;
    m_pMain->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, "Orvo 顔編集");

    // The new face edit dialog has made a new face-file dialog, hidden, at the saved place.
    EXPECT_FALSE(FaceDlg().IsWindowVisible());
    CRect rc;
    FaceDlg().GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(CPoint(33, 44), size));
    // Its place is saved while the profile is this test's.
    m_pMain->CloseDialogs();
}

} // namespace
