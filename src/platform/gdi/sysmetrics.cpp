/*
 * Answers system metric and parameter queries from fixed values plus a screen size and work area
 * held in file-level variables. The two setters replace those variables, and later queries see the
 * new values. Message box and non-client metrics share one font description.
 */
#include "platform/gdi/sysmetrics.h"

#include <cstring>

namespace {

int s_cxScreen = 1280;
int s_cyScreen = 800;
RECT s_rcWork = {0, 0, 1280, 760};

} // namespace

// Leaves the work area untouched, so a caller that needs both changed must also call SetWorkArea.
void SetScreenSize(int cx, int cy)
{
    s_cxScreen = cx;
    s_cyScreen = cy;
}

void SetWorkArea(const RECT& rcWork) { s_rcWork = rcWork; }

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXMAXTRACK: return s_cxScreen;
    case SM_CYSCREEN:
    case SM_CYMAXTRACK: return s_cyScreen;
    case SM_CXFULLSCREEN:
    // Maximised and full-screen sizes follow the work area, not the screen: by default 1280 x 760
    // instead of 1280 x 800.
    case SM_CXMAXIMIZED: return s_rcWork.right - s_rcWork.left;
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED: return s_rcWork.bottom - s_rcWork.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0; // frames, captions, menus: the window manager's
    }
}

LOGFONT GetMessageBoxFont()
{
    LOGFONT lf{};
    // A negative height asks for 12 units of character height, without internal leading.
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strcpy(lf.lfFaceName, "MS UI Gothic");
    return lf;
}

BOOL SystemParametersInfo(UINT nAction, UINT, void* pvParam, UINT)
{
    if (nAction == SPI_GETWORKAREA && pvParam) {
        *static_cast<RECT*>(pvParam) = s_rcWork;
        return TRUE;
    }
    auto* p = static_cast<NONCLIENTMETRICS*>(pvParam);
    // The caller must fill in cbSize beforehand; a mismatch fails without writing. A work-area
    // query with a null pointer also ends here as FALSE.
    if (nAction != SPI_GETNONCLIENTMETRICS || !p || p->cbSize != sizeof(NONCLIENTMETRICS)) return FALSE;
    const LOGFONT lf = GetMessageBoxFont();
    *p = NONCLIENTMETRICS{sizeof(NONCLIENTMETRICS), 0, 16, 16, 0, 0, lf, 0, 0, lf, 0, 0, lf, lf, lf};
    return TRUE;
}
