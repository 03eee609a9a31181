// The smaller record kinds: kind 0, cities (kind 1), items (kind 6), kind 8 and kind 11, which the
// scenario file fills, and corps (kind 3), forces (kind 4) and kind 5, which keep their start-up
// state here. None of them has numeric attributes the editor shows.
#pragma once

#include "gamedata/personrecord.h"

constexpr int KIND0_COUNT = 16;
constexpr int CITY_COUNT = 50;
constexpr int CORPS_COUNT = 68;
constexpr int FORCE_COUNT = 68;
constexpr int KIND5_COUNT = 8;
constexpr int ITEM_COUNT = 255;
constexpr int KIND8_COUNT = 32;
constexpr int KIND11_COUNT = 68;

constexpr BYTE CITY_NONE = 50;
constexpr int CITY_NEIGHBOURS = 6;
constexpr BYTE SPECIAL_ABILITY_NONE = 26;

// A record without numeric attributes.
class CPlainRecord : public CGameRecord {
public:
    int GetValue(int) const override { return RECORD_NO_VALUE; }
};

class CKind0Record : public CPlainRecord {
public:
    int GetKind() const override { return RK_KIND0; }
    BOOL IsValid() const override { return m_nIndex >= 0 && m_nIndex < KIND0_COUNT; }

    BOOL m_bInUse = 0;
    char m_szText1[5] = {};
    char m_szText2[9] = {};
    BYTE m_nNumber = 0;
    BYTE m_nValueB = 0;
    BYTE m_nValueA = 0;
    BYTE m_abZero[3] = {};
};

class CKind11Record : public CPlainRecord {
public:
    int GetKind() const override { return RK_KIND11; }
    BOOL IsValid() const override { return m_nNumber >= 0 && m_nNumber < KIND11_COUNT; }

    int m_nNumber = 0;
};

class CCityRecord : public CPlainRecord {
public:
    int GetKind() const override { return RK_CITY; }
    BOOL IsValid() const override { return m_nIndex >= 0 && m_nIndex < CITY_COUNT; }
    // Records a road to nCity in the first free neighbour slot; 0 when all six are taken.
    BOOL AddNeighbour(BYTE nCity, BYTE nRoadAttribute, BYTE nRoadValue);
    int GetNeighbourCount() const;

    char m_szName[5] = {};
    char m_szText2[7] = {};
    BYTE m_aNeighbour[CITY_NEIGHBOURS] = {CITY_NONE, CITY_NONE, CITY_NONE, CITY_NONE, CITY_NONE, CITY_NONE};
    BYTE m_aRoadAttribute[CITY_NEIGHBOURS] = {};
    BYTE m_aRoadValue[CITY_NEIGHBOURS] = {};
    BYTE m_nNumber = 0;
    BYTE m_nZero = 0;
    DWORD m_dwAttributes = 0;
    CKind11Record* m_pKind11 = nullptr;
};

class CCorpsRecord : public CPlainRecord {
public:
    int GetKind() const override { return RK_CORPS; }
    BOOL IsValid() const override { return m_nIndex >= 0 && m_nIndex < CORPS_COUNT && m_nForce < FORCE_COUNT; }

    // Record byte 17: the corps' force; 68 (none) leaves the corps unused.
    BYTE m_nForce = FORCE_COUNT;
};

// Bit of a force's state word (record byte 48) set while the force exists.
constexpr DWORD FORCE_STATE_EXISTS = 1u << 25;

class CForceRecord : public CPlainRecord {
public:
    int GetKind() const override { return RK_FORCE; }
    BOOL IsValid() const override
    {
        return m_nIndex >= 0 && m_nIndex < FORCE_COUNT && (m_dwState & FORCE_STATE_EXISTS) != 0;
    }

    DWORD m_dwState = 0;
};

class CKind5Record : public CPlainRecord {
public:
    int GetKind() const override { return RK_KIND5; }
    BOOL IsValid() const override { return m_nIndex >= 0 && m_nIndex < KIND5_COUNT && m_nPerson != PERSON_NONE; }

    // A person's number; 1400 = nobody.
    WORD m_nPerson = PERSON_NONE;
};

class CItemRecord : public CPlainRecord {
public:
    int GetKind() const override { return RK_ITEM; }
    BOOL IsValid() const override { return m_nIndex >= 0 && m_nIndex < ITEM_COUNT && m_bInUse; }

    BOOL m_bInUse = 0;
    BYTE m_abBlock[13] = {};
    BYTE m_nValueD = 0;
    BYTE m_nValueE = 0;
    BYTE m_nValueG = 0;
    // Bits 0 – 3 from the file, bits 4 – 6 game state, bit 7 a file flag.
    BYTE m_nFlags = 0;
    // The special ability (0 – 25) granted to the holder; 26 = none.
    BYTE m_nGrantedAbility = SPECIAL_ABILITY_NONE;
    BYTE m_nValueC = 0;
    // The holding person's number; 1400 = nobody.
    WORD m_nHolder = 1400;
};

class CKind8Record : public CPlainRecord {
public:
    int GetKind() const override { return RK_KIND8; }

    BYTE m_abBlock[12] = {};
    int m_nNumber = 0;
};
