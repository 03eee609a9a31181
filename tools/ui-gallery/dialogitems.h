// Items of the gallery's dialog templates that are built in code.
#pragma once

#include "platform/window/dialogs/dialogtemplate.h"

// A visible static text, aligned by dwAlign (SS_LEFT, SS_CENTER, ...).
CDialogItemTemplate StaticText(UINT nID, const char* pszText, DWORD dwAlign, RECT rc);
