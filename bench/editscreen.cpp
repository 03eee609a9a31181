/*
 * Lets a benchmark drive the face edit dialog without a user. A helper program first writes a demo
 * game to a scratch folder; the screen then starts the window system on the given backend, points
 * the data folders at that game, loads it and opens the dialog inside a frame and view. Injected
 * clicks and button messages both finish by emptying the message queue, so the messages they cause
 * are handled on return. The game has to exist before the screen is built.
 */
#include "editscreen.h"

#include <cstdlib>

#include "app/facegrid.h"
#include "facedata/facebackup.h"
#include "gamedata/gametables.h"
#include "gamedata/packstore.h"
#include "gamedata/scenario.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/core/datapath.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"

CDemoGame::CDemoGame() : m_folder(std::filesystem::temp_directory_path() / "quorveldlg-bench")
{
    const std::filesystem::path tool = std::filesystem::path(GetProgramPath().GetString()).parent_path() /
                                       "quorvel-demo-game";
    std::string command("\"");
    command.append(tool.string()).append("\" \"").append(Game()).append("\" >/dev/null");
    // The faces folder is made only if the command returns 0, and create_directories is true only
    // when it creates something.
    m_bMade = std::system(command.c_str()) == 0 && std::filesystem::create_directories(Faces());
}

CDemoGame::~CDemoGame() { std::filesystem::remove_all(m_folder); }

// The cast has to come before the backend is moved away. For any other backend the pointer is
// null, and then Click and TopWindowAt can't be used.
CEditScreen::CEditScreen(const CDemoGame& game, std::unique_ptr<DisplayBackend> pBackend)
    : m_pHeadless(dynamic_cast<CHeadlessBackend*>(pBackend.get()))
{
    StartWindowSystem(std::move(pBackend));
    SetDataFolders(game.Game().c_str(), game.Faces().c_str());
    // Each run of the benchmark reads the game afresh.
    ResetGameTables();
    GetPalettePackStore().FreeBuffer();
    // Giving up here leaves m_pDlg null, which callers test through Dlg().
    if (!m_app.m_fonts.CreateAppFonts() || !CreateFaceBackup() || !m_doc.OnNewDocument())
        return;
    LoadScenario(m_doc.m_data);
    ReloadSmallFaces();
    m_frame.CreateEx(0, nullptr, "Orvo", WS_POPUP | WS_VISIBLE, 0, 0, FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT, nullptr, 0);
    m_view.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, FACE_EDIT_WIDTH, FACE_EDIT_HEIGHT), &m_frame,
                    0xE900);
    m_app.m_pMainWnd = &m_frame;
    m_pDlg.reset(CQuorvelDlg::CreateInView(&m_view));
    RunUntilIdle();
}

CEditScreen::~CEditScreen()
{
    // From the inside out: the dialog, then the frame holding the view, then the desktop they ran
    // on.
    m_pDlg.reset();
    m_frame.DestroyWindow();
    CDesktop::Stop();
}

void CEditScreen::Click(int nID)
{
    CRect rc;
    m_pDlg->GetDlgItem(nID)->GetWindowRect(&rc);
    BackendEvent ev;
    ev.window = TopWindowAt(rc.CenterPoint());
    ev.pt = rc.CenterPoint(); // the main window stands at the screen's origin
    m_pHeadless->AdvanceTime(1000);
    for (BackendEventType type : {BackendEventType::MouseMove, BackendEventType::MouseDown, BackendEventType::MouseUp}) {
        ev.type = type;
        ev.button = type == BackendEventType::MouseMove ? MouseButton::None : MouseButton::Left;
        m_pHeadless->InjectEvent(ev);
    }
    RunUntilIdle();
}

void CEditScreen::Press(int nID)
{
    m_pDlg->GetDlgItem(nID)->SendMessage(BM_CLICK);
    RunUntilIdle();
}

NativeWindowId CEditScreen::TopWindowAt(CPoint pt) const
{
    const auto& order = m_pHeadless->GetZOrder();
    // Walked from the back because the last entry is taken as the topmost window.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const CHeadlessBackend::NativeWindow* pWindow = m_pHeadless->FindWindow(*it);
        if (pWindow->bVisible && pWindow->rc.PtInRect(pt))
            return *it;
    }
    return 0;
}

void CEditScreen::RunUntilIdle()
{
    MSG msg;
    // A message that the pre-translate walk consumes is not dispatched as well.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        if (!CWnd::WalkPreTranslateTree(nullptr, &msg))
            DispatchMessage(&msg);
}
