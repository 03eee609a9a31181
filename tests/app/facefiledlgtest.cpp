/*
 * Drives the windows through m_driver and works out independently what a saved face file should
 * contain. SetUp builds frame, view and edit dialog in that order, and EnterWith then has to
 * succeed before FaceDlg, Press, TypeName or RectOf find a face-file dialog. Helpers that act on a
 * window let the message loop run idle before they return, so a test reads settled state.
 */
#include "facefiledlgtest.h"

#include "facedata/facecut.h"
#include "facedata/facefile.h"
#include "facedata/faceimage.h"
#include "facedata/faceslots.h"
#include "gamedata/graphicpalette.h"
#include "graphics/dib.h"
#include "platform/backend/keys.h"
#include "platform/window/framework/view.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/windowtree.h"
#include "vo/visualobjectlist.h"

namespace {

void PutLE(std::string& bytes, unsigned value, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The face rows of an image, bottom row first; releases the image.
std::string TakeRows(CDIB* pFace, int nSize)
{
    // CopyFaceRows writes into this buffer, so nSize has to match the face that was cut. A null
    // face records a failure and yields nSize zero bytes.
    std::string rows(static_cast<size_t>(nSize), '\0');
    EXPECT_TRUE(pFace && CopyFaceRows(*pFace, reinterpret_cast<BYTE*>(rows.data()), false));
    if (pFace)
        pFace->Release();
    return rows;
}

} // namespace

void FaceFileDlgTest::SetUp()
{
    QuorvelDlgTest::SetUp();
    ASSERT_TRUE(m_app.RegisterWindowClass());
    // Assigned before the asserts that follow: if one of them fails, TearDown still runs and finds
    // the frame to destroy.
    m_pMain = new CMainFrame;
    ASSERT_TRUE(m_pMain->LoadFrame(0, WS_OVERLAPPEDWINDOW));
    CCreateContext context;
    context.m_pCurrentDoc = &m_doc;
    m_pMainView = new COrvoView;
    // The pane id makes the view the frame's main pane, and the context hands it m_doc, so both
    // are needed before InitialUpdateFrame.
    ASSERT_TRUE(m_pMainView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), m_pMain,
                                    AFX_IDW_PANE_FIRST, &context));
    m_pMain->InitialUpdateFrame(&m_doc, TRUE);
    ASSERT_TRUE(m_pMain->OpenEditDialog());
    m_driver.RunUntilIdle();
}

void FaceFileDlgTest::TearDown()
{
    if (m_pMain && IsWindow(m_pMain->GetSafeHwnd()))
        m_pMain->DestroyWindow();
    m_driver.RunUntilIdle();
    QuorvelDlgTest::TearDown();
}

std::string FaceFileDlgTest::WriteBitmap(const std::string& name, int w, int h)
{
    // Bitmap rows are padded to four bytes: a width of 5 gives a stride of 8.
    const int stride = (w + 3) & ~3;
    std::string bytes = "BM";
    PutLE(bytes, 54 + 1024 + stride * h, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, 54 + 1024, 4);
    for (const unsigned value : {40u, static_cast<unsigned>(w), static_cast<unsigned>(h)})
        PutLE(bytes, value, 4);
    PutLE(bytes, 1, 2);
    PutLE(bytes, 8, 2);
    for (int i = 0; i < 6; ++i)
        PutLE(bytes, 0, 4);
    // The xor leaves the low byte equal to k, so all 256 colours differ; k = 1 gives 0x010101 ^
    // 0x203000 = 0x213101.
    for (int k = 0; k < 256; ++k)
        PutLE(bytes, (k * 0x010101u) ^ (k % 7 * 0x203000u), 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < stride; ++x)
            bytes += static_cast<char>((x * 7 + y * 13) & 0xFF);
    const std::string path = Game() + name;
    WriteFileBytes(path, bytes);
    return path;
}

bool FaceFileDlgTest::EnterWith(const std::string& path)
{
    // Queued before the click, because the file dialog opens and takes its answer while the click
    // is handled.
    QueueFileDialogAnswer(path.c_str());
    m_driver.ClickControl(m_pMain->GetEditDialog()->m_hWnd, IDC_MAKE_FACE_FILE);
    m_driver.RunUntilIdle();
    return !m_pMain->HasEditDialog();
}

CFaceFileDlg2& FaceFileDlgTest::FaceDlg() const
{
    auto* pDlg = dynamic_cast<CFaceFileDlg2*>(m_pMain->GetFaceFileDialog());
    EXPECT_NE(pDlg, nullptr);
    return *pDlg;
}

void FaceFileDlgTest::Press(int nID)
{
    m_driver.ClickControl(FaceDlg().m_hWnd, nID);
    m_driver.RunUntilIdle();
}

void FaceFileDlgTest::TypeName(const std::string& name)
{
    FaceDlg().SetDlgItemText(IDC_FF_NAME, name.c_str());
    m_driver.RunUntilIdle();
}

CRect FaceFileDlgTest::RectOf(int nID) const
{
    CRect rc;
    FaceDlg().GetDlgItem(nID)->GetWindowRect(&rc);
    FaceDlg().ScreenToClient(&rc);
    return rc;
}

CPoint FaceFileDlgTest::Crop() const
{
    CPoint pt(-1, -1);
    EXPECT_TRUE(m_pMainView->GetCrop()->GetPosition(pt));
    return pt;
}

bool FaceFileDlgTest::HasDecoration() const { return m_pMainView->GetCrop()->GetDecoration() != nullptr; }

CPoint FaceFileDlgTest::PicturePoint(int x, int y) const
{
    CRect rcView;
    m_pMainView->GetViewRect(&rcView);
    // The view rectangle's origin is the scroll offset: picture x 150 with left 100 is client x
    // 50.
    CPoint pt(x - rcView.left, y - rcView.top);
    m_pMainView->ClientToScreen(&pt);
    return pt;
}

std::string FaceFileDlgTest::ExpectedFaceFile(DWORD dwNumber) const
{
    CDIBPal* pPalette = GetGraphicPalette(FACE_SLOT_FIRST);
    const auto crop = m_pMainView->GetCrop();
    std::string large = TakeRows(crop->CutLargeFace(pPalette), LARGE_FACE_SIZE);
    // The decoration goes onto the large face only; the small one is appended as cut, between the
    // 8 header bytes and the large face.
    crop->ApplyDecoration(reinterpret_cast<BYTE*>(large.data()));
    std::string bytes;
    PutLE(bytes, FACE_FILE_MAGIC, 4);
    PutLE(bytes, dwNumber, 4);
    return bytes + TakeRows(crop->CutSmallFace(pPalette), SMALL_FACE_SIZE) + large;
}
