/*
 * Answers a message box from the script when an answer is queued, and otherwise builds and runs a
 * small modal dialog. The constructor splits the text and lays out the template before any window
 * exists; Run then shows it, and a button, Enter, Escape or a letter key ends it with a button ID.
 * ButtonsFor is the one source for the layout, the default button and the IDs accepted as answers,
 * so a new button set starts there. On the headless backend the box and its answer are recorded
 * afterwards.
 */
#include "platform/window/dialogs/msgbox.h"

#include <algorithm>
#include <vector>

#include "platform/backend/keys.h"
#include "platform/gdi/dc.h"
#include "platform/window/controls/controldefs.h"
#include "platform/window/dialogs/dialog.h"
#include "platform/window/dialogs/dialogscript.h"
#include "platform/window/dialogs/dialogtemplate.h"
#include "platform/window/dialogs/msgboxicon.h"
#include "platform/window/system/desktop.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/syscolors.h"
#include "platform/window/system/windowtree.h"

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 8;
constexpr int kMinWidth = 220;

struct CButtonSpec {
    int nID;
    LPCTSTR lpszText;
};

std::vector<CButtonSpec> ButtonsFor(UINT nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_YESNO: return {{IDYES, "はい(Y)"}, {IDNO, "いいえ(N)"}};
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
    // A type without a case of its own gets the single OK button, so the list is never empty.
    default: return {{IDOK, "OK"}};
    }
}

std::vector<CString> SplitLines(const CString& str)
{
    std::vector<CString> lines;
    int nStart = 0;
    // The end of the text closes the last line, so empty text gives one empty line and "a\r\nb"
    // gives "a" and "b".
    for (int i = 0; i <= str.GetLength(); ++i) {
        if (i == str.GetLength() || str[i] == '\n') {
            CString line = str.Mid(nStart, i - nStart);
            if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r') line = line.Left(line.GetLength() - 1);
            lines.push_back(line);
            nStart = i + 1;
        }
    }
    return lines;
}

