/*
 * Describes person records to a record list: the constructor asks a blank record for its column
 * names, and static tables group some columns into sets. A separate function picks the persons to
 * list.
 */
#include "personcatalogue.h"

#include <iterator>

#include "gamedata/orvodata.h"
#include "gamedata/personrecord.h"

namespace {

// Columns that show texts: name, courtesy name, reading and sex.
constexpr int kNameColumn = 2;
constexpr int kSexColumn = 6;
// Widths in half-width characters.
constexpr int kNameWidth = 10;
constexpr int kValueWidth = 4;

constexpr BYTE kAbilities[] = {19, 20, 21, 22};
constexpr BYTE kCharacter[] = {kSexColumn, 55, 26, 27, 29};
constexpr BYTE kSpecialAbilities[] = {81, 82, 83, 84, 85};
const GAMECOLUMNSET kSets[] = {
    {static_cast<int>(std::size(kAbilities)), kAbilities, "能力"},
    {static_cast<int>(std::size(kCharacter)), kCharacter, "個性"},
    {static_cast<int>(std::size(kSpecialAbilities)), kSpecialAbilities, "特技"},
};
const GAMECOLUMNSETTABLE kTable{static_cast<int>(std::size(kSets)), kSets, kNameColumn, nullptr};

GAMECOLUMN ColumnOf(int nId, const CString& strName)
{
    // Columns 2 to 5 are texts 10 characters wide, column 6 is a text 4 wide, and the rest are
    // numbers 4 wide.
    if (nId >= kNameColumn && nId < kSexColumn)
        return {strName.GetString(), kNameWidth, GAME_COLUMN_TEXT};
    return {strName.GetString(), kValueWidth, nId == kSexColumn ? GAME_COLUMN_TEXT : GAME_COLUMN_NUMBER};
}

} // namespace

// The names get their full count at once because each GAMECOLUMN keeps a pointer into its string;
// resizing m_aNames or changing a name later could leave those pointers dangling.
CPersonCatalogue::CPersonCatalogue() : m_aNames(PERSON_COLUMN_COUNT)
{
    const CPersonRecord person;
    for (int nId = 0; nId < PERSON_COLUMN_COUNT; ++nId) {
        person.GetColumnName(nId, m_aNames[nId]);
        m_aColumns.push_back(ColumnOf(nId, m_aNames[nId]));
    }
}

const GAMECOLUMNSETTABLE& CPersonCatalogue::GetColumnSets() { return kTable; }

void CollectNamedPersons(const COrvoData& data, int nCount, CPtrList& persons)
{
    persons.RemoveAll();
    for (int n = 0; n < SCENARIO_PERSON_COUNT && persons.GetCount() < nCount; ++n) {
        // Records of another type and unnamed persons are passed over without counting. The list
        // receives plain pointers, so data must outlive its use.
        auto* pPerson = dynamic_cast<CPersonRecord*>(data.m_listPersons.GetRecord(n));
        if (pPerson && !pPerson->GetDisplayName().IsEmpty())
            persons.AddTail(pPerson);
    }
}
