/*
 * Runs the file dialog under scripted input for a screenshot, and lets a later start bring the
 * running gallery forward. Both parts are driven by timers with no window, whose callbacks take no
 * context pointer, so their state is kept in statics. For the screenshot, a queue of steps feeds
 * the headless backend while DoModal blocks; for the single instance, a named mutex shows that a
 * gallery runs and a polled channel carries the request.
 */
#include "gallerydialogs.h"

#include <deque>
#include <functional>

#include "platform/backend/headless/headlessbackend.h"
#include "platform/backend/keys.h"
#include "platform/core/datapath.h"
#include "platform/core/namedmutex.h"
#include "platform/window/dialogs/filedialog.h"
#include "platform/window/framework/instancechannel.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/timers.h"

namespace {

constexpr LPCTSTR kMutexName = "Quorvel platform-gallery";
constexpr UINT kPollMs = 250;

// A key press is two events, down then up, made from one event object.
void QueueKey(CHeadlessBackend& backend, UINT nVk)
{
    BackendEvent ev;
    ev.nVirtualKey = nVk;
    ev.type = BackendEventType::KeyDown;
    backend.InjectEvent(ev);
    ev.type = BackendEventType::KeyUp;
    backend.InjectEvent(ev);
}

void QueueText(CHeadlessBackend& backend, const char* pszText)
{
    BackendEvent ev;
    ev.type = BackendEventType::TextInput;
    ev.strText = pszText;
    backend.InjectEvent(ev);
}

struct CGalleryInstance {
    CNamedMutex mutex;
    CInstanceChannel channel;
    CWnd* pMain = nullptr;
};

CGalleryInstance& Instance()
{
    // Built on first use and kept until the program ends, so the mutex outlives
    // ListenForLaterGalleries.
    static CGalleryInstance s_instance;
    return s_instance;
}

void PollLaterGalleries(HWND, UINT, UINT_PTR, DWORD)
{
    if (Instance().channel.Poll() > 0) RaiseWindowOfInstance(Instance().pMain);
}

} // namespace

// The gallery's timers keep the modal loops from ever waiting idle, so the steps run from a timer of
// their own: each tick takes the next step once the previous one's input has been handled.
namespace {

struct CScreenshotSteps {
    CHeadlessBackend* pBackend = nullptr;
    std::deque<std::function<void()>> steps;
};

CScreenshotSteps g_steps;

void RunNextStep(HWND, UINT, UINT_PTR, DWORD)
{
    // Waiting for the earlier events keeps a step from acting on a dialog that is not up yet.
    if (g_steps.pBackend->HasPendingEvents() || g_steps.steps.empty()) return;
    auto step = std::move(g_steps.steps.front());
    g_steps.steps.pop_front();
    step();
}

} // namespace

BOOL WriteScreenshotWithDialogs(CHeadlessBackend& backend, CWnd* pOwner, const char* pszPath)
{
    BOOL bWritten = FALSE;
    g_steps.pBackend = &backend;
    // The steps hold references to this function's locals, so they must be cleared before it
    // returns.
    g_steps.steps = {
        [&] {
            QueueText(backend, "見つからない画像.bmp");
            QueueKey(backend, VK_RETURN);
        },
        [&] {
            bWritten = backend.WriteScreenshot(pszPath);
            // Return answers the message box; the Escape of the next step closes the file dialog
            // below it.
            QueueKey(backend, VK_RETURN);
        },
        [&] { QueueKey(backend, VK_ESCAPE); },
        [&] { QueueKey(backend, VK_ESCAPE); }, // in case a step's input was not taken
    };
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 200, RunNextStep);
    CString strFolder = GetProgramPath();
    // Keeps the last slash: "/opt/a/prog" gives "/opt/a/". Without a slash, -1 + 1 gives an empty
    // string.
    strFolder = strFolder.Left(strFolder.ReverseFind('/') + 1);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                    "Windows / OS/2 ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)|*.bmp|全てのﾌｧｲﾙ|*.*||", pOwner);
    dlg.m_ofn.lpstrInitialDir = strFolder;
    dlg.m_ofn.lpstrTitle = "読み込むファイルを選択して下さい";
    dlg.DoModal();
    ::KillTimer(nullptr, nTimer);
    g_steps.steps.clear();
    return bWritten;
}

BOOL RaiseRunningGallery()
{
    if (!CNamedMutex::Exists(kMutexName)) return FALSE;
    CInstanceChannel::RequestRaise(kMutexName);
    return TRUE;
}

BOOL ListenForLaterGalleries(CWnd* pMain)
{
    CGalleryInstance& instance = Instance();
    instance.pMain = pMain;
    if (!instance.mutex.Create(kMutexName) || !instance.channel.Listen(kMutexName)) return FALSE;
    // Checks for requests every 250 ms.
    return ::SetTimer(nullptr, 0, kPollMs, PollLaterGalleries) != 0;
}
