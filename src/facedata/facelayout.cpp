/*
 * Steps through slots and builds file paths.
 */
#include "facedata/facelayout.h"

#include "platform/core/datapath.h"

int StepSlot(int slot, int delta)
{
    // Slot 1118 with delta -1 gives (0 - 1 + 746) % 746 = 745, slot 1863.
    const int index = (GetSlotIndex(slot) + delta % FACE_SLOT_COUNT + FACE_SLOT_COUNT) % FACE_SLOT_COUNT;
    return FACE_SLOT_FIRST + index;
}

CString GetFacePackPath()
{
    return GetGameFilePath(FACE_PACK_NAME);
}

CString GetFaceBackupPath()
{
    return GetFaceFileFolder() + FACE_BACKUP_NAME;
}
