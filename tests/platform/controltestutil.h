// Shared pieces of the control tests: a parent window that records the notifications of its
// controls and answers their colour requests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "platform/window/system/wnd.h"
#include "support/uidriver.h"

#include "platform/window/system/syscolors.h"

// A colour as the driver shows pixels: 0x00RRGGBB.
inline DWORD Shown(COLORREF cr) { return (DWORD{GetRValue(cr)} << 16) | (DWORD{GetGValue(cr)} << 8) | GetBValue(cr); }

// A plain top-level window that logs each command and notification, then passes it on to CWnd, so
// recording does not replace the default handling. Derived classes add detail through RecordItem.
class CRecordingParent : public CWnd {
public:
    struct Note {
        int nID;
        UINT nCode;
        bool operator==(const Note&) const = default;
    };
    // Both logs grow in order of arrival until a test clears them.
    std::vector<Note> m_commands;
    std::vector<Note> m_notifies;
    // Colours given to statics (null brush: none answered).
    HBRUSH m_hbrStatic = nullptr;
    COLORREF m_crStaticText = RGB(0, 0, 0);

    BOOL CreateTopLevel(int cx = 400, int cy = 300)
    {
        return CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 100, 100, cx, cy, nullptr, 0);
    }
    // Screen point of a client point of a child.
    static CPoint ScreenPoint(const CWnd& child, CPoint ptClient)
    {
        // The point was passed by value, so the conversion in place leaves the caller's point
        // unchanged.
        child.ClientToScreen(&ptClient);
        return ptClient;
    }
    // Gives the command codes of one control in order of arrival, or an empty list when it sent
    // none.
    std::vector<UINT> CodesFrom(int nID) const
    {
        std::vector<UINT> codes;
        for (const Note& n : m_commands)
            if (n.nID == nID) codes.push_back(n.nCode);
        return codes;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // For a control's command the low word of wParam is its ID and the high word the
        // notification code.
        m_commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        m_notifies.push_back({static_cast<int>(pHdr->idFrom), pHdr->code});
        // The structure behind lParam belongs to the sender, so a derived class has to copy what
        // it needs during this call.
        RecordItem(pHdr);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
    virtual void RecordItem(const NMHDR*) {}
    BOOL OnEraseBkgnd(CDC* pDC) override
    {
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, RGB(0, 0, 255));
        // TRUE tells the system that the background is done, so no class brush is painted over the
        // blue.
        return TRUE;
    }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override
    {
        // Only statics get the special colours, and only once a brush is set. The brush is not
        // deleted here, so the test that sets it keeps ownership.
        if (nCtlColor != CTLCOLOR_STATIC || !m_hbrStatic) return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        pDC->SetTextColor(m_crStaticText);
        pDC->SetBkMode(TRANSPARENT);
        return m_hbrStatic;
    }
};
