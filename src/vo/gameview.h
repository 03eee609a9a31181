// CGameView: the main view base, a visual-object window with the ID 0xE900 that becomes the frame's
// active view when clicked.
#pragma once

#include "vo/visualobjectlist.h"
#include "vo/vowindow.h"

class CGameView : public CVOWindow {
    DECLARE_DYNCREATE(CGameView)

public:
    CGameView() { m_nID = VO_MAINVIEW_ID; }
    BOOL CanActivate() override { return TRUE; }
};
