/*
 * Reads a scenario file into the game tables and the document's data, and finds whose face a
 * graphic shows. Load fetches the file, and Parse checks its size against the record counts in the
 * header, then runs the section readers in file order over one shared read position. Nothing marks
 * where a section starts, so each reader must consume the full size of every record, even one it
 * drops, or all that follows is misread. Roads are added to city records, so the cities have to be
 * read first.
 */
#include "gamedata/scenario.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gamedata/gametables.h"
#include "platform/core/datapath.h"
#include "platform/core/file.h"

namespace {

// Where each trait sits in the file's packed word, and where the record keeps it.
struct TRAITMOVE {
    int nFileShift;
    TRAITFIELD field;
};
// The file shifts are listed here, while the widths come from the record's fields. File bit 22
// lies between personality and the female flag and is not carried over.
const TRAITMOVE s_aTraitMove[] = {
    {0, TRAIT_DUTY},      {4, TRAIT_AMBITION},     {8, TRAIT_CALMNESS}, {11, TRAIT_BRAVERY},
    {14, TRAIT_GROWTH},   {17, TRAIT_STRATEGY},    {20, TRAIT_PERSONALITY},
    {23, TRAIT_FEMALE},   {24, TRAIT_BANDIT},      {25, TRAIT_FAME},
};
constexpr int SPECIAL_ABILITY_COUNT = 26;
constexpr int TACTIC_COUNT = 15;
constexpr BYTE TACTIC_NOT_HELD = 255;

// Moves each field from its file position to its record position: a duty of 9 in file bits 0 - 3
// becomes 0x90000000. The aptitudes come from a byte of their own, of which the low four bits
// count.
DWORD PackTraits(DWORD dwFileTraits, BYTE nAptitudes)
{
    DWORD dwTraits = static_cast<DWORD>(nAptitudes & 0xF) << TRAIT_APTITUDES.nShift;
    for (const TRAITMOVE& m : s_aTraitMove) {
        const DWORD dwMask = (1u << m.field.nBits) - 1;
        dwTraits |= ((dwFileTraits >> m.nFileShift) & dwMask) << m.field.nShift;
    }
    return dwTraits;
}

// The file keeps ability k in bit k, but HasOwnSpecialAbility looks in bit 31 - k. File value 0x5,
// abilities 0 and 2, becomes 0xA0000000. File bits 26 - 31 are dropped.
DWORD ReverseSpecialAbilities(DWORD dwFile)
{
    DWORD dwOut = 0;
    for (int k = 0; k < SPECIAL_ABILITY_COUNT; ++k) {
        if ((dwFile >> k) & 1) dwOut |= 1u << (31 - k);
    }
    return dwOut;
}

void PackTactics(const BYTE (&aLevel)[TACTIC_COUNT], DWORD (&aTactics)[2])
{
    aTactics[0] = aTactics[1] = 0;
    for (int k = 0; k < TACTIC_COUNT; ++k) {
        // Bit 3 tells a held tactic of level 0 from one not held: level 2 gives 0xA, and 255 gives
        // 0. Tactic 9 goes to bits 4 - 7 of the second word.
        const DWORD nNibble = aLevel[k] == TACTIC_NOT_HELD ? 0 : 0x8u | (aLevel[k] & 0x7u);
        aTactics[k / 8] |= nNibble << (4 * (k % 8));
    }
}

size_t LeadingBytes(const char* p, size_t nMax)
{
    return static_cast<size_t>(std::find(p, p + nMax, '\0') - p);
}

// The first part's leading non-NUL bytes, then the start of the second part, 11 bytes in all.
void BuildReading(char (&szReading)[11], const char (&szFirst)[11], const char (&szSecond)[11])
{
    const size_t j = LeadingBytes(szFirst, sizeof(szFirst));
    std::memcpy(szReading, szFirst, j);
    // With 4 leading bytes, 7 bytes of the second part follow. A long second part is cut and may
    // leave no NUL, so readers must go by the field size.
    std::memcpy(szReading + j, szSecond, sizeof(szReading) - j);
}

// Family then given name, each up to its NUL; NUL-terminated when there is room.
void BuildFullName(PERSONDATA& d)
{
    // Two names of 5 bytes fill all 10 bytes and leave no NUL; shorter ones are followed by these
    // zeros.
    std::memset(d.m_szFullName, 0, sizeof(d.m_szFullName));
    const size_t nFamily = LeadingBytes(d.m_szFamilyName, sizeof(d.m_szFamilyName));
    std::memcpy(d.m_szFullName, d.m_szFamilyName, nFamily);
    std::memcpy(d.m_szFullName + nFamily, d.m_szGivenName, LeadingBytes(d.m_szGivenName, sizeof(d.m_szGivenName)));
}

BOOL WearsLargeFace(const CPersonRecord* pPerson, INT_PTR nFaceId)
{
    return pPerson->GetLargeFaceId() == nFaceId;
}

BOOL WearsSmallFace(const CPersonRecord* pPerson, INT_PTR nFaceId)
{
    return pPerson->GetSmallFaceId() == nFaceId;
}

const CPersonRecord* FindFaceWearer(UINT nFaceId)
{
    // The role faces lie inside the two ranges below, so they must be tested first. They give the
    // generic person whichever role it has at the moment.
    if ((nFaceId >= 986 && nFaceId <= 1017) || (nFaceId >= 1732 && nFaceId <= 1763)) return GetPerson(GENERIC_PERSON);
    if (nFaceId >= 372 && nFaceId <= 1117) return FindPerson(WearsLargeFace, nFaceId);
    if (nFaceId >= 1118 && nFaceId <= 1863) return FindPerson(WearsSmallFace, nFaceId);
    return nullptr;
}

}  // namespace

