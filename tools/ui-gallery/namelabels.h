// The face grid's name labels: the texts of face slots from the game's scenario, and the labels as
// images in the application's label font and the grid's colours.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CMessageDIB;

// The face grid's back colour, which the labels are drawn for.
constexpr COLORREF GRID_BACK_COLOR = RGB(17, 16, 14);

// The labels of small-face slots 1 - 746 (the wearers' names, else the slot numbers), read from the
// scenario of the game folder; numbers only when it cannot be read.
std::vector<CString> LoadSlotLabels(const std::vector<int>& slotNumbers);

// A label sized to the text (with a margin of 10 pixels round it), in the colour of an unchanged or a
// changed slot for the grid's back colour, holding one reference for the caller; null when it cannot
// be made.
CMessageDIB* NewNameLabel(const CString& strText, BOOL bChanged);
