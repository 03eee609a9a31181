// A page change of the face edit dialog on a demo game, headless: a click on "∧∧∧" until the new
// page is presented (21 faces, 21 labels and the highlight rebuilt in one update of the grid), beside
// the plainest form of a page for scale: 21 small faces looked up through their palette into a
// 16-bit grid picture. Needs quorvel-demo-game built beside the benchmark.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/facegrid.h"
#include "app/orvodoc.h"
#include "app/quorvelapp.h"
#include "app/quorveldlg.h"
#include "facedata/facebackup.h"
#include "gamedata/gametables.h"
#include "gamedata/packstore.h"
#include "gamedata/scenario.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/core/datapath.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/styles.h"

namespace {

// A demo game in a scratch folder, removed afterwards.
class CDemoGame {
public:
    CDemoGame() : m_folder(std::filesystem::temp_directory_path() / "quorveldlg-bench")
    {
        const std::filesystem::path tool = std::filesystem::path(GetProgramPath().GetString()).parent_path() /
                                           "quorvel-demo-game";
        std::string command("\"");
        command.append(tool.string()).append("\" \"").append(Game()).append("\" >/dev/null");
        m_bMade = std::system(command.c_str()) == 0 && std::filesystem::create_directories(Faces());
    }
    ~CDemoGame() { std::filesystem::remove_all(m_folder); }
    bool IsMade() const { return m_bMade; }
    std::string Game() const { return (m_folder / "game").string() + "/"; }
    std::string Faces() const { return Game() + "QUILLBAY/"; }

private:
    std::filesystem::path m_folder;
    bool m_bMade = false;
};

// The editor's data and the face edit dialog in a main window on a headless screen.
class CEditScreen {
public:
    explicit CEditScreen(const CDemoGame& game)
    {
        auto pBackend = std::make_unique<CHeadlessBackend>();
        m_pBackend = pBackend.get();
        StartWindowSystem(std::move(pBackend));
        SetDataFolders(game.Game().c_str(), game.Faces().c_str());
        // Each run of the benchmark reads the game afresh.
        ResetGameTables();
        GetPalettePackStore().FreeBuffer();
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
    ~CEditScreen()
    {
        m_pDlg.reset();
        m_frame.DestroyWindow();
        CDesktop::Stop();
    }
    CQuorvelDlg* Dlg() const { return m_pDlg.get(); }

    // Down and up on the button's centre (a second apart from the last click), then everything the
    // click causes up to the presented frame.
    void Click(int nID)
    {
        CRect rc;
        m_pDlg->GetDlgItem(nID)->GetWindowRect(&rc);
        BackendEvent ev;
        ev.window = TopWindowAt(rc.CenterPoint());
        ev.pt = rc.CenterPoint();  // the main window stands at the screen's origin
        m_pBackend->AdvanceTime(1000);
        for (BackendEventType type : {BackendEventType::MouseMove, BackendEventType::MouseDown, BackendEventType::MouseUp}) {
            ev.type = type;
            ev.button = type == BackendEventType::MouseMove ? MouseButton::None : MouseButton::Left;
            m_pBackend->InjectEvent(ev);
        }
        RunUntilIdle();
    }

private:
    NativeWindowId TopWindowAt(CPoint pt) const
    {
        const auto& order = m_pBackend->GetZOrder();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const CHeadlessBackend::NativeWindow* pWindow = m_pBackend->FindWindow(*it);
            if (pWindow->bVisible && pWindow->rc.PtInRect(pt))
                return *it;
        }
        return 0;
    }
    static void RunUntilIdle()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!CWnd::WalkPreTranslateTree(nullptr, &msg))
                DispatchMessage(&msg);
    }

    CHeadlessBackend* m_pBackend = nullptr;
    CQuorvelApp m_app;
    COrvoDoc m_doc;
    CWnd m_frame;
    CWnd m_view;
    std::unique_ptr<CQuorvelDlg> m_pDlg;
};

void FaceEditPageChange(benchmark::State& state)
{
    CDemoGame game;
    if (!game.IsMade()) {
        state.SkipWithError("quorvel-demo-game did not run");
        return;
    }
    CEditScreen screen(game);
    if (!screen.Dlg()) {
        state.SkipWithError("no face edit dialog");
        return;
    }
    for (auto _ : state) {
        const int nFirst = screen.Dlg()->GetFirstSlot();
        screen.Click(IDC_PAGE_NEXT_PAGE);
        if (screen.Dlg()->GetFirstSlot() == nFirst)
            state.SkipWithError("the click did not page");
    }
}
BENCHMARK(FaceEditPageChange)->Unit(benchmark::kMillisecond);

// For scale: the faces of a page through a 16-bit colour table into a 504 x 324 picture.
void PlainFacePage(benchmark::State& state)
{
    std::vector<WORD> colours(256);
    for (int i = 0; i < 256; ++i)
        colours[i] = static_cast<WORD>(((i >> 3) << 10) | ((i * 7 & 0xFF) >> 3 << 5) | ((255 - i) >> 3));
    std::vector<BYTE> faces(static_cast<size_t>(GRID_CELLS) * SMALL_FACE_SIZE);
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i] = static_cast<BYTE>(i * 13 + i / 97);
    std::vector<WORD> grid(static_cast<size_t>(GRID_WIDTH) * GRID_HEIGHT);
    for (auto _ : state) {
        for (int cell = 0; cell < GRID_CELLS; ++cell) {
            const CPoint pt = GetGridCellOrigin(cell);
            const BYTE* pFace = &faces[static_cast<size_t>(cell) * SMALL_FACE_SIZE];
            for (int y = 0; y < SMALL_FACE_HEIGHT; ++y)
                for (int x = 0; x < SMALL_FACE_WIDTH; ++x)
                    grid[static_cast<size_t>(pt.y + 4 + y) * GRID_WIDTH + pt.x + 4 + x] =
                        colours[pFace[y * SMALL_FACE_WIDTH + x]];
        }
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(PlainFacePage)->Unit(benchmark::kMillisecond);

} // namespace
