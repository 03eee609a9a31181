// The application of the script driver tests: a main window with a button that asks a yes/no
// question, a button that opens a file, a disabled checked check box, a hidden static, an edit, a
// pad that logs the mouse presses it gets, a list of 30 rows, and a 100 ms timer. Closing it can ask
// first.
#pragma once

#include <string>
#include <vector>

#include "platform/window/controls/button.h"
#include "platform/window/controls/edit.h"
#include "platform/window/controls/listctrl.h"
#include "platform/window/controls/static.h"
#include "platform/window/framework/winapp.h"

constexpr int kAskId = 1201;
constexpr int kEditId = 1202;
constexpr int kOpenId = 1204;
constexpr int kCheckId = 1205;
constexpr int kHiddenId = 1206;
constexpr int kPadId = 1300;
constexpr int kListId = 1703;

// Logs "ldown X,Y", "lup X,Y", "ldbl X,Y", "rdown X,Y" in client points; a left press captures the mouse.
class CScriptPad : public CWnd {
public:
    std::vector<std::string> m_log;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;

private:
    void Note(const char* pszWhat, CPoint point);
};

class CScriptMainWnd : public CWnd {
public:
    BOOL Make();

    CScriptPad m_pad;
    CButton m_ask, m_open, m_check;
    CStatic m_hidden;
    CEdit m_edit;
    CListCtrl m_list;
    CRect m_rcPad;            // the pad's screen rectangle
    int m_nTicks = 0;
    int m_nSelected = -1;
    int m_nCloses = 0;
    bool m_bAskOnClose = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnClose() override;
    void OnDestroy() override;
};

class CScriptApp : public CWinApp {
public:
    CScriptApp() : CWinApp("Script test") {}
    BOOL InitInstance() override;

    CScriptMainWnd m_main;
    bool m_bWelcome = false; // an information box before the main window
};
