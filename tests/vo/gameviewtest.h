// The game frame and view tests' set-up: a visible game frame on the headless desktop with a game view
// of a document that records the palette messages it is asked to forward.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "support/uidriver.h"
#include "vo/gamedoc.h"
#include "vo/gameframe.h"
#include "vo/gameview.h"

struct CPaletteCall {
    UINT nMsg;
    WPARAM wParam;
    int nID;
};

class CPaletteRecordingDoc : public CGameDoc {
public:
    LRESULT ForwardPaletteMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, int nID) override
    {
        m_calls.push_back({nMsg, wParam, nID});
        return CGameDoc::ForwardPaletteMessage(nMsg, wParam, lParam, nID);
    }
    std::vector<CPaletteCall> m_calls;
};

class CGameViewTest : public ::testing::Test {
protected:
    static constexpr int kFrameX = 20;
    static constexpr int kFrameY = 20;

    // The frame at (kFrameX, kFrameY) with the client size and the view (a plain CGameView when null),
    // given its initial update unless told not to.
    void SetUpFrame(CSize sizeClient, CGameView* pView = nullptr, CGameFrame* pFrame = nullptr,
                    bool bInitialUpdate = true);
    // A 16-bit picture of the size registered under the view's ID, then idle.
    BOOL ShowPicture(CSize size);
    void ResizeFrame(CSize size);
    void TearDown() override;

    CSize FrameSize() const;
    CSize ViewClientSize() const;
    CPoint Origin() const;
    bool HasBar(DWORD dwBar) const { return (m_pView->GetStyle() & dwBar) != 0; }

    CUiDriver m_driver;
    CPaletteRecordingDoc m_doc;
    CGameFrame* m_pFrame = nullptr; // both delete themselves with their windows
    CGameView* m_pView = nullptr;
};
