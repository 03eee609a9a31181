// The tables a record-filled list is built from: the column catalogue (what each column ID shows)
// and the column-set table (which IDs are shown together, the key column, a comparison for filling).
#pragma once

#include "gamedata/gamerecord.h"

// Kinds of catalogue columns.
enum {
    GAME_COLUMN_TEXT = 0,   // left-aligned text
    GAME_COLUMN_NUMBER = 1, // centred column, its text right-aligned to the column's width
    GAME_COLUMN_PLAIN = 2,  // plain text, left-aligned
};

// One catalogue entry; its index in the catalogue is the column ID records are asked about.
struct GAMECOLUMN {
    LPCTSTR pszName;
    int nWidth; // in characters
    int nKind;
};

// One selectable set of columns.
struct GAMECOLUMNSET {
    int nCount;
    const BYTE* pIds; // nCount column IDs; null for a set that is not present
    LPCTSTR pszName;
};

// Orders two records before a list is filled: negative when the first comes first.
using RECORDCOMPARE = int (*)(const CGameRecord* pFirst, const CGameRecord* pSecond);

struct GAMECOLUMNSETTABLE {
    int nSets;
    const GAMECOLUMNSET* pSets;
    int nKeyColumn;         // the column ID shown in the first list column
    RECORDCOMPARE pfnCompare; // optional
};

// The set number of a list's own column set.
constexpr int OWN_COLUMN_SET = 255;
