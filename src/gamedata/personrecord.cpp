/*
 * Resets a person to an empty officer and answers for its faces, names and numbered columns. The
 * generic person takes its face and name from its role, the others from their stored data. Text
 * columns without a form of their own go through GetValue, so the rules for a number live in one
 * place.
 */
#include "gamedata/personrecord.h"

#include <algorithm>
#include <cstring>

#include "gamedata/gametables.h"
#include "gamedata/random.h"
#include "platform/core/cp932.h"

namespace {

constexpr int FIRST_GENERIC_ROLE = 20;
constexpr int LAST_GENERIC_ROLE = 51;
constexpr int ROLE_RUFFIAN = 52;

struct TRAITCOLUMN {
    int nColumn;
    TRAITFIELD field;
};
// Columns that are a plain bit field of the traits word. GetValue searches them before its own
// ranges and cases.
const TRAITCOLUMN s_aTraitColumn[] = {
    {6, TRAIT_FEMALE},       {26, TRAIT_DUTY},     {27, TRAIT_AMBITION},    {28, TRAIT_CALMNESS},
    {29, TRAIT_BRAVERY},     {31, TRAIT_FAME},     {32, TRAIT_GROWTH},      {33, TRAIT_STRATEGY},
    {34, TRAIT_PERSONALITY}, {35, TRAIT_BANDIT},
};

// Roles 20 - 51 take consecutive faces: with first face 986, role 24 gives 986 + 24 - 20 = 990.
int RoleFace(DWORD nRole, int nFirstRoleFace, int nRuffianFace, int nOtherFace)
{
    if (nRole >= FIRST_GENERIC_ROLE && nRole <= LAST_GENERIC_ROLE) return nFirstRoleFace + static_cast<int>(nRole) - FIRST_GENERIC_ROLE;
    return nRole == ROLE_RUFFIAN ? nRuffianFace : nOtherFace;
}

size_t FieldLength(const char* p, size_t nMax)
{
    // A name that fills its field has no NUL; the search then stops at nMax and every byte counts.
    return static_cast<size_t>(std::find(p, p + nMax, '\0') - p);
}

}  // namespace

int GetRoleLargeFace(DWORD nRole)
{
    // Role 51 gives 1017, the ruffian shares 990 with role 24, and the remaining roles fall back
    // to 986.
    return RoleFace(nRole, 986, 990, 986);
}

int GetRoleSmallFace(DWORD nRole)
{
    // Each small face ID lies 746 above the large one of the same role.
    return RoleFace(nRole, 1732, 1736, 1732);
}

// The draws must keep their order and number, because each one advances a generator shared with
// other callers. An added or moved draw changes the values that follow, here and in later resets.
void CPersonRecord::ResetPerson()
{
    CLinearRandom& r = RunTimeRandom();
    m_nRecordState = 5;
    m_nRole = ROLE_NONE;
    std::memset(&m_data, 0, sizeof(m_data));
    PERSONDATA& d = m_data;
    // The field holds the year less 100, so the years run from 200 to 259.
    d.m_nBirthYear = static_cast<BYTE>(100 + GameRandomMod(60));
    for (BYTE& nAbility : d.m_aBaseAbility) nAbility = static_cast<BYTE>(r.Next() % 100);
    d.m_nCompatibility = static_cast<BYTE>(GameRandomMod(150));
    d.m_nKinship = d.m_nLinkedPerson = d.m_nStatePerson = PERSON_NONE;
    d.m_nParent = 0xFFFF;
    // The second modulo limits the face to 0 - 255: a draw of 599 becomes 87.
    d.m_nFace = static_cast<WORD>((r.Next() % 600) % 256);
    // The draw, 0 - 14, is the duty in bits 28 - 31. The constant fills bits 15 - 27, which puts
    // ambition, calmness, bravery and growth at their highest values.
    d.m_nTraits = (static_cast<DWORD>(r.Next() % 15) << 28) + 0x0FFF8000u;
    d.m_nPlace = 68;
    std::memcpy(d.m_aAbility, d.m_aBaseAbility, sizeof(d.m_aAbility));
    d.m_nState99 = 200;
    // Bits 29 - 31 give lifespan 7, and bit 15 is clear, so the person is not yet an officer.
    d.m_dwStatus = 0xE2A40000u;
    d.m_dwStatus2 = 0xA0;
    d.m_nSpecialAbilities = static_cast<DWORD>(r.Next());
    d.m_dwState160 = 0x28000000u;
    d.m_dwState168 = 200;
    d.m_dwState172 = 0x08811000u;
    for (int i = 0; i < 4; ++i) m_aCurrentAbility[i] = d.m_aBaseAbility[i];
}

