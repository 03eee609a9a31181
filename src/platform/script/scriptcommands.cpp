// The commands of a script line (CScriptDriver): mouse and keyboard input through the backend,
// list rows, answers, print lines, waiting, screenshots and the close message.
#include <utility>

#include "platform/script/scriptbackend.h"
#include "platform/script/scriptdriver.h"
#include "platform/script/scriptinput.h"
#include "platform/script/scriptline.h"
#include "platform/script/scriptwindows.h"
#include "platform/window/controls/commondefs.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/system/input.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/winclass.h"
#include "platform/window/system/windowgeometry.h"
#include "platform/window/system/windowtree.h"
#include "platform/window/system/wnd.h"

namespace {

using CCommand = BOOL (*)(CScriptDriver&, CScriptLine&);
using CReader = std::string (*)(HWND);

std::string WindowText(HWND hWnd)
{
    CString str;
    CWnd::FromHandle(hWnd)->GetWindowText(str);
    return EscapeLineBreaks(str.str());
}

std::string Flag(BOOL b) { return b ? "1" : "0"; }

// Screen coordinates in the order left, top, right, bottom, the last two just outside the window:
// 100 by 50 pixels at (10, 20) prints "10 20 110 70".
std::string WindowRect(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    return std::to_string(rc.left) + " " + std::to_string(rc.top) + " " + std::to_string(rc.right) + " " +
           std::to_string(rc.bottom);
}

// What "print" can read from a window, by the word that asks for it. "checked" compares with
// BST_CHECKED, so a check box in the indeterminate state prints 0.
constexpr std::pair<const char*, CReader> kReaders[] = {
    {"text", &WindowText},
    {"enabled", [](HWND h) { return Flag(::IsWindowEnabled(h)); }},
    {"visible", [](HWND h) { return Flag(::IsWindowVisible(h)); }},
    {"checked", [](HWND h) { return Flag(::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED); }},
    {"rect", &WindowRect},
};

// The middle of the client area, as a screen point.
CPoint ClientCentre(HWND hWnd)
{
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    CPoint pt = rc.CenterPoint();
    ::ClientToScreen(hWnd, &pt);
    return pt;
}

bool IsListView(HWND hWnd)
{
    // Zero-filled, so the buffer is a valid empty string even if no class name is written to it.
    char szClass[64] = {};
    ::GetClassName(hWnd, szClass, sizeof szClass);
    return std::string(szClass) == WC_LISTVIEW;
}

} // namespace

// The result steers OnIdle: TRUE ends the idle turn so that the program can react, FALSE lets the
// next line run in the same turn. An unknown verb has no return value, as Fail does not come back.
BOOL CScriptDriver::RunCommand(const std::string& strLine)
{
    static const std::pair<const char*, CCommand> kCommands[] = {
        {"click", [](CScriptDriver& d, CScriptLine& l) { return d.Click(l, MouseButton::Left, 1); }},
        {"dblclick", [](CScriptDriver& d, CScriptLine& l) { return d.Click(l, MouseButton::Left, 2); }},
        {"rclick", [](CScriptDriver& d, CScriptLine& l) { return d.Click(l, MouseButton::Right, 1); }},
        {"drag", [](CScriptDriver& d, CScriptLine& l) { return d.Drag(l); }},
        {"key", [](CScriptDriver& d, CScriptLine& l) { return d.Key(l); }},
        {"type", [](CScriptDriver& d, CScriptLine& l) { return d.Type(l); }},
        {"select", [](CScriptDriver& d, CScriptLine& l) { return d.Select(l); }},
        {"answer", [](CScriptDriver& d, CScriptLine& l) { return d.Answer(l); }},
        {"print", [](CScriptDriver& d, CScriptLine& l) { return d.Print(l); }},
        {"wait", [](CScriptDriver& d, CScriptLine& l) { return d.Wait(l); }},
        {"shot", [](CScriptDriver& d, CScriptLine& l) { return d.Shot(l); }},
        {"quit", [](CScriptDriver& d, CScriptLine& l) { return d.Quit(l); }},
    };
    CScriptLine line(strLine);
    const std::string strVerb = line.Word();
    // Verbs are compared exactly, so "Click" is not "click".
    for (const auto& [pszVerb, pfnCommand] : kCommands)
        if (strVerb == pszVerb) return pfnCommand(*this, line);
    m_report.Fail("unknown command \"" + strVerb + "\"");
}