// Past the end it returns 0 and the position stays put, so the larger reads built on it cannot run
// over the buffer.
BYTE CScenarioReader::ReadByte()
{
    return m_pNext < m_pEnd ? *m_pNext++ : 0;
}

WORD CScenarioReader::ReadWord()
{
    // The low byte needs a statement of its own: C++ does not fix which operand of | is evaluated
    // first, and the two reads could swap. ReadDword splits its words for the same reason.
    const WORD lo = ReadByte();
    return static_cast<WORD>(lo | (ReadByte() << 8));
}

DWORD CScenarioReader::ReadDword()
{
    const DWORD lo = ReadWord();
    return lo | (static_cast<DWORD>(ReadWord()) << 16);
}

void CScenarioReader::ReadBytes(void* pOut, size_t n)
{
    // When fewer than n bytes are left, the rest of the output is zeroed, so the caller gets a
    // fully set buffer.
    const size_t nHave = std::min(n, static_cast<size_t>(m_pEnd - m_pNext));
    std::memcpy(pOut, m_pNext, nHave);
    std::memset(static_cast<BYTE*>(pOut) + nHave, 0, n - nHave);
    m_pNext += nHave;
}

int CScenarioReader::Load(const CString& strPath)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return 0;
    // One byte more than the buffer holds tells a file that is too long.
    std::vector<BYTE> buffer(SCENARIO_BUFFER_SIZE + 1);
    const UINT nRead = file.Read(buffer.data(), static_cast<UINT>(buffer.size()));
    file.Close();
    return Parse(buffer.data(), nRead);
}

