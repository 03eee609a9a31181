/*
 * Builds three top-level windows that share one document: a box with the movie control, a frame
 * with the game view, and a port over a reduced copy of the picture. Create makes them in that
 * order and stops at the first failure, because the port is handed the view and the reduced
 * picture. Show uses m_pFrame unchecked, so it belongs after a successful Create.
 * PrepareScreenshot then drives the backend's clock rather than waiting in real time.
 */
#include "moviewindows.h"

#include "backgrounds.h"
#include "graphics/dib.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/core/datapath.h"
#include "platform/window/framework/view.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowtree.h"
#include "vo/gamedoc.h"
#include "vo/gameframe.h"
#include "vo/gameview.h"

namespace {

// quorvel-demo-game writes it beside the sample pictures.
constexpr char kDemoMovie[] = "Samples/demo_movie.avi";
constexpr int kMovieID = 1;
constexpr int kMargin = 10;
const CRect kMovieBox(8, 28, 8 + 340, 28 + 260);
const CRect kViewFrame(360, 28, 360 + 440, 28 + 320);
constexpr int kOverviewScale = 4;
// 25 ticks of 40 ms add up to 1000 ms of backend time.
constexpr int kScreenshotTicks = 25;
constexpr DWORD kTickMs = 40;

// The game's background picture at a quarter of its size, with its palette; null without one.
CDIB* NewOverview(int nScale)
{
    CDIB picture;
    // The loop below copies one byte per pixel, so a picture of any other depth is turned down
    // along with one that fails to load.
    if (!picture.LoadFromFile(GetGameFolder() + "back800.vx") || picture.GetBitCount() != 8)
        return nullptr;
    // The division drops any remainder, which keeps the sampling inside the picture: a width of
    // 800 gives 200 columns, and the last one reads x = 199 * 4 = 796.
    const int cx = picture.GetWidth() / nScale;
    const int cy = picture.GetHeight() / nScale;
    auto* pOverview = new CDIB;
    // This reference passes to the caller on success and is given up on the failure path below;
    // CMovieWindows releases it in its destructor.
    pOverview->AddRef();
    if (!pOverview->Create(picture.GetInfo(), cx, cy, 0)) {
        pOverview->Release();
        return nullptr;
    }
    CBitsHold hold(picture);
    // Takes the top-left pixel of each nScale x nScale block. The bytes are palette indices, so
    // averaging neighbours would give unrelated colours.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            *pOverview->GetPixelAddress(x, y) = *picture.GetPixelAddress(x * nScale, y * nScale);
    return pOverview;
}

} // namespace

CMovieWindows::~CMovieWindows()
{
    // The port was given the view and the reduced picture, so its window goes before the frame's,
    // and the picture's reference is dropped last.
    m_port.DestroyWindow();
    m_movieBox.DestroyWindow();
    if (m_pFrame && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    if (m_pOverview)
        m_pOverview->Release();
}

BOOL CMovieWindows::Create() { return CreateMovieBox() && CreateViewFrame() && CreatePortView(); }

BOOL CMovieWindows::CreateMovieBox()
{
    // Win32 takes a system colour in place of a class brush as the colour's index plus one, so
    // that index 0 differs from a null brush.
    LPCTSTR lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1)));
    if (!m_movieBox.CreateEx(0, lpszClass, "UI gallery: movie control", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             kMovieBox, nullptr, 0))
        return FALSE;
    CRect rc;
    m_movieBox.GetClientRect(&rc);
    rc.DeflateRect(kMargin, kMargin);
    if (!m_movie.CreateMovie(MCO_NOTIFY | MCO_AUTOPLAY | WS_CHILD | WS_VISIBLE, rc, &m_movieBox, kMovieID))
        return FALSE;
    m_movie.SetPlayOptions(MCP_WINDOW | MCP_REPEAT | MCP_FOLLOWSIZE, nullptr, VIDEO_NORMAL_SPEED);
    return m_movie.Open(GetGameFolder() + kDemoMovie);
}

BOOL CMovieWindows::CreateViewFrame()
{
    m_pFrame = new CGameFrame;
    if (!m_pFrame->LoadFrame(0, WS_OVERLAPPEDWINDOW))
        return FALSE;
    m_pFrame->SetWindowText("UI gallery: game view");
    CCreateContext context;
    context.m_pCurrentDoc = &m_doc;
    m_pView = new CGameView;
    if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(), kViewFrame.Size()), m_pFrame,
                         AFX_IDW_PANE_FIRST, &context))
        return FALSE;
    m_pFrame->InitialUpdateFrame(&m_doc, FALSE);
    if (!m_doc.SetImage(NewSceneryBackground(800, 600, CPoint(0, 0)), VO_MAINVIEW_ID))
        return FALSE;
    // The view shows a part of the picture: the frame is smaller than the picture wants.
    m_pFrame->SetWindowPos(nullptr, kViewFrame.left, kViewFrame.top, kViewFrame.Width(), kViewFrame.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CMovieWindows::CreatePortView()
{
    m_pOverview = NewOverview(kOverviewScale);
    if (!m_pOverview)
        return FALSE;
    // The port lines up with the view frame's left edge, 30 pixels below its bottom: 348 + 30 puts
    // its top at 378.
    const CRect rc(CPoint(kViewFrame.left, kViewFrame.bottom + 30), CSize(m_pOverview->GetWidth(), m_pOverview->GetHeight()));
    // The scale must be the one NewOverview was called with, or port positions would not match the
    // places in the full picture.
    return m_port.CreatePort(WS_POPUP | WS_CAPTION, "UI gallery: port view", rc, m_pView, m_pOverview, kOverviewScale);
}

void CMovieWindows::Show()
{
    m_movieBox.ShowWindow(SW_SHOW);
    m_pFrame->ShowWindow(SW_SHOW);
    m_port.ShowWindow(SW_SHOW);
}

void CMovieWindows::PrepareScreenshot(CHeadlessBackend& backend)
{
    // Messages are pumped after every 40 ms step, so what falls due in one tick is handled before
    // the clock moves on.
    for (int i = 0; i < kScreenshotTicks; ++i) {
        backend.AdvanceTime(kTickMs);
        PumpUntilIdle();
    }
    CRect rcClient;
    m_port.GetClientRect(&rcClient);
    m_port.MovePortTo(rcClient.CenterPoint());
}