// The point is optional: "click 1001" hits the middle of the client area of window 1001, "click
// 1001 5 7" the client point (5, 7).
BOOL CScriptDriver::Click(CScriptLine& line, MouseButton button, int nClicks)
{
    const HWND hWnd = WindowArg(line, FALSE);
    const CPoint pt = line.AtEnd() ? ClientCentre(hWnd) : PointArg(line, hWnd);
    // Checked before anything is fed, so that a line with surplus words sends no input at all.
    EndOfLine(line);
    FeedMouse(ClickEvents(*m_pBackend, pt, button, nClicks));
    return TRUE;
}

// Both points are client coordinates of the same window. The second may lie outside it, since
// DragEvents looks up a native window for the starting point only.
BOOL CScriptDriver::Drag(CScriptLine& line)
{
    const HWND hWnd = WindowArg(line, FALSE);
    const CPoint ptFrom = PointArg(line, hWnd);
    const CPoint ptTo = PointArg(line, hWnd);
    EndOfLine(line);
    FeedMouse(DragEvents(*m_pBackend, ptFrom, ptTo));
    return TRUE;
}

BOOL CScriptDriver::Key(CScriptLine& line)
{
    const std::string strName = line.Word();
    EndOfLine(line);
    std::vector<BackendEvent> events;
    if (!KeyEvents(strName, events)) m_report.Fail("unknown key \"" + strName + "\"");
    // Without this check the keystroke would go nowhere and the script would carry on as if it had
    // worked.
    RequireKeyboardTarget();
    m_pBackend->Feed(events);
    return TRUE;
}

// The whole text goes out as a single text event without key presses, so a program that watches
// for key codes sees none.
BOOL CScriptDriver::Type(CScriptLine& line)
{
    const std::string strText = line.Rest();
    if (strText.empty()) m_report.Fail("expects a text");
    RequireKeyboardTarget();
    m_pBackend->Feed({TextEvent(strText)});
    return TRUE;
}

// Chooses a row by its text and clicks it with real mouse events, so the list handles it as a
// user's click. The order matters: the row functions are asked only once the window is known to be
// a list view, and the point only once the row exists.
BOOL CScriptDriver::Select(CScriptLine& line)
{
    const HWND hList = WindowArg(line, FALSE);
    const std::string strText = line.Rest();
    if (!IsListView(hList)) m_report.Fail("the window is not a list view");
    const int nRow = FindListRow(hList, strText);
    if (nRow < 0) m_report.Fail("no row reads \"" + strText + "\"");
    POINT pt;
    if (!ListRowPoint(hList, nRow, pt)) m_report.Fail("the row cannot be brought into view");
    FeedMouse(ClickEvents(*m_pBackend, pt, MouseButton::Left, 1));
    return TRUE;
}

// Queuing gives the program nothing to do, hence FALSE. The line must come before the command that
// opens a message box, because a box that finds the queue empty fails the run at once.
BOOL CScriptDriver::Answer(CScriptLine& line)
{
    if (!m_answers.Queue(line.Rest(), m_report.GetCurrentLine()))
        m_report.Fail("expects open PATH, save PATH, cancel, yes, no or ok");
    return FALSE;
}

BOOL CScriptDriver::Print(CScriptLine& line)
{
    const std::string strWhat = line.Word();
    if (strWhat == "title") {
        EndOfLine(line);
        m_report.Print(WindowText(MainWindowArg()));
        return FALSE;
    }
    for (const auto& [pszWhat, pfnRead] : kReaders)
        if (strWhat == pszWhat) {
            // Hidden windows are allowed here, unlike for input commands; otherwise "print
            // visible" could never show 0.
            const HWND hWnd = WindowArg(line, TRUE);
            EndOfLine(line);
            m_report.Print(pfnRead(hWnd));
            return FALSE;
        }
    m_report.Fail("expects title, text, enabled, visible, checked or rect");
}

