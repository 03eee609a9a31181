#include "platform/backend/sdl/sdlbackend.h"

#include <sstream>

#include "platform/backend/sdl/sdlfunctions.h"
#include "platform/backend/sdl/sdlkeys.h"
#include "platform/backend/sdl/sdllibraries.h"

namespace {

CRect RectFromSdl(const SDL_Rect& r) { return CRect(r.x, r.y, r.x + r.w, r.y + r.h); }

MouseButton ButtonFromSdl(Uint8 n)
{
    switch (n) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// A borrowed view of 32-bit pixels as an SDL surface; the caller frees it.
SDL_Surface* WrapPixels(const DWORD* pPixels, int cx, int cy, int nPitch)
{
    return g_sdl.SDL_CreateRGBSurfaceWithFormatFrom(const_cast<DWORD*>(pPixels), cx, cy, 32, nPitch * 4,
                                                    SDL_PIXELFORMAT_RGB888);
}

bool TranslateWindowEvent(const SDL_WindowEvent& w, const CWindowScale& scale, BackendEvent& ev)
{
    switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: ev.type = BackendEventType::CloseRequest; return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED: ev.type = BackendEventType::Activated; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: ev.type = BackendEventType::Deactivated; return true;
    case SDL_WINDOWEVENT_MINIMIZED: ev.type = BackendEventType::Minimized; return true;
    case SDL_WINDOWEVENT_RESTORED: ev.type = BackendEventType::Restored; return true;
    case SDL_WINDOWEVENT_MAXIMIZED: ev.type = BackendEventType::Maximized; return true;
    case SDL_WINDOWEVENT_EXPOSED: ev.type = BackendEventType::Expose; return true;
    case SDL_WINDOWEVENT_MOVED:
        ev.type = BackendEventType::Moved;
        ev.pt = scale.FromDisplay(CPoint(w.data1, w.data2));
        return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        ev.type = BackendEventType::Resized;
        ev.size = scale.FromDisplay(CSize(w.data1, w.data2));
        return true;
    default: return false;
    }
}

// The first display's horizontal density as SDL finds it, else as the X screen reports it.
float DisplayDpi()
{
    float fDpi = 0;
    return g_sdl.SDL_GetDisplayDPI(0, nullptr, &fDpi, nullptr) == 0 && fDpi > 0 ? fDpi : GetX11ScreenDpi();
}

} // namespace

