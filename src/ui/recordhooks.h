// What record lists learn from records besides the int of GetValue: the kind of sort key a record
// just returned (with the text of a text key), and the program-wide test whether a record's row is
// locked. Records report on the user-interface thread while a list compares them.
#pragma once

#include "gamedata/gamerecord.h"

// Kinds of sort keys.
enum {
    RECORD_KEY_INTEGER = 0, // ordinary numbers; 0x80000001 compares the column texts instead
    RECORD_KEY_TEXT = 1,    // texts (see ReportTextKey)
    RECORD_KEY_GROUPED = 2, // numbers below 10000 and from 10000 on form two groups
};

// Set by a record's GetValue when its key is not an integer; the list resets it to
// RECORD_KEY_INTEGER before it asks two records.
void SetRecordKeyKind(int nKind);
int GetRecordKeyKind();

// For a text key, GetValue returns ReportTextKey(text): the kind becomes RECORD_KEY_TEXT and the
// text (which must stay valid while the list sorts) is kept for the list; the result is 0 for a
// null text (sorts after all texts), else 1. A record returns -1 itself to sort after everything.
int ReportTextKey(LPCTSTR pszText);
// The text reported since the last call, or null; clears it.
LPCTSTR TakeReportedKeyText();

// Whether a record's row is locked (crossed): it can be neither checked nor unchecked.
using RECORDLOCKTEST = BOOL (*)(const CGameRecord* pRecord);
// Installs pfnTest (null: none) and returns the previous test, in one atomic step.
RECORDLOCKTEST ExchangeRecordLockTest(RECORDLOCKTEST pfnTest);
// FALSE while no test is installed.
BOOL IsRecordLocked(const CGameRecord* pRecord);
