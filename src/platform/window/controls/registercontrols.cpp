// Registration of the controls' window classes, so that windows and dialog templates can create them
// by class name, and of the window scroll bars' painting and mouse handling.
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/control.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/winclass.h"

// Brings up the window system: StartWindowSystem starts the desktop, registers the control classes
// under their names and installs the scroll bars. The window procedures are declared by hand, so a
// changed signature has to be changed here as well.
LRESULT ButtonWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ProgressWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ToolTipWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TabWndProc(HWND, UINT, WPARAM, LPARAM);
void InstallScrollBars();

namespace {

void RegisterControlClasses()
{
    struct ClassEntry {
        const char* pszName;
        WNDPROC pfn;
        UINT nStyle;
    };
    // CS_DBLCLKS makes a class receive double-click messages; the list view needs them for
    // NM_DBLCLK.
    static const ClassEntry kClasses[] = {
        {WC_BUTTON, ButtonWndProc, CS_DBLCLKS},      {WC_STATIC, StaticWndProc, CS_DBLCLKS},
        {WC_EDIT, EditWndProc, CS_DBLCLKS},          {WC_LISTVIEW, ListViewWndProc, CS_DBLCLKS},
        {PROGRESS_CLASS, ProgressWndProc, 0},        {TOOLTIPS_CLASS, ToolTipWndProc, CS_SAVEBITS},
        {WC_TABCONTROL, TabWndProc, CS_DBLCLKS},
    };
    for (const ClassEntry& e : kClasses) {
        // A name that is already registered keeps its class, so a repeated start adds no
        // duplicates.
        if (FindWindowClass(e.pszName)) continue;
        WNDCLASS wc{};
        wc.style = e.nStyle;
        wc.lpfnWndProc = e.pfn;
        wc.lpszClassName = e.pszName;
        RegisterClass(&wc);
    }
    // Runs on each start, even if all classes exist, because it also drops the scroll values of
    // earlier windows.
    InstallScrollBars();
}

} // namespace

CDesktop& StartWindowSystem(std::unique_ptr<DisplayBackend> pBackend)
{
    CDesktop& desk = CDesktop::Start(std::move(pBackend));
    RegisterControlClasses();
    return desk;
}
