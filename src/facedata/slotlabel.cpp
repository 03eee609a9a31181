/*
 * Labels a slot with its face owner's name, falling back to the displayed slot number.
 */
#include "facedata/slotlabel.h"

#include "facedata/facelayout.h"
#include "gamedata/scenario.h"

CString GetSlotLabel(int slot)
{
    CString name;
    if (GetFaceOwnerName(static_cast<UINT>(slot), name) && !name.IsEmpty())
        return name;
    return FormatString("%d", GetSlotNumber(slot));
}