// Returns 0 for a size out of bounds or for counts that need more than the file holds. Both checks
// come before anything is stored, so a refused file leaves the tables and the document as they
// were. Extra bytes after the last section are accepted.
int CScenarioReader::Parse(const BYTE* pData, size_t nSize)
{
    if (nSize < SCENARIO_HEADER_SIZE || nSize > SCENARIO_BUFFER_SIZE) return 0;
    m_pNext = pData;
    m_pEnd = pData + nSize;
    WORD aHeader[17];
    for (WORD& nValue : aHeader) nValue = ReadWord();
    int anCount[SCENARIO_SECTION_COUNT];
    size_t nNeeded = SCENARIO_HEADER_SIZE;
    for (int i = 0; i < SCENARIO_SECTION_COUNT; ++i) {
        // The section counts are scattered among the header words; SCENARIO_COUNT_VALUE gives the
        // word that holds the count of section i.
        anCount[i] = aHeader[SCENARIO_COUNT_VALUE[i]];
        nNeeded += static_cast<size_t>(anCount[i]) * SCENARIO_RECORD_SIZE[i];
    }
    if (nNeeded > nSize) return 0;
    // This byte stands between the header words and the first section, so it has to be taken
    // before the readers start.
    m_data.m_nScenarioByte = ReadByte();
    ReadKind0(anCount[0]);
    ReadTable176(anCount[1]);
    ReadCities(anCount[2]);
    ReadRoads(anCount[3]);
    ReadKind8(anCount[4]);
    ReadItems(anCount[5]);
    ReadPersons(anCount[6]);
    ReadTable68(anCount[7]);
    return 1;
}

void CScenarioReader::ReadKind0(int nCount)
{
    m_data.m_listKind0.RemoveAll();
    for (int i = 0; i < nCount; ++i) {
        CKind0Record record;
        const BYTE nSlot = ReadByte();
        ReadBytes(record.m_szText1, sizeof(record.m_szText1));
        ReadBytes(record.m_szText2, sizeof(record.m_szText2));
        record.m_nValueA = ReadByte();
        record.m_nValueB = ReadByte();
        // The number is checked only after the whole record has been read, so that a dropped
        // record still moves the position on.
        if (nSlot >= KIND0_COUNT) continue;
        record.m_bInUse = 1;
        record.m_nNumber = nSlot;
        record.m_nIndex = nSlot;
        CKind0Record& slot = GameTables().m_aKind0[nSlot];
        // The new record replaces the whole slot, and the list gets the slot's address, since the
        // local record ends with this pass.
        slot = record;
        m_data.m_listKind0.AddTail(&slot);
    }
}

void CScenarioReader::ReadTable176(int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        BYTE aEntry[8];
        const BYTE nEntry = ReadByte();
        ReadBytes(aEntry, sizeof(aEntry));
        // Entries the file does not mention keep their earlier contents.
        if (nEntry < TABLE176_COUNT) std::memcpy(GameTables().m_aTable176[nEntry], aEntry, sizeof(aEntry));
    }
}

void CScenarioReader::ReadCities(int nCount)
{
    CGameTables& t = GameTables();
    for (int i = 0; i < nCount; ++i) {
        CCityRecord city;
        const BYTE nCity = ReadByte();
        ReadBytes(city.m_szName, sizeof(city.m_szName));
        ReadBytes(city.m_szText2, sizeof(city.m_szText2));
        // Declarators of one statement are evaluated from left to right, so these reads follow the
        // file order.
        const BYTE nBits23 = ReadByte(), nBits29 = ReadByte(), nFlags = ReadByte();
        // The number must also be below the count less one: with 10 records, cities 0 - 8 are
        // taken.
        if (nCity >= CITY_COUNT || nCity >= nCount - 1) continue;
        city.m_nNumber = nCity;
        city.m_nIndex = nCity;
        // Values 5 and 2 with flag 1 give 0x02800000 + 0x40000000 + 0x10000000 = 0x52800000.
        // GetCityAttribute reads the first of them back.
        city.m_dwAttributes = (static_cast<DWORD>(nBits23 & 0x1F) << 23) | (static_cast<DWORD>(nBits29 & 0x7) << 29) |
                              ((nFlags & 1) ? 1u << 28 : 0) | ((nFlags & 2) ? 1u << 22 : 0);
        city.m_pKind11 = nCity < KIND11_COUNT ? &t.m_aKind11[nCity] : nullptr;
        // The slot is replaced as a whole, so neighbours added to it earlier would be lost.
        t.m_aCity[nCity] = city;
    }
}

