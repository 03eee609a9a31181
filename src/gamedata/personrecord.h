// CPersonRecord: one of the 700 persons (kind 2), with the stored form of its bytes 28 – 175 that
// the game's system file keeps as it is, its 157 attribute columns and texts.
#pragma once

#include <bit>
#include <cstddef>

#include "gamedata/gamerecord.h"

constexpr int PERSON_COUNT = 700;
constexpr int SCENARIO_PERSON_COUNT = 600;
constexpr int PERSON_NONE = 1400;
constexpr int GENERIC_PERSON = 598;
constexpr int PERSON_COLUMN_COUNT = 157;
constexpr int ROLE_NONE = 54;
// Bit of the status word set while an officer slot holds a person.
constexpr DWORD PERSON_STATUS_OFFICER = 0x8000;

static_assert(std::endian::native == std::endian::little, "the stored person form is little-endian");

// Bytes 28 – 175 of a person record, little-endian; the comments give the record offsets.
struct PERSONDATA {
    char m_szFamilyName[5];     // 28
    char m_szGivenName[5];      // 33
    char m_szCourtesyName[5];   // 38
    char m_szReading[11];       // 43
    char m_szFullName[10];      // 54: family then given name, NUL-terminated when there is room
    BYTE m_nBirthYear;          // 64: birth year - 100
    BYTE m_aBaseAbility[4];     // 65: war, intelligence, politics, charisma
    BYTE m_nCompatibility;      // 69
    WORD m_nKinship;            // 70
    WORD m_nParent;             // 72: 700 or more = none
    WORD m_nLinkedPerson;       // 74
    WORD m_nFace;               // 76
    WORD m_wZero78;             // 78
    DWORD m_nTraits;            // 80
    DWORD m_dwZero84;           // 84
    BYTE m_nPlace;              // 88: the person's force, 68 = none
    BYTE m_nState89;            // 89
    BYTE m_aAbility[4];         // 90: current abilities
    BYTE m_abState94[5];        // 94
    BYTE m_nState99;            // 99
    BYTE m_abState100[30];      // 100
    WORD m_nStatePerson;        // 130
    BYTE m_abState132[4];       // 132
    DWORD m_dwStatus;           // 136: bits 29 - 31 lifespan, bit 15 officer slot in use
    DWORD m_dwStatus2;          // 140
    DWORD m_nSpecialAbilities;  // 144: ability k in bit 31 - k
    DWORD m_aTactics[2];        // 148: tactic k in nibble k, bit 3 held, bits 0 - 2 level
    BYTE m_abState156[4];       // 156
    DWORD m_dwState160;         // 160
    DWORD m_dwState164;         // 164
    DWORD m_dwState168;         // 168
    DWORD m_dwState172;         // 172
};
constexpr int PERSON_STORED_FIRST = 28;
constexpr int PERSON_STORED_SIZE = 148;
static_assert(sizeof(PERSONDATA) == PERSON_STORED_SIZE);
static_assert(offsetof(PERSONDATA, m_nTraits) == 80 - PERSON_STORED_FIRST);
static_assert(offsetof(PERSONDATA, m_nStatePerson) == 130 - PERSON_STORED_FIRST);
static_assert(offsetof(PERSONDATA, m_dwStatus) == 136 - PERSON_STORED_FIRST);
static_assert(offsetof(PERSONDATA, m_dwState172) == 172 - PERSON_STORED_FIRST);

// Fields of the traits word (bit position, width).
struct TRAITFIELD {
    int nShift;
    int nBits;
};
constexpr TRAITFIELD TRAIT_DUTY{28, 4}, TRAIT_AMBITION{24, 4}, TRAIT_CALMNESS{21, 3}, TRAIT_BRAVERY{18, 3},
    TRAIT_GROWTH{15, 3}, TRAIT_STRATEGY{12, 3}, TRAIT_PERSONALITY{10, 2}, TRAIT_APTITUDES{6, 4}, TRAIT_FEMALE{5, 1},
    TRAIT_BANDIT{4, 1}, TRAIT_FAME{0, 4};

class CPersonRecord : public CGameRecord {
public:
    CPersonRecord() : m_data() {}

    int GetKind() const override { return RK_PERSON; }
    int GetValue(int nColumn) const override;
    int GetText(int nColumn, CString& out) const override;
    int GetColumnName(int nColumn, CString& out) const override;

    // The empty officer: draws from both generators (gamedata/random.h).
    void ResetPerson();

    int GetTrait(TRAITFIELD field) const { return static_cast<int>((m_data.m_nTraits >> field.nShift) & ((1u << field.nBits) - 1)); }
    int GetLifespan() const { return static_cast<int>(m_data.m_dwStatus >> 29); }
    BOOL IsOfficer() const { return (m_data.m_dwStatus & PERSON_STATUS_OFFICER) != 0; }
    // Special ability k (0 – 25) by the person's own flag.
    BOOL HasOwnSpecialAbility(int k) const { return (m_data.m_nSpecialAbilities >> (31 - k)) & 1; }
    // By its own flag or granted by an item it holds.
    BOOL HasSpecialAbility(int k) const;
    BOOL IsGeneric() const { return m_nIndex == GENERIC_PERSON; }

    // The face graphic IDs the person wears: for the generic person its role's.
    int GetLargeFaceId() const;
    int GetSmallFaceId() const;
    // CP932 bytes of the family name followed by the given name (each up to its NUL, 5 bytes at most).
    std::string GetNameBytes() const;
    // The display name in UTF-8: the role name for the generic person, else family and given name.
    CString GetDisplayName() const;

    DWORD m_nRecordState = 0;   // record byte 16: 5 after the reset
    DWORD m_nRole = ROLE_NONE;  // record byte 24
    PERSONDATA m_data;
    DWORD m_aCurrentAbility[4] = {};
};

// The generic person's roles 20 – 53: names and faces.
const char* GetRoleName(DWORD nRole);
int GetRoleLargeFace(DWORD nRole);
int GetRoleSmallFace(DWORD nRole);
