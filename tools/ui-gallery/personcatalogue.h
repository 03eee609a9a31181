// CPersonCatalogue: the column catalogue that a record list of person records is built from: every
// column under the records' own column name, the names and the sex as texts, the others as
// numbers; and its column sets (abilities, character, special abilities) with the name as the key
// column. Also the persons the gallery lists.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/oblist.h"
#include "ui/gamecolumns.h"

class COrvoData;

class CPersonCatalogue {
public:
    CPersonCatalogue();
    CPersonCatalogue(const CPersonCatalogue&) = delete;
    CPersonCatalogue& operator=(const CPersonCatalogue&) = delete;

    const GAMECOLUMN* GetColumns() const { return m_aColumns.data(); }
    size_t GetCatalogueBytes() const { return m_aColumns.size() * sizeof(GAMECOLUMN); }
    static const GAMECOLUMNSETTABLE& GetColumnSets();

private:
    std::vector<CString> m_aNames; // the columns' names point into these
    std::vector<GAMECOLUMN> m_aColumns;
};

// Empties persons and appends the first nCount persons of data's table that have a name.
void CollectNamedPersons(const COrvoData& data, int nCount, CPtrList& persons);
