#include "vo/gameview.h"

IMPLEMENT_DYNCREATE(CGameView, CVOWindow)
