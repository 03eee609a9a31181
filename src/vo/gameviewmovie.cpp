// CGameView: the movie that can cover the view, and the messages it takes over while shown.
#include "vo/gameview.h"

#include "platform/window/framework/frame.h"
#include "platform/window/system/messagequeue.h"
#include "platform/window/system/messages.h"
#include "platform/window/system/styles.h"
#include "vo/moviectrl.h"

CGameView::CGameView() { m_nID = VO_MAINVIEW_ID; }

CGameView::~CGameView() = default;

// Makes the present client size the scroll total, so nothing is left to scroll, then fits the
// frame; FALSE lets it grow as well as shrink.
void CGameView::DropScrollRoom()
{
    if (!NeedsScrolling())
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    SetScrollSizes(rcClient.Size());
    ResizeParentToFit(FALSE);
}

BOOL CGameView::PlayMovie(LPCTSTR lpszSource, int nFlags, int nPlayFlags, const RECT* pRect, int nSpeed)
{
    // The old control goes first, and the client area is measured after DropScrollRoom because
    // that call can resize the view.
    m_pMovie.reset();
    DropScrollRoom();
    CRect rcClient;
    GetClientRect(&rcClient);
    m_pMovie = std::make_unique<CMovieCtrl>();
    // Set before the control exists, so that OnCommand already accepts its reports. The end bits
    // follow once Open has succeeded; until then a press ends nothing.
    m_nMovieFlags = GVM_SHOWN;
    ++m_nMovieSerial;
    // Mouse reports, so that a press can end the movie; the video is centred in the cover.
    if (m_pMovie->CreateMovie(MCO_NOTIFY | WS_CHILD | WS_VISIBLE, rcClient, this, GV_MOVIE_ID)) {
        m_pMovie->SetPlayOptions(nPlayFlags, pRect, nSpeed);
        if (m_pMovie->Open(lpszSource)) {
            m_nMovieFlags |= nFlags;
            return TRUE;
        }
    }
    m_pMovie.reset();
    m_nMovieFlags = 0;
    return FALSE;
}

void CGameView::StopMovie()
{
    if (!(m_nMovieFlags & GVM_SHOWN))
        return;
    if (m_pMovie)
        m_pMovie->Close();
    // Cleared before the control is deleted, so that messages arriving meanwhile take the normal
    // path.
    m_nMovieFlags = 0;
    m_pMovie.reset();
    Invalidate(TRUE);
    UpdateWindow();
}

void CGameView::MoveMovieOverClient()
{
    if (!m_pMovie || !m_pMovie->m_hWnd)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    m_pMovie->MoveWindow(&rcClient);
}

BOOL CGameView::OnMovieReport(int nCode)
{
    // The control is still inside its report: it is deleted on the next turn, not under its feet.
    const bool bEnd = (nCode == VOCN_LBUTTONDOWN && (m_nMovieFlags & GVM_ENDONLBUTTON)) ||
                      (nCode == VOCN_RBUTTONDOWN && (m_nMovieFlags & GVM_ENDONRBUTTON)) ||
                      (nCode == MCN_FINISHED && !(m_nMovieFlags & GVM_REPEAT));
    if (bEnd)
        PostMessage(WM_GV_ENDMOVIE, m_nMovieSerial, 0);
    // The answer travels back through SendMessage to the control: 0 leaves a finished movie ended,
    // nonzero makes it play again, as with GVM_REPEAT.
    return !(bEnd && nCode == MCN_FINISHED);
}

BOOL CGameView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == GV_MOVIE_ID && (m_nMovieFlags & GVM_SHOWN))
        return OnMovieReport(HIWORD(wParam));
    return CVOWindow::OnCommand(wParam, lParam);
}

LRESULT CGameView::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The pointer is tested too, because the flags still say shown while PlayMovie replaces an old
    // control.
    const bool bMovie = (m_nMovieFlags & GVM_SHOWN) && m_pMovie;
    switch (nMsg) {
    case WM_GV_ENDMOVIE:
        // An end posted for movie 3 is ignored once PlayMovie has raised the number to 4.
        if (wParam == m_nMovieSerial)
            StopMovie();
        return 0;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
        if (bMovie)
            return m_pMovie->SendMessage(nMsg, wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Scrolling is swallowed so that the world does not move under the movie.
        if (bMovie)
            return 0;
        break;
    default:
        break;
    }
    return CVOWindow::WindowProc(nMsg, wParam, lParam);
}

void CGameView::OnDestroy()
{
    // Done while the window still exists, since StopMovie repaints it.
    StopMovie();
    CVOWindow::OnDestroy();
}