std::unique_ptr<CSdlBackend> CSdlBackend::Create(int nScale)
{
    if (!LoadSdlLibraries()) return nullptr;
    // SDL_QUIT then only means a termination request (a signal), never "the last window closed".
    g_sdl.SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Window surfaces straight in the window system's shared memory: an accelerated one would make SDL
    // create each window anew with a graphics context on its first present, losing what the desktop
    // was told of it.
    g_sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click that activates a window is also a click, as the program expects (SDL would drop it).
    g_sdl.SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    IgnoreX11Errors();
    if (g_sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    g_sdl.SDL_StartTextInput();
    return std::unique_ptr<CSdlBackend>(new CSdlBackend(ChooseWindowScale(nScale, nScale ? 0 : DisplayDpi())));
}

CSdlBackend::~CSdlBackend()
{
    for (auto& [id, w] : m_windows) g_sdl.SDL_DestroyWindow(w.pWindow);
    for (auto& [shape, pCursor] : m_cursors) g_sdl.SDL_FreeCursor(pCursor);
    g_sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

CSize CSdlBackend::DisplaySize(const CSize& size) const
{
    return m_scale.ToDisplay(CSize(std::max(1, size.cx), std::max(1, size.cy)));
}

SDL_Window* CSdlBackend::Lookup(NativeWindowId id) const
{
    auto it = m_windows.find(id);
    return it == m_windows.end() ? nullptr : it->second.pWindow;
}

// Windows start fixed at their size; SetNativeWindowLimits makes those with a thick frame resizable.
NativeWindowId CSdlBackend::CreateNativeWindow(const CRect& rcScreen, const std::string& strTitle,
                                               const NativeWindowStyle& style)
{
    const Uint32 flags = SDL_WINDOW_HIDDEN | (style.bCaption ? 0 : SDL_WINDOW_BORDERLESS) |
                         (style.bTip ? SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR : 0);
    const CPoint pt = m_scale.ToDisplay(rcScreen.TopLeft());
    const CSize size = DisplaySize(rcScreen.Size());
    SDL_Window* pWindow = g_sdl.SDL_CreateWindow(strTitle.c_str(), pt.x, pt.y, size.cx, size.cy, flags);
    if (!pWindow) return 0;
    const NativeWindowId id = static_cast<NativeWindowId>(g_sdl.SDL_GetWindowID(pWindow));
    const CNativeWindow& w = m_windows[id] = CNativeWindow{pWindow, style.bCaption, style.owner,
                                                           X11WindowFunctions{false, false, style.bMinimizeBox}, pt};
    ApplyDesktopHints(w);
    return id;
}

void CSdlBackend::ApplyDesktopHints(const CNativeWindow& w) const
{
    if (SDL_Window* pOwner = Lookup(w.owner)) SetX11TransientFor(w.pWindow, pOwner);
    if (w.bCaption) SetX11WindowFunctions(w.pWindow, w.functions);
    if (w.functions.bResizable && m_scale.Get() > 1) SetX11SizeStep(w.pWindow, m_scale.Get());
}

void CSdlBackend::DestroyNativeWindow(NativeWindowId id)
{
    if (SDL_Window* p = Lookup(id)) g_sdl.SDL_DestroyWindow(p);
    m_windows.erase(id);
}

void CSdlBackend::SetNativeWindowRect(NativeWindowId id, const CRect& rcScreen)
{
    SDL_Window* p = Lookup(id);
    if (!p) return;
    CPoint ptNow;
    g_sdl.SDL_GetWindowPosition(p, &ptNow.x, &ptNow.y);
    const CPoint pt = m_windows[id].ptAsked = m_scale.PlaceOnDisplay(rcScreen.TopLeft(), ptNow);
    const CSize size = DisplaySize(rcScreen.Size());
    g_sdl.SDL_SetWindowPosition(p, pt.x, pt.y);
    g_sdl.SDL_SetWindowSize(p, size.cx, size.cy);
}

void CSdlBackend::SetNativeWindowLimits(NativeWindowId id, const NativeSizeLimits& limits)
{
    auto it = m_windows.find(id);
    if (it == m_windows.end()) return;
    CNativeWindow& w = it->second;
    g_sdl.SDL_SetWindowResizable(w.pWindow, limits.bResizable ? SDL_TRUE : SDL_FALSE);
    if (limits.bResizable) {
        const CSize szMin = DisplaySize(limits.szMin), szMax = DisplaySize(limits.szMax);
        g_sdl.SDL_SetWindowMinimumSize(w.pWindow, szMin.cx, szMin.cy);
        g_sdl.SDL_SetWindowMaximumSize(w.pWindow, szMax.cx, szMax.cy);
    }
    w.functions.bResizable = limits.bResizable;
    w.functions.bMaximizable = limits.bMaximizable;
    ApplyDesktopHints(w);
}

void CSdlBackend::ShowNativeWindow(NativeWindowId id, bool bShow)
{
    auto it = m_windows.find(id);
    if (it == m_windows.end()) return;
    SDL_Window* p = it->second.pWindow;
    const bool bShown = (g_sdl.SDL_GetWindowFlags(p) & SDL_WINDOW_SHOWN) != 0;
    if (!bShow) {
        g_sdl.SDL_HideWindow(p);
        return;
    }
    constexpr Uint32 kPlacingMs = 1000;
    if (it->second.bCaption && !bShown) {
        it->second.dwPlacingUntil = std::max<Uint32>(1, g_sdl.SDL_GetTicks() + kPlacingMs);
        it->second.bPlaceReported = false;
    }
    g_sdl.SDL_ShowWindow(p);
    ApplyDesktopHints(it->second);
}

// A window manager places a newly shown window's frame where its client area was asked to be; SDL
// allows for the frame only once it knows the frame's size, which arrives after the window is shown.
// The places reported meanwhile are held back; once the frame is known the window is put right, so
// that its client area stands where the program put it. A window manager without frames that still
// places the window elsewhere has the last word, reported once.
int CSdlBackend::FinishPlacements()
{
    constexpr int kPollMs = 20;
    int nWait = -1;
    const Uint32 dwNow = g_sdl.SDL_GetTicks();
    for (auto& [id, w] : m_windows) {
        if (!w.dwPlacingUntil) continue;
        int nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
        const bool bFramed = g_sdl.SDL_GetWindowBordersSize(w.pWindow, &nTop, &nLeft, &nBottom, &nRight) == 0 &&
                             (nTop || nLeft || nBottom || nRight);
        if (!(bFramed && w.bPlaceReported) && static_cast<int>(w.dwPlacingUntil - dwNow) > 0) {
            nWait = kPollMs;
            continue;
        }
        w.dwPlacingUntil = 0;
        CPoint pt;
        g_sdl.SDL_GetWindowPosition(w.pWindow, &pt.x, &pt.y);
        if (pt == w.ptAsked) continue;
        if (bFramed) {
            g_sdl.SDL_SetWindowPosition(w.pWindow, w.ptAsked.x, w.ptAsked.y);
            continue;
        }
        BackendEvent ev;
        ev.type = BackendEventType::Moved;
        ev.window = id;
        ev.pt = m_scale.FromDisplay(pt);
        m_pending.push_back(ev);
    }
    return nWait;
}

bool CSdlBackend::IsPlacing(const BackendEvent& ev)
{
    auto it = m_windows.find(ev.window);
    if (ev.type != BackendEventType::Moved || it == m_windows.end() || !it->second.dwPlacingUntil) return false;
    it->second.bPlaceReported = true;
    return true;
}

void CSdlBackend::MinimizeNativeWindow(NativeWindowId id)
{
    if (SDL_Window* p = Lookup(id)) g_sdl.SDL_MinimizeWindow(p);
}

void CSdlBackend::RestoreNativeWindow(NativeWindowId id)
{
    if (SDL_Window* p = Lookup(id)) g_sdl.SDL_RestoreWindow(p);
}

// Only the stacking changes: activation is the window manager's to give, and raising a window on
// activation must not take the focus away again.
void CSdlBackend::RaiseNativeWindow(NativeWindowId id)
{
    SDL_Window* p = Lookup(id);
    if (p && !RaiseX11Window(p)) g_sdl.SDL_RaiseWindow(p);
}

void CSdlBackend::FocusNativeWindow(NativeWindowId id)
{
    SDL_Window* p = Lookup(id);
    if (p && (g_sdl.SDL_GetWindowFlags(p) & SDL_WINDOW_SHOWN)) g_sdl.SDL_SetWindowInputFocus(p);
}

void CSdlBackend::SetNativeWindowTitle(NativeWindowId id, const std::string& strTitle)
{
    if (SDL_Window* p = Lookup(id)) g_sdl.SDL_SetWindowTitle(p, strTitle.c_str());
}

void CSdlBackend::SetNativeWindowIcon(NativeWindowId id, const DWORD* pPixels, int cx, int cy)
{
    SDL_Window* p = Lookup(id);
    SDL_Surface* pIcon = p ? WrapPixels(pPixels, cx, cy, cx) : nullptr;
    if (!pIcon) return;
    g_sdl.SDL_SetWindowIcon(p, pIcon);
    g_sdl.SDL_FreeSurface(pIcon);
}

void CSdlBackend::FlashNativeWindow(NativeWindowId id, bool bInvert)
{
    if (SDL_Window* p = Lookup(id)) g_sdl.SDL_FlashWindow(p, bInvert ? SDL_FLASH_BRIEFLY : SDL_FLASH_CANCEL);
}

// Under a scale the rectangle is enlarged into a buffer first: a plain blit then converts it to the
// window's format, and no pixel depends on how SDL would round a stretch.
void CSdlBackend::Present(NativeWindowId id, const CRect& rc, const DWORD* pPixels, int nPitch)
{
    SDL_Window* p = Lookup(id);
    SDL_Surface* pTarget = p ? g_sdl.SDL_GetWindowSurface(p) : nullptr;
    if (!pTarget || rc.IsRectEmpty()) return;
    const int n = m_scale.Get();
    SDL_Surface* pSource = nullptr;
    SDL_Rect r{rc.left, rc.top, rc.Width(), rc.Height()};
    if (n == 1) {
        const int cyStore = rc.bottom; // the caller's store reaches at least this far
        pSource = WrapPixels(pPixels, nPitch, cyStore, nPitch);
    } else {
        m_enlarged.resize(static_cast<size_t>(r.w) * n * r.h * n);
        EnlargePixels(pPixels, nPitch, rc, n, m_enlarged.data());
        pSource = WrapPixels(m_enlarged.data(), r.w * n, r.h * n, r.w * n);
        r = SDL_Rect{0, 0, r.w * n, r.h * n};
    }
    if (!pSource) return;
    SDL_Rect d{rc.left * n, rc.top * n, r.w, r.h};
    g_sdl.SDL_UpperBlit(pSource, &r, pTarget, &d);
    g_sdl.SDL_FreeSurface(pSource);
    g_sdl.SDL_UpdateWindowSurfaceRects(p, &d, 1);
}

CRect CSdlBackend::GetScreenRect() const
{
    SDL_Rect r;
    return m_scale.AreaFromDisplay(g_sdl.SDL_GetDisplayBounds(0, &r) == 0 ? RectFromSdl(r) : CRect(0, 0, 1280, 800));
}

// Asking costs a round trip to the window system, and the program asks whenever it goes idle; the
// answer is kept for a second.
CRect CSdlBackend::GetWorkArea() const
{
    constexpr Uint32 kKeepMs = 1000;
    const Uint32 dwNow = g_sdl.SDL_GetTicks();
    if (m_dwWorkAreaTime && dwNow - m_dwWorkAreaTime < kKeepMs) return m_rcWorkArea;
    SDL_Rect r;
    m_rcWorkArea =
        g_sdl.SDL_GetDisplayUsableBounds(0, &r) == 0 ? m_scale.AreaFromDisplay(RectFromSdl(r)) : GetScreenRect();
    m_dwWorkAreaTime = std::max<Uint32>(1, dwNow);
    return m_rcWorkArea;
}

bool CSdlBackend::Translate(const SDL_Event& sdl, BackendEvent& ev) const
{
    ev = BackendEvent();
    switch (sdl.type) {
    case SDL_QUIT: ev.type = BackendEventType::Quit; return true;
    case SDL_WINDOWEVENT:
        ev.window = static_cast<NativeWindowId>(sdl.window.windowID);
        return TranslateWindowEvent(sdl.window, m_scale, ev);
    case SDL_MOUSEMOTION:
        ev.type = BackendEventType::MouseMove;
        ev.window = static_cast<NativeWindowId>(sdl.motion.windowID);
        ev.pt = MousePoint(sdl.motion.x, sdl.motion.y);
        ev.nModifiers = KeyModsFromSdlMods(g_sdl.SDL_GetModState());
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ev.type = sdl.type == SDL_MOUSEBUTTONDOWN ? BackendEventType::MouseDown : BackendEventType::MouseUp;
        ev.window = static_cast<NativeWindowId>(sdl.button.windowID);
        ev.pt = MousePoint(sdl.button.x, sdl.button.y);
        ev.button = ButtonFromSdl(sdl.button.button);
        ev.nModifiers = KeyModsFromSdlMods(g_sdl.SDL_GetModState());
        return ev.button != MouseButton::None;
    case SDL_MOUSEWHEEL: {
        ev.type = BackendEventType::MouseWheel;
        ev.window = static_cast<NativeWindowId>(sdl.wheel.windowID);
        int x = 0, y = 0;
        g_sdl.SDL_GetMouseState(&x, &y);
        ev.pt = MousePoint(x, y);
        // A desktop set to natural scrolling reports the wheel flipped; a notch up is still away from the user.
        const int nNotches = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        ev.nWheelDelta = nNotches * 120;
        ev.nModifiers = KeyModsFromSdlMods(g_sdl.SDL_GetModState());
        return nNotches != 0;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ev.type = sdl.type == SDL_KEYDOWN ? BackendEventType::KeyDown : BackendEventType::KeyUp;
        ev.window = static_cast<NativeWindowId>(sdl.key.windowID);
        ev.nVirtualKey = VirtualKeyFromSdlKey(sdl.key.keysym.sym);
        ev.nModifiers = KeyModsFromSdlMods(sdl.key.keysym.mod);
        ev.bRepeat = sdl.key.repeat != 0;
        return ev.nVirtualKey != 0;
    case SDL_TEXTINPUT:
        ev.type = BackendEventType::TextInput;
        ev.window = static_cast<NativeWindowId>(sdl.text.windowID);
        ev.strText = sdl.text.text;
        return true;
    default: return false;
    }
}

// A drop arrives as a begin, one event per file (or text, a list of URIs) and a completion; the
// completion hands out all of them as one event.
bool CSdlBackend::CollectDrop(const SDL_Event& sdl, BackendEvent& ev)
{
    switch (sdl.type) {
    case SDL_DROPBEGIN: m_drop = BackendEvent(); return false;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        if (!sdl.drop.file) return false;
        if (sdl.type == SDL_DROPFILE) {
            m_drop.files.emplace_back(sdl.drop.file);
        } else { // a list of URIs, one a line ('#' starts a comment)
            std::istringstream lines(sdl.drop.file);
            for (std::string strLine; std::getline(lines, strLine);)
                if (!strLine.empty() && strLine[0] != '#') m_drop.files.push_back(strLine);
        }
        g_sdl.SDL_free(sdl.drop.file);
        return false;
    case SDL_DROPCOMPLETE:
        ev = std::move(m_drop);
        m_drop = BackendEvent();
        ev.type = BackendEventType::DropFiles;
        ev.window = static_cast<NativeWindowId>(sdl.drop.windowID);
        return !ev.files.empty();
    default: return false;
    }
}

// Focus passing from one of our windows to another arrives as a loss then a gain; the loss alone
// would deactivate the program for a moment.
bool CSdlBackend::IsFocusMovingWithin() const
{
    SDL_Event pending[32];
    const int n = g_sdl.SDL_PeepEvents(pending, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < n; ++i)
        if (pending[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED && Lookup(static_cast<NativeWindowId>(pending[i].window.windowID)))
            return true;
    return false;
}

bool CSdlBackend::WaitEvent(BackendEvent& ev, int nTimeoutMs)
{
    const Uint32 dwEnd = g_sdl.SDL_GetTicks() + static_cast<Uint32>(std::max(0, nTimeoutMs));
    SDL_Event sdl;
    for (;;) {
        const int nPlacing = FinishPlacements();
        if (!m_pending.empty()) {
            ev = m_pending.front();
            m_pending.pop_front();
            return true;
        }
        int nLeft = nTimeoutMs < 0 ? -1 : std::max(0, static_cast<int>(dwEnd - g_sdl.SDL_GetTicks()));
        if (nPlacing >= 0 && (nLeft < 0 || nPlacing < nLeft)) nLeft = nPlacing;
        const int nGot = nLeft < 0 ? g_sdl.SDL_WaitEvent(&sdl) : g_sdl.SDL_WaitEventTimeout(&sdl, nLeft);
        if (!nGot) {
            if (nTimeoutMs >= 0 && static_cast<int>(dwEnd - g_sdl.SDL_GetTicks()) <= 0) return false;
            continue;
        }
        if ((Translate(sdl, ev) || CollectDrop(sdl, ev)) && !IsPlacing(ev) && !(ev.type == BackendEventType::Deactivated && IsFocusMovingWithin()))
            return true;
        if (nTimeoutMs >= 0 && static_cast<int>(dwEnd - g_sdl.SDL_GetTicks()) <= 0) return false;
    }
}

DWORD CSdlBackend::GetTickCount() const { return g_sdl.SDL_GetTicks(); }

void CSdlBackend::SetCursorShape(CursorShape shape)
{
    static constexpr std::pair<CursorShape, SDL_SystemCursor> kMap[] = {
        {CursorShape::Arrow, SDL_SYSTEM_CURSOR_ARROW}, {CursorShape::Wait, SDL_SYSTEM_CURSOR_WAIT},
        {CursorShape::IBeam, SDL_SYSTEM_CURSOR_IBEAM}, {CursorShape::Hand, SDL_SYSTEM_CURSOR_HAND},
        {CursorShape::Cross, SDL_SYSTEM_CURSOR_CROSSHAIR}, {CursorShape::SizeAll, SDL_SYSTEM_CURSOR_SIZEALL},
    };
    SDL_Cursor*& pCursor = m_cursors[shape];
    for (const auto& [s, sys] : kMap)
        if (!pCursor && s == shape) pCursor = g_sdl.SDL_CreateSystemCursor(sys);
    if (pCursor) g_sdl.SDL_SetCursor(pCursor);
}

void CSdlBackend::SetClipboardText(const std::string& strText) { g_sdl.SDL_SetClipboardText(strText.c_str()); }

std::string CSdlBackend::GetClipboardText() const
{
    char* p = g_sdl.SDL_GetClipboardText();
    std::string s = p ? p : "";
    g_sdl.SDL_free(p);
    return s;
}