BOOL CScriptDriver::Wait(CScriptLine& line)
{
    const int nMs = IntegerArg(line, "milliseconds");
    EndOfLine(line);
    if (nMs < 0) m_report.Fail("expects milliseconds, not a negative number");
    // Only the first step is taken here. While m_dwWaitLeft is not zero, OnIdle goes on stepping
    // and starts no new line. "wait 0" moves no clock and lets the next line run in the same turn.
    m_dwWaitLeft = static_cast<DWORD>(nMs);
    if (!m_dwWaitLeft) return FALSE;
    StepWait();
    return TRUE;
}

BOOL CScriptDriver::Shot(CScriptLine& line)
{
    const std::string strFile = line.Rest();
    if (strFile.empty()) m_report.Fail("expects a file name");
    // Written at once, in the idle turn, so the picture shows the program's reaction to the lines
    // before.
    if (!m_pBackend->WriteScreenshot(strFile)) m_report.Fail("cannot write " + strFile);
    return FALSE;
}

// Posts the message so that the program handles it in its own loop. m_bClosing stays false, so a
// program that asks before closing can still be driven by the lines that follow.
BOOL CScriptDriver::Quit(CScriptLine& line)
{
    EndOfLine(line);
    ::PostMessage(MainWindowArg(), WM_CLOSE, 0, 0);
    return TRUE;
}

int CScriptDriver::IntegerArg(CScriptLine& line, const char* pszWhat)
{
    const std::string strWord = line.Word();
    int n = 0;
    // A missing word gives "expects X", a wrong one "expects X, not "abc"".
    if (!ParseInteger(strWord, n))
        m_report.Fail(std::string("expects ") + pszWhat + (strWord.empty() ? "" : ", not \"" + strWord + "\""));
    return n;
}

// Shown windows first: a print may also name a hidden one.
HWND CScriptDriver::WindowArg(CScriptLine& line, BOOL bHiddenToo)
{
    const int nID = IntegerArg(line, "a window ID");
    HWND hWnd = FindScriptWindow(nID, FALSE);
    if (!hWnd && bHiddenToo) hWnd = FindScriptWindow(nID, TRUE);
    if (!hWnd)
        m_report.Fail(std::string(bHiddenToo ? "no window" : "no shown window") + " has the ID " + std::to_string(nID));
    return hWnd;
}

// X and Y in the window's client area, as a screen point.
CPoint CScriptDriver::PointArg(CScriptLine& line, HWND hWnd)
{
    CPoint pt;
    // Each call takes the next word of the line, so X has to be read before Y.
    pt.x = IntegerArg(line, "X");
    pt.y = IntegerArg(line, "Y");
    ::ClientToScreen(hWnd, &pt);
    return pt;
}

void CScriptDriver::EndOfLine(CScriptLine& line)
{
    const std::string strExtra = line.Rest();
    if (!strExtra.empty()) m_report.Fail("unexpected \"" + strExtra + "\"");
}

HWND CScriptDriver::MainWindowArg()
{
    const HWND hMain = FindMainWindow();
    if (!hMain) m_report.Fail("there is no main window");
    return hMain;
}

void CScriptDriver::RequireKeyboardTarget()
{
    // Either one is enough: an active window can take keys even when no control has the focus.
    if (!::GetFocus() && !::GetActiveWindow()) m_report.Fail("no window has the keyboard focus");
}

void CScriptDriver::FeedMouse(const std::vector<BackendEvent>& events)
{
    // An empty list means that ClickEvents or DragEvents found no native window at the starting
    // point.
    if (events.empty()) m_report.Fail("no window of the screen is under the point");
    // The clock stands still between commands, so two separate "click" lines at one spot could
    // count as a double click. The two presses of a "dblclick" are fed together after this and
    // still belong together.
    ForgetLastClick();
    m_pBackend->Feed(events);
}