BOOL CPersonRecord::HasSpecialAbility(int k) const
{
    // The own flag spares the walk through the item table. An item counts only while in use, and
    // its holder is compared with the person number.
    if (HasOwnSpecialAbility(k)) return 1;
    const int nNumber = GetPersonNumber(this);
    for (const CItemRecord& item : GameTables().m_aItem) {
        if (item.m_bInUse && item.m_nHolder == nNumber && item.m_nGrantedAbility == k) return 1;
    }
    return 0;
}

int CPersonRecord::GetLargeFaceId() const
{
    return IsGeneric() ? GetRoleLargeFace(m_nRole) : 372 + m_data.m_nFace;
}

int CPersonRecord::GetSmallFaceId() const
{
    return IsGeneric() ? GetRoleSmallFace(m_nRole) : 1118 + m_data.m_nFace;
}

std::string CPersonRecord::GetNameBytes() const
{
    std::string s(m_data.m_szFamilyName, FieldLength(m_data.m_szFamilyName, sizeof(m_data.m_szFamilyName)));
    s.append(m_data.m_szGivenName, FieldLength(m_data.m_szGivenName, sizeof(m_data.m_szGivenName)));
    return s;
}

CString CPersonRecord::GetDisplayName() const
{
    if (IsGeneric()) return GetRoleName(m_nRole);
    const std::string s = GetNameBytes();
    return Cp932ToUtf8(s.data(), s.size());
}

int CPersonRecord::GetValue(int nColumn) const
{
    for (const TRAITCOLUMN& tc : s_aTraitColumn) {
        if (tc.nColumn == nColumn) return GetTrait(tc.field);
    }
    // A stored ability of 0 reads as 1, and anything above 100 as 100.
    if (nColumn >= 19 && nColumn <= 22) return std::clamp<int>(m_data.m_aBaseAbility[nColumn - 19], 1, 100);
    if (nColumn >= 81 && nColumn <= 106) return HasSpecialAbility(nColumn - 81);
    if (nColumn >= 107 && nColumn <= 132) return HasOwnSpecialAbility(nColumn - 107);
    if (nColumn >= 153 && nColumn <= 156) return (GetTrait(TRAIT_APTITUDES) >> (nColumn - 153)) & 1;
    switch (nColumn) {
    case 0: return GetIndex();
    case 1: return GetPersonNumber(this);
    case 5: return GetLargeFaceId();
    case 24: return m_data.m_nKinship;
    case 30: return GetLifespan();
    case 55: {
        // Records 560 - 599, and those with 11 in status bits 22 - 25, show no birth year.
        const BOOL bUnborn = (m_nIndex >= 560 && m_nIndex < SCENARIO_PERSON_COUNT) || ((m_data.m_dwStatus >> 22) & 0xF) == 11;
        return bUnborn ? RECORD_NO_VALUE : m_data.m_nBirthYear + 100;
    }
    // Both forms count from the same image, as small face 1763 is 1118 + 645.
    case 148: return IsGeneric() ? GetSmallFaceId() - 1763 : m_data.m_nFace - 645;
    default: return RECORD_NO_VALUE;
    }
}

int CPersonRecord::GetText(int nColumn, CString& out) const
{
    switch (nColumn) {
    case 2: out = GetDisplayName(); break;
    case 3: out = Cp932ToUtf8(m_data.m_szCourtesyName, sizeof(m_data.m_szCourtesyName)); break;
    case 4: out = Cp932ToUtf8(m_data.m_szReading, sizeof(m_data.m_szReading)); break;
    case 6: out = GetTrait(TRAIT_FEMALE) ? "女" : "男"; break;
    default: {
        const int nValue = GetValue(nColumn);
        // Both markers become an empty text, so the returned length is 0.
        if (nValue == RECORD_VALUE_UNSET || nValue == RECORD_NO_VALUE) out.Empty();
        else out.Format("%d", nValue);
    }
    }
    return out.GetLength();
}
