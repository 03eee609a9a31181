// CGameView: the main view base, a scrolling visual-object window with the ID 0xE900 whose world is
// its background image. It becomes the frame's active view when clicked, shows scroll bars only where
// the world exceeds the client area, and fits its frame to the picture.
#pragma once

#include <memory>

#include "platform/window/system/messages.h"
#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

class CMovieCtrl;
class CScrollBar;

// Size of the world without a background.
constexpr int GV_DEFAULTWORLDCX = 640;
constexpr int GV_DEFAULTWORLDCY = 480;

// Control ID of the movie control that covers the view.
constexpr UINT GV_MOVIE_ID = 100;

// m_nMovieFlags: a movie is shown; it repeats; a left or right press on it ends it.
constexpr int GVM_SHOWN = 0x1;
constexpr int GVM_REPEAT = 0x2;
constexpr int GVM_ENDONLBUTTON = 0x4;
constexpr int GVM_ENDONRBUTTON = 0x8;

// Posted to the view to end the movie after the control's report has returned; wParam: the number
// of that movie, so that an end still queued when another movie starts leaves the new one shown.
constexpr UINT WM_GV_ENDMOVIE = WM_APP + 0x119;

// CalcWindowRect's adjustment type that adds the client edge and the needed scroll bars.
constexpr UINT GV_ADJUSTOUTSIDE = 1;

class CGameView : public CVOWindow {
    DECLARE_DYNCREATE(CGameView)

public:
    CGameView();
    ~CGameView() override;

    // Before the initial update only answers 1; then sizes the scroll bars and the frame to the picture.
    BOOL SetBackground(CDIB* pBackground) override;
    BOOL CanActivate() override { return TRUE; }
    void CalcWindowRect(RECT* pClientRect, UINT nAdjustType = 0) override;
    void OnInitialUpdate() override;
    // The document's changes reach the view through its background and object list.
    void OnUpdate(CView*, LPARAM, CObject*) override {}

    // The background's size, or 640 x 480 without one.
    virtual void GetWorldSize(SIZE* pOut);
    virtual void GetInitialOrigin(POINT* pOut);
    // Low byte: horizontal SB_ code, high byte: vertical one (0xFF: none). TRUE when the view moved.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    // Moves the origin by the size within the scroll limits; FALSE when it stays.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    // Covers the client area with a movie control playing the file (nPlayFlags, pRect and nSpeed go to
    // its SetPlayOptions) and adds nFlags (GVM_ bits) to the movie flags; FALSE when it cannot play.
    virtual BOOL PlayMovie(LPCTSTR lpszSource, int nFlags, int nPlayFlags, const RECT* pRect, int nSpeed);
    virtual void StopMovie();
    CMovieCtrl* GetMovie() const { return m_pMovie.get(); }
    int GetMovieFlags() const { return m_nMovieFlags; }

    // Zero page sizes become a tenth of the total, zero line sizes a tenth of the page.
    void SetScrollSizes(SIZE sizeTotal, SIZE sizePage = CSize(), SIZE sizeLine = CSize());
    void UpdateBars();
    void ScrollToPosition(POINT pt);
    // Resizes the frame so that the view shows the world (with bShrinkOnly never more than now).
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    // The largest frame size that is still useful within the work area; FALSE while the frame is
    // minimised or off the screen.
    BOOL GetMaxTrackSize(SIZE* pOut);
    BOOL NeedsScrolling() const;

    CSize GetTotalSize() const { return m_totalSize; }
    CSize GetPageSize() const { return m_pageSize; }
    CSize GetLineSize() const { return m_lineSize; }

protected:
    // Where the bars go for a client size: what UpdateBars needs.
    struct CBarLayout {
        CSize sizeClient; // less the needed bars
        CSize sizeRange;  // of the origin
        CPoint ptOrigin;  // kept within the range
        bool bHorz = false;
        bool bVert = false;
    };

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;

    // The client size with the space of visible bars added back.
    CSize GetTrueClientSize() const;
    // Width of a vertical bar and height of a horizontal bar that showing this client of the world needs.
    CSize GetBarsFor(CSize sizeClient) const;
    // Adds the client edge and the bars that showing this client of the world needs.
    void GrowOutside(RECT* pRect, CSize sizeClient) const;
    // The window size less the view's own borders (the client edge and the bars count in).
    CSize GetInnerSize();
    // The frame's size less the view's inner size.
    CSize GetFrameOverhead();
    // Scroll sizes and frame size for a new background of this size.
    void FitFrameToPicture(CSize sizePicture);
    void LayOutBars();
    CBarLayout PlanBars(CSize sizeClient, bool bCalcClient) const;
    void SetBar(int nBar, bool bNeeded, int nTotal, int nPage, int nRange);
    void SyncBarPositions();
    // The view rectangle at this client size kept inside the world; a frame larger than the world
    // shrinks to it.
    void FitViewToWorld(int cx, int cy);
    // Moves the origin and the window contents with it.
    void MoveOrigin(POINT pt);
    // Shows the dirty rectangles with the next paint.
    void InvalidateDirtyRects();
    // The answer to a report of the movie control.
    BOOL OnMovieReport(int nCode);
    // Frees the room the bars take so that the movie covers what the view shows.
    void DropScrollRoom();
    void MoveMovieOverClient();

    BOOL m_bResizing = FALSE;
    BOOL m_bInitialUpdateDone = FALSE;
    std::unique_ptr<CMovieCtrl> m_pMovie;
    int m_nMovieFlags = 0;
    // Movies PlayMovie has started: the number of the one shown.
    WPARAM m_nMovieSerial = 0;
    CSize m_totalSize;
    CSize m_pageSize;
    CSize m_lineSize;
    BOOL m_bInsideUpdate = FALSE;
};
