// The windows a script names: windows by control ID, searched front-most top-level window first and
// depth-first among the children of each; rows of report lists by the text of their first column.
#pragma once

#include <string>

#include "platform/window/system/handle.h"

// The first shown window with the ID, or with bHiddenToo the first of any state; null when none.
HWND FindScriptWindow(int nID, BOOL bHiddenToo);
// The row of a "SysListView32" list whose first column reads strText; -1 when none.
int FindListRow(HWND hList, const std::string& strText);
// Scrolls the row into view and gives the screen point in the middle of its first column.
BOOL ListRowPoint(HWND hList, int nRow, POINT& ptScreen);
