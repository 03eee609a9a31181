// CMovieWindows: page 3: a movie control playing the demo game's movie over and over, scaled to its
// size, and a game view over the background picture, larger than the view, steered by a port view
// that shows the whole picture at a quarter of its size.
#pragma once

#include "gallerypage.h"
#include "platform/window/system/wnd.h"
#include "vo/dibportview.h"
#include "vo/moviectrl.h"

class CDIB;
class CGameDoc;
class CGameFrame;
class CGameView;

class CMovieWindows : public CGalleryPage {
public:
    explicit CMovieWindows(CGameDoc& doc) : m_doc(doc) {}
    ~CMovieWindows() override;

    BOOL Create() override;
    void Show() override;
    // Lets the movie run a second and moves the port to the picture's middle.
    void PrepareScreenshot(CHeadlessBackend& backend) override;

private:
    BOOL CreateMovieBox();
    BOOL CreateViewFrame();
    BOOL CreatePortView();

    CGameDoc& m_doc;
    CWnd m_movieBox;
    CMovieCtrl m_movie;
    CGameFrame* m_pFrame = nullptr; // the frame and its view delete themselves with their windows
    CGameView* m_pView = nullptr;
    CDIB* m_pOverview = nullptr;
    CDIBPortView m_port;
};
