// Face slots and where their pictures lie: the numbering of the 746 editable slots, the face data
// region of the face pack "G_MAINDY.VX" and of the backup file "FACES.VX".
#pragma once

#include "gamedata/packtable.h"
#include "platform/core/cstring.h"

constexpr int FACE_SLOT_FIRST = FIRST_SMALL_FACE_ID;                     // 1118
constexpr int FACE_SLOT_LAST = FIRST_SMALL_FACE_ID + FACE_SLOT_COUNT - 1;  // 1863
// Slot − 746 is the slot's large face.
constexpr int LARGE_FACE_ID_OFFSET = FIRST_SMALL_FACE_ID - FIRST_LARGE_FACE_ID;

constexpr int SMALL_FACE_WIDTH = 64;
constexpr int SMALL_FACE_HEIGHT = 80;
constexpr int SMALL_FACE_SIZE = SMALL_FACE_WIDTH * SMALL_FACE_HEIGHT;  // 5,120
constexpr int LARGE_FACE_WIDTH = 160;
constexpr int LARGE_FACE_HEIGHT = 180;
constexpr int LARGE_FACE_SIZE = LARGE_FACE_WIDTH * LARGE_FACE_HEIGHT;  // 28,800

// Face data: the 746 large faces, then the 746 small faces, top row first, back to back.
constexpr long long FACE_DATA_LARGE_SIZE = 1LL * FACE_SLOT_COUNT * LARGE_FACE_SIZE;  // 21,484,800
constexpr long long FACE_DATA_SMALL_SIZE = 1LL * FACE_SLOT_COUNT * SMALL_FACE_SIZE;  // 3,819,520
constexpr long long FACE_DATA_SIZE = FACE_DATA_LARGE_SIZE + FACE_DATA_SMALL_SIZE;

// The face pack holds the face data from its data area start on.
#define FACE_PACK_NAME "G_MAINDY.VX"
constexpr long long FACE_PACK_DATA_START = 8264;
constexpr long long FACE_PACK_DATA_END = FACE_PACK_DATA_START + FACE_DATA_SIZE;  // 25,312,584

// The backup file: one modified flag per slot, then the original face data.
#define FACE_BACKUP_NAME "FACES.VX"
constexpr long long FACE_BACKUP_DATA_START = FACE_SLOT_COUNT;                      // 746
constexpr long long FACE_BACKUP_SIZE = FACE_BACKUP_DATA_START + FACE_DATA_SIZE;  // 25,305,066

// The preview source value for pictures that are not a slot's current ones.
constexpr int PREVIEW_NOT_A_SLOT = 0x7FFFFFFF;
constexpr int PREVIEW_EMPTY = -1;

inline bool IsFaceSlot(int slot) { return slot >= FACE_SLOT_FIRST && slot <= FACE_SLOT_LAST; }
// Displayed numbers run from 1 (slot 1118) to 746 (slot 1863).
inline int GetSlotNumber(int slot) { return slot - (FACE_SLOT_FIRST - 1); }
inline int SlotFromNumber(int number) { return number + (FACE_SLOT_FIRST - 1); }
inline int GetSlotIndex(int slot) { return slot - FACE_SLOT_FIRST; }
inline int GetLargeFaceId(int slot) { return slot - LARGE_FACE_ID_OFFSET; }
// Steps through slots with wrap-around: after 1863 comes 1118, before 1118 comes 1863.
int StepSlot(int slot, int delta);

// Offsets within the face data; the face pack adds FACE_PACK_DATA_START, the backup
// FACE_BACKUP_DATA_START.
inline long long LargeFaceDataOffset(int slot) { return 1LL * GetSlotIndex(slot) * LARGE_FACE_SIZE; }
inline long long SmallFaceDataOffset(int slot)
{
    return FACE_DATA_LARGE_SIZE + 1LL * GetSlotIndex(slot) * SMALL_FACE_SIZE;
}

// Game folder + "G_MAINDY.VX" and face-file folder + "FACES.VX".
CString GetFacePackPath();
CString GetFaceBackupPath();