void CScenarioReader::ReadRoads(int nCount)
{
    CCityRecord* aCity = GameTables().m_aCity;
    for (int i = 0; i < nCount; ++i) {
        const BYTE nCityA = ReadByte(), nCityB = ReadByte(), nValueA = ReadByte(), nValueB = ReadByte();
        // These two bytes are not used but belong to the record.
        Skip(2);
        const BYTE nAttribute = ReadByte();
        // A road to something that is not a city is not recorded at either end.
        if (nCityA >= CITY_COUNT || nCityB >= CITY_COUNT) continue;
        // Each end records the other city with the shared attribute, and the values cross over:
        // city A gets value B, and city B value A.
        aCity[nCityA].AddNeighbour(nCityB, nAttribute, nValueB);
        aCity[nCityB].AddNeighbour(nCityA, nAttribute, nValueA);
    }
}

void CScenarioReader::ReadKind8(int nCount)
{
    m_data.m_listKind8.RemoveAll();
    for (int i = 0; i < nCount; ++i) {
        BYTE aBlock[11];
        const BYTE nSlot = ReadByte();
        ReadBytes(aBlock, sizeof(aBlock));
        // The same limit as for cities: the number must be below the count less one.
        if (nSlot >= KIND8_COUNT || nSlot >= nCount - 1) continue;
        CKind8Record& slot = GameTables().m_aKind8[nSlot];
        // Only the block and the number are overwritten; the slot's other fields stay as they are.
        std::memcpy(slot.m_abBlock, aBlock, sizeof(aBlock));
        slot.m_nNumber = nSlot;
        m_data.m_listKind8.AddTail(&slot);
    }
}

void CScenarioReader::ReadItems(int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        const BYTE nSlot = ReadByte();
        // 255 marks a record without an item. Its 20 remaining bytes are still there and must be
        // passed over; the block and the seven single bytes read below have to add up to the same
        // 20.
        if (nSlot == 255) {
            Skip(20);
            continue;
        }
        CItemRecord& item = GameTables().m_aItem[nSlot];
        ReadBytes(item.m_abBlock, sizeof(item.m_abBlock));
        const BYTE nLowFlags = ReadByte();
        item.m_nValueC = ReadByte();
        item.m_nValueD = ReadByte();
        item.m_nValueE = ReadByte();
        // Numbers above SPECIAL_ABILITY_NONE are brought down to it, so they count as no ability.
        item.m_nGrantedAbility = std::min<BYTE>(ReadByte(), SPECIAL_ABILITY_NONE);
        const BYTE nHighFlag = ReadByte();
        item.m_nValueG = std::min<BYTE>(ReadByte(), 50);
        // Bits 4 - 6 keep what the item had, the low four come from the file, and bit 7 is set for
        // any nonzero flag. Old flags 0x35 with low flags 0x0A and a high flag give 0xBA.
        item.m_nFlags = static_cast<BYTE>((item.m_nFlags & 0x70) | (nLowFlags & 0x0F) | (nHighFlag ? 0x80 : 0));
        item.m_bInUse = 1;
    }
}

void CScenarioReader::ReadPersons(int nCount)
{
    for (int i = 0; i < nCount; ++i) ReadPerson();
}

