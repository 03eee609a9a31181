/*
 * Builds a static text item, adding WS_VISIBLE to the given alignment.
 */
#include "dialogitems.h"

#include "platform/window/system/styles.h"

CDialogItemTemplate StaticText(UINT nID, const char* pszText, DWORD dwAlign, RECT rc)
{
    return {nID, "Static", pszText, WS_VISIBLE | dwAlign, 0, rc};
}
