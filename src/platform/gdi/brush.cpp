/*
 * Factories that allocate brushes and pens and return them as handles.
 */
#include "platform/gdi/brush.h"

HBRUSH CreateSolidBrush(COLORREF cr) { return new CGdiBrush(cr); }

HPEN CreatePen(int nStyle, int nWidth, COLORREF cr) { return new CGdiPen(nStyle, nWidth, cr); }