class CMessageBoxDlg : public CDialog {
public:
    CMessageBoxDlg(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
        : m_lines(SplitLines(lpszText ? lpszText : "")), m_nType(nType)
    {
        m_tmpl.lpszCaption = nullptr;
        m_strCaption = lpszCaption ? lpszCaption : "";
        // Layout reads m_lines and m_nType, so both have to be set before it runs.
        Layout();
    }

    INT_PTR Run(CWnd* pOwner)
    {
        InitModalIndirect(&m_tmpl, pOwner);
        return DoModal();
    }

protected:
    BOOL OnInitDialog() override
    {
        // The template carries no caption, so the title is set once the window exists.
        SetWindowText(m_strCaption);
        const std::vector<CButtonSpec> buttons = ButtonsFor(m_nType);
        // MB_DEFBUTTON2 counts only when there is a second button; an OK-only box falls back to
        // index 0.
        const size_t nDefault = (m_nType & MB_DEFMASK) == MB_DEFBUTTON2 && buttons.size() > 1 ? 1 : 0;
        SetDefID(static_cast<UINT>(buttons[nDefault].nID));
        GotoDlgCtrl(GetDlgItem(buttons[nDefault].nID));
        // FALSE tells the dialog code that the focus has been placed already.
        return FALSE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        const int nID = LOWORD(wParam);
        // A Yes/No box has no Cancel, so the command is swallowed here and the box stays open
        // until it gets a real answer.
        if (nID == IDCANCEL && !HasButton(IDCANCEL)) {
            if ((m_nType & MB_TYPEMASK) == MB_OK) EndDialog(IDOK); // Escape closes an OK-only box
            return TRUE;
        }
        if (HasButton(nID)) EndDialog(nID);
        return TRUE;
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Caught before the normal dialog handling, so the letters work whichever button has the
        // focus.
        if (pMsg->message == WM_KEYDOWN && (m_nType & MB_TYPEMASK) == MB_YESNO &&
            (pMsg->wParam == 'Y' || pMsg->wParam == 'N')) {
            EndDialog(pMsg->wParam == 'Y' ? IDYES : IDNO);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

    void OnPaint() override
    {
        PAINTSTRUCT ps;
        CDC* pDC = BeginPaint(&ps);
        DrawMessageBoxIcon(*pDC, kMargin, kMargin, m_nType);
        CFont* pOld = pDC->SelectObject(GetFont());
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        for (size_t i = 0; i < m_lines.size(); ++i)
            pDC->TextOut(m_nTextLeft, kMargin + static_cast<int>(i) * m_nLineHeight, m_lines[i]);
        pDC->SelectObject(pOld);
        EndPaint(&ps);
    }

private:
    bool HasButton(int nID) const
    {
        const std::vector<CButtonSpec> buttons = ButtonsFor(m_nType);
        return std::any_of(buttons.begin(), buttons.end(), [&](const CButtonSpec& b) { return b.nID == nID; });
    }

    // Text size in the default font, then the client size and the buttons centred below the text.
    void Layout()
    {
        CFont font;
        // Measured on a memory DC, because the dialog has no window of its own yet.
        font.Attach(CreateDefaultFont());
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* pOld = dc.SelectObject(&font);
        int cxText = 0;
        // The sample mixes Latin and kanji so that the height suits both; 5 is its length in UTF-8
        // bytes, 1 + 1 + 3.
        m_nLineHeight = std::max(1, dc.GetTextExtent("Ag漢", 5).cy);
        for (const CString& line : m_lines) cxText = std::max(cxText, dc.GetTextExtent(line).cx);
        dc.SelectObject(pOld);
        const bool bIcon = (m_nType & MB_ICONMASK) != 0;
        // With an icon the text starts at 12 + 32 + 12 = 56, without one at 12.
        m_nTextLeft = kMargin + (bIcon ? kMessageBoxIconSize + kMargin : 0);
        const int cyText = static_cast<int>(m_lines.size()) * m_nLineHeight;
        const int cyTop = kMargin + std::max(cyText, bIcon ? kMessageBoxIconSize : 0);
        const std::vector<CButtonSpec> buttons = ButtonsFor(m_nType);
        const int nButtons = static_cast<int>(buttons.size());
        const int cxButtons = nButtons * kButtonWidth + (nButtons - 1) * kButtonGap;
        // The widest of three demands wins: two buttons need 2 * 88 + 8 + 2 * 12 = 208, so with
        // short text the minimum of 220 applies.
        const int cx = std::max({kMinWidth, m_nTextLeft + cxText + kMargin, cxButtons + 2 * kMargin});
        const int yButtons = cyTop + kMargin + 4;
        m_tmpl = CDialogTemplate{0, nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
                                 {cx, yButtons + kButtonHeight + kMargin}, nullptr, 0, {}};
        // For two buttons at width 220 the row is 184 wide and starts at (220 - 184) / 2 = 18; the
        // second button starts at 114.
        int x = (cx - cxButtons) / 2;
        for (const CButtonSpec& b : buttons) {
            m_tmpl.items.push_back({static_cast<UINT>(b.nID), "Button", b.lpszText, WS_VISIBLE | WS_TABSTOP, 0,
                                    {x, yButtons, x + kButtonWidth, yButtons + kButtonHeight}});
            x += kButtonWidth + kButtonGap;
        }
    }

    std::vector<CString> m_lines;
    UINT m_nType;
    CString m_strCaption;
    CDialogTemplate m_tmpl{};
    int m_nTextLeft = kMargin;
    int m_nLineHeight = 16;
};

bool IsHeadless()
{
    CDesktop* pDesk = CDesktop::Get();
    return pDesk && CString(pDesk->GetBackend().GetName()) == "headless";
}

} // namespace

int MessageBox(HWND hWnd, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CShownMessageBox shown{lpszCaption ? lpszCaption : "", lpszText ? lpszText : "", nType, 0};
    if (!TakeMessageBoxAnswer(shown)) {
        // Without a desktop no box can be shown; 0 is none of the button IDs, so callers can tell
        // it from an answer.
        if (!CDesktop::Get()) return 0;
        CMessageBoxDlg dlg(lpszText, lpszCaption, nType);
        // The owner is the top-level window, even when the caller passes the handle of a child
        // control.
        const INT_PTR nResult = dlg.Run(hWnd ? CWnd::FromHandle(::GetTopLevelWindow(hWnd)) : nullptr);
        // A negative dialog result means failure and is reported as 0.
        shown.nAnswer = nResult < 0 ? 0 : static_cast<int>(nResult);
    }
    if (IsHeadless()) RecordMessageBox(shown);
    return shown.nAnswer;
}

// The sound type is ignored: there is one bell, and FALSE means there is no desktop to ring it.
BOOL MessageBeep(UINT)
{
    CDesktop* pDesk = CDesktop::Get();
    if (!pDesk) return FALSE;
    pDesk->GetBackend().Beep();
    return TRUE;
}
