// The face edit screen on a demo game for the benchmarks: the editor's data and the face edit
// dialog in a main window at the screen's origin, on the display backend given.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/orvodoc.h"
#include "app/quorvelapp.h"
#include "app/quorveldlg.h"
#include "platform/backend/displaybackend.h"
#include "platform/window/system/wnd.h"

class CHeadlessBackend;

// A demo game in a scratch folder, removed afterwards. Needs quorvel-demo-game built beside the
// benchmark.
class CDemoGame {
public:
    CDemoGame();
    ~CDemoGame();
    bool IsMade() const { return m_bMade; }
    std::string Game() const { return (m_folder / "game").string() + "/"; }
    std::string Faces() const { return Game() + "QUILLBAY/"; }

private:
    std::filesystem::path m_folder;
    bool m_bMade = false;
};

class CEditScreen {
public:
    CEditScreen(const CDemoGame& game, std::unique_ptr<DisplayBackend> pBackend);
    ~CEditScreen();
    CQuorvelDlg* Dlg() const { return m_pDlg.get(); }

    // Headless only: down and up on the button's centre (a second apart from the last click) as
    // injected mouse input, then everything the click causes up to the presented frame.
    void Click(int nID);
    // On any backend: the button clicked by its own message, then everything the click causes up
    // to the presented frame.
    void Press(int nID);

private:
    NativeWindowId TopWindowAt(CPoint pt) const;
    static void RunUntilIdle();

    CHeadlessBackend* m_pHeadless = nullptr;
    CQuorvelApp m_app;
    COrvoDoc m_doc;
    CWnd m_frame;
    CWnd m_view;
    std::unique_ptr<CQuorvelDlg> m_pDlg;
};
