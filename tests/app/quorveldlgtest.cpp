/*
 * Builds one demo game for the whole run and gives each test a fresh document, frame and view on
 * it, then steers the dialog with simulated clicks and reads back its windows, grid objects and
 * files. The pack and backup bytes kept when the game is made serve both as expected values and as
 * what is written back afterwards. A test calls OpenDialog before it clicks or queries controls,
 * and the dialog has to go before the view that holds it. The frame plays the face-file host by
 * logging calls and giving preset answers.
 */
#include "quorveldlgtest.h"

#include <cstdlib>
#include <filesystem>

#include "facedata/facebackup.h"
#include "facedata/facefile.h"
#include "gamedata/gametables.h"
#include "gamedata/packstore.h"
#include "gamedata/scenario.h"
#include "platform/core/datapath.h"
#include "platform/window/controls/listctrl.h"
#include "platform/window/system/styles.h"
#include "support/runtool.h"
#include "vo/visualobjectlist.h"

TempDir* QuorvelDlgTest::s_pDir = nullptr;
std::string* QuorvelDlgTest::s_pPack = nullptr;
std::string* QuorvelDlgTest::s_pBackup = nullptr;

BOOL CTestMainFrame::OpenFaceFileDialog(BOOL bShow)
{
    m_strLog += bShow ? "open shown;" : "open hidden;";
    return m_bCanOpen;
}

// A check is answered without a log entry, so the log shows real loads only. On a real load
// m_fnSwitch runs before the return and may delete the dialog that called.
BOOL CTestMainFrame::LoadFaceFilePicture(BOOL bCheck)
{
    if (bCheck)
        return TRUE;
    m_strLog += "load;";
    if (m_bLoads && m_fnSwitch)
        m_fnSwitch();
    return m_bLoads;
}

BOOL CTestMainFrame::CloseFaceFileDialog()
{
    m_strLog += "close;";
    return TRUE;
}

namespace {

// Removes the demo game after the last test.
class CDemoGameCleanup : public ::testing::Environment {
public:
    explicit CDemoGameCleanup(std::function<void()> fnCleanup) : m_fnCleanup(std::move(fnCleanup)) {}
    void TearDown() override { m_fnCleanup(); }

private:
    std::function<void()> m_fnCleanup;
};

} // namespace

// gtest calls this for each suite name that uses the fixture, so the first call makes the game and
// later ones leave at once. A failed assertion returns early with s_pBackup, which is set last,
// still null; SetUp reports that.
void QuorvelDlgTest::SetUpTestSuite()
{
    if (s_pDir)
        return;
    ::testing::AddGlobalTestEnvironment(new CDemoGameCleanup([] {
        delete s_pPack;
        delete s_pBackup;
        delete s_pDir;
    }));
    s_pDir = new TempDir(MemoryTempBase());
    ASSERT_EQ(RunTool("quorvel-demo-game", {Game()}), 0);
    std::filesystem::create_directories(FaceFolder());
    // The backup is made from the data folders, so they are set before it, and the reference
    // copies are read after it.
    SetDataFolders(Game().c_str(), FaceFolder().c_str());
    ASSERT_TRUE(CreateFaceBackup());
    s_pPack = new std::string(ReadFileBytes(PackPath()));
    s_pBackup = new std::string(ReadFileBytes(BackupPath()));
}

std::string QuorvelDlgTest::PackPath() { return Game() + FACE_PACK_NAME; }
std::string QuorvelDlgTest::BackupPath() { return FaceFolder() + FACE_BACKUP_NAME; }

void QuorvelDlgTest::SetUp()
{
    ASSERT_NE(s_pBackup, nullptr) << "no demo game";
    SetDataFolders(Game().c_str(), FaceFolder().c_str());
    ResetGameTables();
    ResetDialogScript();
    GetPalettePackStore().FreeBuffer();  // the palettes are read once per store
    ASSERT_TRUE(m_app.m_fonts.CreateAppFonts());
    ASSERT_TRUE(m_doc.OnNewDocument());
    LoadScenario(m_doc.m_data);
    ASSERT_TRUE(ReloadSmallFaces());
    ASSERT_TRUE(m_frame.CreateEx(0, nullptr, "Orvo", WS_POPUP | WS_VISIBLE, 0, 0, FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT,
                                 nullptr, 0));
    ASSERT_TRUE(m_view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT),
                                &m_frame, VO_MAINVIEW_ID));
    m_app.m_pMainWnd = &m_frame;
}

