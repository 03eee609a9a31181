/*
 * Packs scenario records into byte strings, collects them by section and joins them into one file
 * image. Records of different sections may be added in any order, since Build emits the sections
 * from 1 to 8 and takes their counts from what was collected. Write builds the whole image in
 * memory before it opens the file.
 */
#include "gamedata/scenariowriter.h"

#include <algorithm>
#include <iterator>

#include "platform/core/file.h"

void AppendWord(std::string& out, WORD n)
{
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
}

void AppendDword(std::string& out, DWORD n)
{
    AppendWord(out, static_cast<WORD>(n & 0xFFFF));
    AppendWord(out, static_cast<WORD>(n >> 16));
}

void AppendText(std::string& out, const std::string& text, size_t nWidth)
{
    // The cut counts bytes, so it can split a two-byte character, and a text that fills the field
    // gets no closing NUL.
    std::string field = text.substr(0, nWidth);
    field.resize(nWidth, '\0');
    out += field;
}

void CScenarioWriter::AddRecord(int nSection, std::string bytes)
{
    // nSection counts from 1 and must be 1 to 8, as it indexes both arrays after the subtraction.
    bytes.resize(SCENARIO_RECORD_SIZE[nSection - 1], '\0');
    m_aSection[nSection - 1].push_back(std::move(bytes));
}

void CScenarioWriter::AddPerson(const SCENARIOPERSON& p)
{
    // The pieces add up to the 79 bytes of section 7: 39 up to the courtesy name and 40 from the
    // face on. A field left out or moved would shift all that follow, and the resize in AddRecord
    // would hide the wrong length.
    std::string r;
    AppendWord(r, p.nNumber);
    AppendText(r, p.strFamilyName, 5);
    AppendText(r, p.strReading1, 11);
    AppendText(r, p.strGivenName, 5);
    AppendText(r, p.strReading2, 11);
    AppendText(r, p.strCourtesyName, 5);
    AppendWord(r, p.nFace);
    AppendWord(r, p.nBirthYear);
    AppendWord(r, p.nValue43);
    r.append(reinterpret_cast<const char*>(p.aBaseAbility), sizeof(p.aBaseAbility));
    AppendWord(r, p.nKinship);
    AppendWord(r, p.nParent);
    r += static_cast<char>(p.nCompatibility);
    AppendDword(r, p.dwTraits);
    r += static_cast<char>(p.nLifespan);
    AppendDword(r, p.dwSpecialAbilities);
    r += static_cast<char>(p.nAptitudes);
    r.append(reinterpret_cast<const char*>(p.aTactic), sizeof(p.aTactic));
    AddRecord(7, r);
}

std::string CScenarioWriter::Build() const
{
    WORD aHeader[17];
    std::copy(std::begin(m_aHeader), std::end(m_aHeader), aHeader);
    // Overwrites whatever SetHeaderValue stored at the counting positions; two records in section
    // 3, for example, put 2 into header value 3.
    for (int i = 0; i < SCENARIO_SECTION_COUNT; ++i) aHeader[SCENARIO_COUNT_VALUE[i]] = static_cast<WORD>(m_aSection[i].size());
    std::string out;
    for (WORD n : aHeader) AppendWord(out, n);
    // The 17 words take 34 bytes; this byte completes the 35 of the header.
    out += static_cast<char>(m_nScenarioByte);
    for (const std::vector<std::string>& section : m_aSection) {
        for (const std::string& record : section) out += record;
    }
    return out;
}

BOOL CScenarioWriter::Write(const CString& strPath) const
{
    const std::string data = Build();
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary)) return 0;
    const BOOL bOk = file.Write(data.data(), static_cast<UINT>(data.size()));
    file.Close();
    return bOk;
}
