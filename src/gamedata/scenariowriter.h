// CScenarioWriter: assembles a scenario file in the game's format, for the demo game and tests.
#pragma once

#include <string>
#include <vector>

#include "gamedata/scenario.h"

// One person record of section 7; texts are CP932 bytes, cut or NUL-padded to their widths.
struct SCENARIOPERSON {
    WORD nNumber = 0;
    std::string strFamilyName;
    std::string strReading1;
    std::string strGivenName;
    std::string strReading2;
    std::string strCourtesyName;
    WORD nFace = 0;
    WORD nBirthYear = 0;
    WORD nValue43 = 0;
    BYTE aBaseAbility[4] = {};
    WORD nKinship = 1400;
    WORD nParent = 0xFFFF;
    BYTE nCompatibility = 0;
    DWORD dwTraits = 0;
    BYTE nLifespan = 0;
    DWORD dwSpecialAbilities = 0;
    BYTE nAptitudes = 0;
    BYTE aTactic[15] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
};

class CScenarioWriter {
public:
    // Header values other than the section counts (those come from the records added).
    void SetHeaderValue(int nIndex, WORD nValue) { m_aHeader[nIndex] = nValue; }
    void SetScenarioByte(BYTE nValue) { m_nScenarioByte = nValue; }
    // Appends a record to section nSection (1 - 8), cut or zero-padded to the section's size.
    void AddRecord(int nSection, std::string bytes);
    void AddPerson(const SCENARIOPERSON& person);

    std::string Build() const;
    BOOL Write(const CString& strPath) const;

private:
    WORD m_aHeader[17] = {};
    BYTE m_nScenarioByte = 0;
    std::vector<std::string> m_aSection[SCENARIO_SECTION_COUNT];
};

// Little-endian and fixed-width pieces of records.
void AppendWord(std::string& out, WORD n);
void AppendDword(std::string& out, DWORD n);
void AppendText(std::string& out, const std::string& text, size_t nWidth);
