// platform-gallery: a top-level window whose child windows exercise the window layer: painting,
// text, window regions, mouse capture and timers.
//   platform-gallery                     runs on the display (sdl when there is one)
//   platform-gallery --screenshot OUT.png  renders headless until idle, writes the desktop (with the
//                                          file dialog and a message box over it), exits
// A second platform-gallery started while one runs raises the first and exits.
#include <cstdio>
#include <cstring>
#include <memory>

#include "galleryctrls.h"
#include "gallerydialogs.h"
#include "gallerywindows.h"
#include "platform/backend/headless/headlessbackend.h"
#include "platform/window/controls/control.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/winclass.h"

namespace {

// The gallery's main window: its panels are members, its end ends the program.
class CGalleryFrame : public CWnd {
public:
    BOOL CreateGallery()
    {
        LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                                reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1)));
        return CreateEx(0, lpszClass, "Platform gallery", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 80, 60, 640, 420,
                        nullptr, 0);
    }

protected:
    int OnCreate(LPCREATESTRUCT lpcs) override
    {
        if (CWnd::OnCreate(lpcs) == -1) return -1;
        const DWORD dwChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        BOOL bOk = m_paint.CreateEx(0, nullptr, "", dwChild | WS_BORDER, CRect(10, 10, 210, 150), this, 1);
        bOk = bOk && m_text.CreateEx(WS_EX_CLIENTEDGE, nullptr, "", dwChild, CRect(220, 10, 630, 150), this, 2);
        bOk = bOk && m_ellipse.CreateEx(0, nullptr, "", dwChild, CRect(10, 160, 210, 280), this, 3);
        bOk = bOk && m_round.CreateEx(0, nullptr, "", dwChild, CRect(60, 250, 210, 410), this, 4);
        bOk = bOk && m_drag.CreateEx(WS_EX_CLIENTEDGE, nullptr, "", dwChild, CRect(220, 160, 420, 410), this, 5);
        bOk = bOk && m_timer.CreateEx(0, nullptr, "", dwChild | WS_BORDER | WS_VSCROLL, CRect(430, 160, 630, 410), this, 6);
        return bOk && m_ellipse.Shape() && m_round.Shape() ? 0 : -1;
    }
    void OnDestroy() override
    {
        CWnd::OnDestroy();
        PostQuitMessage(0);
    }

private:
    CPaintPanel m_paint;
    CTextPanel m_text;
    CShapePanel m_ellipse{RGB(200, 40, 40), true};
    CShapePanel m_round{RGB(40, 40, 200), false};
    CDragPanel m_drag;
    CTimerPanel m_timer;
};

// The tool tip appears once the pointer has rested on its tool for the tip's delay.
void ShowToolTipForScreenshot(CControlsGallery& controls, CHeadlessBackend& backend)
{
    if (!controls.GetSafeHwnd()) return;
    controls.HoverToolTip();
    backend.AdvanceTime(600);
    PumpUntilIdle();
}

int Run(const char* pszScreenshot)
{
    CHeadlessBackend* pHeadless = nullptr;
    if (pszScreenshot) {
        auto pBackend = std::make_unique<CHeadlessBackend>();
        pHeadless = pBackend.get();
        StartWindowSystem(std::move(pBackend));
    } else {
        if (RaiseRunningGallery()) return 0; // the running gallery comes forward instead
        StartWindowSystem(CreateDisplayBackend(false, 0));
    }
    int nResult = 0;
    {
        CGalleryFrame frame;
        if (!frame.CreateGallery()) {
            std::fputs("platform-gallery: the gallery window could not be created\n", stderr);
            CDesktop::Stop();
            return 1;
        }
        frame.ShowWindow(SW_SHOW);
        if (!pHeadless) ListenForLaterGalleries(&frame);
        CControlsGallery controls;
        if (controls.CreateGallery()) controls.ShowWindow(SW_SHOW);
        if (pHeadless) {
            PumpUntilIdle();
            ShowToolTipForScreenshot(controls, *pHeadless);
            if (!WriteScreenshotWithDialogs(*pHeadless, &frame, pszScreenshot)) {
                std::fprintf(stderr, "platform-gallery: cannot write %s\n", pszScreenshot);
                nResult = 1;
            }
        } else {
            nResult = RunMessageLoop();
        }
    }
    CDesktop::Stop();
    return nResult;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) return Run(argv[2]);
    if (argc != 1) {
        std::fputs("usage: platform-gallery [--screenshot OUT.png]\n", stderr);
        return 2;
    }
    return Run(nullptr);
}
