// CGameFrame: the main frame base. It hands palette messages to the active document's windows, takes
// its largest size from its game view, re-installs the private-character font when the application
// is activated, and keeps the maximised position of a maximised frame whose view scrolls.
#pragma once

#include "platform/window/framework/frame.h"

class CGameView;

// Idle work of a game frame: keep the maximised position where the frame now is.
constexpr UINT idleMaxPosition = 0x10;

// The window class the game application names (CGameApp::GetAppId), or null.
LPCTSTR GetGameWindowClass();
// The desktop's work area, screen coordinates.
CRect GetDesktopWorkArea();

class CGameFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CGameFrame)

public:
    void OnIdleUpdateCmdUI() override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* pFocusWnd) override;
    void OnGetMinMaxInfo(MINMAXINFO* pMMI) override;
    void OnActivateApp(BOOL bActive, DWORD dwThreadID) override;

    CGameView* GetGameView() const;
    // The message through the active document to all its windows; 0 without a document.
    LRESULT ForwardPaletteMessage(UINT nMsg, WPARAM wParam);
    void KeepMaximizedPosition();
};
