// The text shown for a face slot.
#pragma once

#include "platform/core/cstring.h"

// The name of the person who wears the slot's small face (scenario data); the slot's displayed
// number (1 - 746) when nobody wears it or the name is empty.
CString GetSlotLabel(int slot);
