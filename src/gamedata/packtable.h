// The pack table and the image size table: which pack file holds a graphic ID, which entry of that
// pack it is, and how large its image is.
#pragma once

#include "platform/core/types.h"

// Graphic IDs run from 0 to 9325.
constexpr int GRAPHIC_ID_COUNT = 9326;
// Pack numbers 0 - 12 name files; 13 is past the last pack.
constexpr int PACK_COUNT = 13;
constexpr int PACK_MAIN_RESIDENT = 0;
constexpr int PACK_MAIN = 1;
constexpr int PACK_FACES = 2;

// Face graphic IDs.
constexpr int FIRST_LARGE_FACE_ID = 372;
constexpr int FIRST_SMALL_FACE_ID = 1118;
constexpr int FACE_SLOT_COUNT = 746;

// Number of packs whose first graphic ID is at most id: 1 for 0 - 371, 2 for 372 - 2427, ...,
// 13 from 9326 up, 0 for negative IDs.
int GetPackIndex(int id);
// Entry number of id within its pack: id minus the pack's first ID for 372 - 9325, else id.
int GetLocalIndex(int id);
// First graphic ID of packs 0 - 12; 0 for any other number.
int GetPackFirstId(int pack);
// One past the last graphic ID of packs 1 - 12 (9326 for pack 12); 0 for any other number.
int GetPackEndId(int pack);
// File name of packs 0 - 12; null for any other number.
LPCTSTR GetPackFileName(int pack);

// Size of a graphic from the fixed table; 4 x 4 for IDs it does not list.
int GetImageWidth(int id);
int GetImageHeight(int id);