void QuorvelDlgTest::TearDown()
{
    // A test may already have deleted the dialog and cleared the pointer; delete then does
    // nothing. Windows go from the innermost out: dialog, view, frame.
    delete m_pDlg;
    m_pDlg = nullptr;
    m_view.DestroyWindow();
    m_frame.DestroyWindow();
    ResetDialogScript();
    if (ReadFileBytes(PackPath()) != OriginalPack())
        WriteFileBytes(PackPath(), OriginalPack());
    if (ReadFileBytes(BackupPath()) != OriginalBackup())
        WriteFileBytes(BackupPath(), OriginalBackup());
    // The backup belongs to the shared game and stays; a face file left here could take a row in
    // the next test's list.
    for (const auto& entry : std::filesystem::directory_iterator(FaceFolder()))
        if (entry.path().filename() != FACE_BACKUP_NAME)
            std::filesystem::remove_all(entry.path());
}

void QuorvelDlgTest::OpenDialog(bool bOfferFaceFiles)
{
    // Set before the dialog is made, because it asks the main window about face-file mode during
    // creation. m_view is a plain CWnd without that interface.
    if (!bOfferFaceFiles)
        m_app.m_pMainWnd = &m_view;
    m_pDlg = CQuorvelDlg::CreateInView(&m_view);
    ASSERT_NE(m_pDlg, nullptr);
    m_driver.RunUntilIdle();
}

bool QuorvelDlgTest::IsEnabled(int nID) const
{
    const CWnd* pCtrl = m_pDlg->GetDlgItem(nID);
    return pCtrl && pCtrl->IsWindowEnabled();
}

bool QuorvelDlgTest::IsShown(int nID) const
{
    const CWnd* pCtrl = m_pDlg->GetDlgItem(nID);
    return pCtrl && pCtrl->IsWindowVisible();
}

CString QuorvelDlgTest::TextOf(int nID) const
{
    CString str;
    m_pDlg->GetDlgItemText(nID, str);
    return str;
}

void QuorvelDlgTest::PageTo(int first)
{
    // The way forward from the first shown slot to the wanted one, counted in slot indices; beyond
    // half of the slots, going back is shorter.
    int delta = GetSlotIndex(StepSlot(first, -GetSlotIndex(m_pDlg->GetFirstSlot())));
    if (delta > FACE_SLOT_COUNT / 2)
        delta -= FACE_SLOT_COUNT;
    // Takes the largest step that does not overshoot, so the loop ends at exactly 0: a delta of 50
    // is two pages (42), one row (7) and one slot (1).
    while (delta != 0) {
        const int size = std::abs(delta) >= GRID_CELLS ? GRID_CELLS : std::abs(delta) >= GRID_COLUMNS ? GRID_COLUMNS : 1;
        const int step = delta > 0 ? size : -size;
        // The buttons come in pairs: forward, then back; slots, rows, pages.
        ClickButton(IDC_PAGE_NEXT_SLOT + 2 * (size == 1 ? 0 : size == GRID_COLUMNS ? 1 : 2) + (step < 0));
        delta -= step;
    }
}

CPoint QuorvelDlgTest::GridPoint(int x, int y) const
{
    CPoint pt(x, y);
    m_pDlg->GetDlgItem(IDC_FACE_GRID)->ClientToScreen(&pt);
    return pt;
}

void QuorvelDlgTest::ClickGrid(int x, int y)
{
    m_driver.AdvanceTime(1000, 1000);
    m_driver.Click(GridPoint(x, y));
}

void QuorvelDlgTest::ClickCell(int cell)
{
    const CPoint pt = GetGridCellOrigin(cell);
    ClickGrid(pt.x + GRID_CELL_WIDTH / 2, pt.y + GRID_CELL_HEIGHT / 2);
}

void QuorvelDlgTest::DoubleClickCell(int cell)
{
    const CPoint pt = GetGridCellOrigin(cell);
    m_driver.DoubleClick(GridPoint(pt.x + GRID_CELL_WIDTH / 2, pt.y + GRID_CELL_HEIGHT / 2));
}

