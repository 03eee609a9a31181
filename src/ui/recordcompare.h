// The order of two records in a record list sorted by one column, by the kind of key the records
// report (recordhooks.h). Records that are missing or not valid have the key 0.
#pragma once

#include "gamedata/gamerecord.h"

// Negative when pFirst comes first. Integer keys: larger first unless bDescending; 0x80000000
// last; 0x80000001 on either side compares the column texts. Text keys: the texts (-1 last, then
// null). Grouped keys: keys from 10000 on before the others unless bDescending, equal within a
// group; 0x80000001 and then 0x80000000 last. Text comparisons are reversed by bDescending.
int CompareRecords(const CGameRecord* pFirst, const CGameRecord* pSecond, int nColumnId, BOOL bDescending);
