// Region painters of owner-drawn controls: a bevel up to three pixels deep and a dotted focus
// outline along the outer edges of any region, so that shaped buttons and tabs get edges that
// follow their steps and corners. Colours come from a button colour set or, without one, from the
// system colours.
#pragma once

#include "platform/core/types.h"

class CDC;
class CRgn;

// Indices of a button colour set (seven colours).
enum ButtonColorIndex {
    BC_FACE,         // fill
    BC_SHADOW,       // inner shadow
    BC_DISABLEDTEXT, // text of a disabled control
    BC_TEXT,         // text and focus outline
    BC_LIGHT,        // highlight
    BC_DARKSHADOW,   // outer shadow
    BC_LIGHT2,       // outer light of the deep raised bevel
    BC_COUNT
};

// Bevel types.
enum RegionBevel {
    RB_RAISEDDEEP, // raised with an outer light ring
    RB_NORMAL,     // raised
    RB_PRESSED,    // sunken
    RB_FOCUSED,    // framed in the dark shadow
    RB_DISABLED,   // raised, as RB_NORMAL
    RB_COUNT
};

// The colour of a set, or the system colour of that role when pColors is null.
COLORREF GetButtonColor(const COLORREF* pColors, int nIndex);

// Sets the bevel pixels one by one on the region's outer edges; FALSE (nothing drawn) for an
// unknown type or when the region's rectangle list cannot be had.
BOOL DrawRegionBevel(CDC* pDC, CRgn* pRgn, int nType, const COLORREF* pColors);
// Every second pixel of the region's outer edges in the text colour; FALSE (nothing drawn) when the
// region's rectangle list cannot be had.
BOOL DrawRegionFocus(CDC* pDC, CRgn* pRgn, const COLORREF* pColors);