// The whole record goes into locals in file order before the number is judged, so a person outside
// 0 - 599 is dropped without disturbing the next one. The record's remaining fields, such as its
// role, are not touched.
void CScenarioReader::ReadPerson()
{
    char szFamily[5], szReading1[11], szGiven[5], szReading2[11], szCourtesy[5];
    const WORD nNumber = ReadWord();
    ReadBytes(szFamily, sizeof(szFamily));
    ReadBytes(szReading1, sizeof(szReading1));
    ReadBytes(szGiven, sizeof(szGiven));
    ReadBytes(szReading2, sizeof(szReading2));
    ReadBytes(szCourtesy, sizeof(szCourtesy));
    const WORD nFace = ReadWord(), nBirthYear = ReadWord(), nValue43 = ReadWord();
    BYTE aBaseAbility[4];
    ReadBytes(aBaseAbility, sizeof(aBaseAbility));
    const WORD nKinship = ReadWord(), nParent = ReadWord();
    const BYTE nCompatibility = ReadByte();
    const DWORD dwTraits = ReadDword();
    const BYTE nLifespan = ReadByte();
    const DWORD dwSpecial = ReadDword();
    const BYTE nAptitudes = ReadByte();
    BYTE aTactic[TACTIC_COUNT];
    ReadBytes(aTactic, sizeof(aTactic));
    if (nNumber >= SCENARIO_PERSON_COUNT) return;

    CPersonRecord& person = GameTables().m_aPerson[nNumber];
    PERSONDATA& d = person.m_data;
    std::memcpy(d.m_szFamilyName, szFamily, sizeof(szFamily));
    std::memcpy(d.m_szGivenName, szGiven, sizeof(szGiven));
    std::memcpy(d.m_szCourtesyName, szCourtesy, sizeof(szCourtesy));
    BuildReading(d.m_szReading, szReading1, szReading2);
    BuildFullName(d);
    // Stored less 100 to fit a byte: 181 becomes 81, and GetValue adds the 100 again.
    d.m_nBirthYear = static_cast<BYTE>(nBirthYear - 100);
    std::memcpy(d.m_aBaseAbility, aBaseAbility, sizeof(aBaseAbility));
    d.m_nCompatibility = nCompatibility;
    d.m_nKinship = nKinship;
    d.m_nParent = nParent;
    d.m_nLinkedPerson = 0;
    d.m_nFace = nFace;
    d.m_wZero78 = 0;
    d.m_nTraits = PackTraits(dwTraits, nAptitudes);
    d.m_dwZero84 = 0;
    // The stored person form has no field for this value, so it goes to a table of its own under
    // the same number.
    GameTables().m_aPersonValue43[nNumber] = nValue43;
    // The lifespan has three bits, so it is capped at 7 before the shift; a larger one would lose
    // its upper bits. The lower 29 status bits are kept.
    d.m_dwStatus = (d.m_dwStatus & 0x1FFFFFFFu) | (static_cast<DWORD>(std::min<BYTE>(nLifespan, 7)) << 29);
    d.m_nSpecialAbilities = ReverseSpecialAbilities(dwSpecial);
    PackTactics(aTactic, d.m_aTactics);
    // The game derives its current values from the base abilities; this program only keeps them.
    for (int i = 0; i < 4; ++i) person.m_aCurrentAbility[i] = aBaseAbility[i];
}

void CScenarioReader::ReadTable68(int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        BYTE aEntry[16];
        const BYTE nEntry = ReadByte();
        ReadBytes(aEntry, 13);
        // This zero is not in the file. It follows the 13 bytes read before it and moves the last
        // two to bytes 14 and 15.
        aEntry[13] = 0;
        ReadBytes(aEntry + 14, 2);
        if (nEntry < TABLE68_COUNT) std::memcpy(m_data.m_aTable68[nEntry], aEntry, sizeof(aEntry));
    }
}

int LoadScenario(COrvoData& data)
{
    return CScenarioReader(data).Load(GetGameFilePath(SCENARIO_FILE_NAME));
}

// When nobody wears the face the result is 0, name is left unchanged and the person number, if
// asked for, is PERSON_NONE.
int GetFaceOwnerName(UINT nFaceId, CString& name, int* pPerson)
{
    const CPersonRecord* pWearer = FindFaceWearer(nFaceId);
    if (pPerson) *pPerson = pWearer ? GetPersonNumber(pWearer) : PERSON_NONE;
    if (!pWearer) return 0;
    name = pWearer->GetDisplayName();
    return 1;
}