std::vector<std::string> QuorvelDlgTest::ListedNames() const
{
    const auto* pList = static_cast<const CListCtrl*>(m_pDlg->GetDlgItem(IDC_FACE_FILE_LIST));
    std::vector<std::string> names;
    for (int i = 0; i < pList->GetItemCount(); ++i)
        names.push_back(pList->GetItemText(i, 0).GetString());
    return names;
}

void QuorvelDlgTest::ClickRow(int nRow, bool bDouble)
{
    const auto* pList = static_cast<const CListCtrl*>(m_pDlg->GetDlgItem(IDC_FACE_FILE_LIST));
    CRect rc;
    // On a missing row this leaves only the helper: the failure is recorded and the test goes on
    // without a click.
    ASSERT_TRUE(pList->GetItemRect(nRow, &rc, LVIR_LABEL));
    CPoint pt = rc.CenterPoint();
    pList->ClientToScreen(&pt);
    if (bDouble)
        m_driver.DoubleClick(pt);
    else
        m_driver.Click(pt);
}

std::string QuorvelDlgTest::FaceFileBytes(int seed)
{
    // The length is passed because the header contains zero bytes; from the literal alone the
    // string would stop after four.
    std::string bytes("\x48\x59\x13\x11\0\0\0\0", FACE_FILE_HEADER_SIZE);
    // With seed 7, byte 0 is 7, byte 1 is 14 and byte 160 is (1120 + 1 + 7) & 0xFF = 104.
    for (int i = 0; i < SMALL_FACE_SIZE + LARGE_FACE_SIZE; ++i)
        bytes += static_cast<char>((i * seed + i / 160 + seed) & 0xFF);
    return bytes;
}

void QuorvelDlgTest::WriteFaceFile(const std::string& name, int seed)
{
    WriteFileBytes(FaceFolder() + name, FaceFileBytes(seed));
}

const std::vector<CShownMessageBox>& QuorvelDlgTest::Boxes() { return GetShownMessageBoxes(); }

// Needs an open dialog: the grid's list leaves the document with it.
CVisualObjectList& QuorvelDlgTest::Grid() const { return *const_cast<COrvoDoc&>(m_doc).FindObjectList(IDC_FACE_GRID); }

std::vector<CVisualObject*> QuorvelDlgTest::GridObjects(int nLevel) const
{
    std::vector<CVisualObject*> objects;
    for (POSITION pos = Grid().GetHeadPosition(); pos;) {
        CVisualObject* pObject = Grid().GetNextObject(pos);
        if (pObject->GetLevel() == nLevel)
            objects.push_back(pObject);
    }
    return objects;
}

DWORD QuorvelDlgTest::GridPixel(int x, int y) const
{
    return m_driver.ShownPixel(m_pDlg->GetDlgItem(IDC_FACE_GRID)->m_hWnd, CPoint(x, y));
}

std::string PackPicture(const std::string& pack, int slot, bool bLarge)
{
    const long long offset = FACE_PACK_DATA_START + (bLarge ? LargeFaceDataOffset(slot) : SmallFaceDataOffset(slot));
    return pack.substr(static_cast<size_t>(offset), bLarge ? LARGE_FACE_SIZE : SMALL_FACE_SIZE);
}

// With width 2 and height 3, "aabbcc" becomes "ccbbaa"; rows must hold nWidth * nHeight bytes.
std::string TopRowFirst(const std::string& rows, int nWidth, int nHeight)
{
    std::string flipped;
    for (int y = nHeight - 1; y >= 0; --y)
        flipped += rows.substr(static_cast<size_t>(y) * nWidth, nWidth);
    return flipped;
}

// The two colours have opposite byte orders, red high in dwShown and low in a COLORREF, so the
// channels are compared one by one. Cutting a channel to 5 bits loses up to 7, for example 255 to
// 248, which the tolerance of 8 covers.
bool IsNear(DWORD dwShown, COLORREF cr)
{
    const int shifts[] = {16, 8, 0};
    const int channels[] = {GetRValue(cr), GetGValue(cr), GetBValue(cr)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>((dwShown >> shifts[i]) & 0xFF) - channels[i]) > 8)
            return false;
    return true;
}
