// CGameRecord: the shared interface of the game's table records (kind, validity, index, attributes
// by column, column names, availability).
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

// Record kinds: each kind is one static table (gamedata/gametables.h).
enum {
    RK_KIND0 = 0,
    RK_CITY = 1,
    RK_PERSON = 2,
    RK_CORPS = 3,
    RK_FORCE = 4,
    RK_KIND5 = 5,
    RK_ITEM = 6,
    RK_KIND8 = 8,
    RK_KIND11 = 11,
};

// Numeric attribute values that mean "nothing to show".
constexpr int RECORD_VALUE_UNSET = static_cast<int>(0x80000000u);
constexpr int RECORD_NO_VALUE = static_cast<int>(0x80000001u);

class CGameRecord : public CObject {
public:

    virtual int GetKind() const { return -2; }
    virtual BOOL IsValid() const { return GetKind() != -1; }
    // The record's position in its kind's table.
    virtual int GetIndex() const { return m_nIndex; }
    virtual int GetValue(int nColumn) const = 0;
    // Empties out and returns its length.
    virtual int GetText(int nColumn, CString& out) const;
    // Leaves out as it is and returns its length.
    virtual int GetColumnName(int nColumn, CString& out) const;
    // Computes, stores and returns the availability flag. The editor has no game situation to
    // weigh, so a record is available exactly when it is valid.
    virtual BOOL Evaluate();

    BOOL m_bAvailable = 1;
    // Set once by the table that holds the record.
    int m_nIndex = 0;
};

// A test of a record against a value (greater than 0 or nonzero: passes) and a sort key.
using RECORDTEST = int (*)(const CGameRecord* pRecord, INT_PTR nValue);
using RECORDKEY = int (*)(const CGameRecord* pRecord);
