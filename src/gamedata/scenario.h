// CScenarioReader: reads the game's scenario file "D_Sce.vx" into the static tables and the
// document's game data; and the lookup of a face's wearer.
#pragma once

#include <cstddef>

#include "gamedata/orvodata.h"

constexpr int SCENARIO_BUFFER_SIZE = 131072;
constexpr int SCENARIO_HEADER_SIZE = 35;
constexpr int SCENARIO_SECTION_COUNT = 8;
#define SCENARIO_FILE_NAME "D_Sce.vx"
// Record sizes of sections 1 - 8, and which of the seventeen header values counts each section.
inline constexpr size_t SCENARIO_RECORD_SIZE[SCENARIO_SECTION_COUNT] = {17, 9, 16, 7, 12, 21, 79, 16};
inline constexpr int SCENARIO_COUNT_VALUE[SCENARIO_SECTION_COUNT] = {0, 1, 3, 5, 6, 7, 9, 14};

class CScenarioReader {
public:
    explicit CScenarioReader(COrvoData& data) : m_data(data) {}

    // Reads the scenario file at strPath. 1 when it was read; 0 when it cannot be opened, is
    // longer than 131,072 bytes or its counts run past its data (then nothing is changed).
    int Load(const CString& strPath);
    // The same for the file's bytes.
    int Parse(const BYTE* pData, size_t nSize);

private:
    BYTE ReadByte();
    WORD ReadWord();
    DWORD ReadDword();
    void ReadBytes(void* pOut, size_t n);
    void Skip(size_t n) { m_pNext += n; }

    void ReadKind0(int nCount);
    void ReadTable176(int nCount);
    void ReadCities(int nCount);
    void ReadRoads(int nCount);
    void ReadKind8(int nCount);
    void ReadItems(int nCount);
    void ReadPersons(int nCount);
    void ReadPerson();
    void ReadTable68(int nCount);

    COrvoData& m_data;
    const BYTE* m_pNext = nullptr;
    const BYTE* m_pEnd = nullptr;
};

// Reads the game folder's "D_Sce.vx" (see CScenarioReader::Load).
int LoadScenario(COrvoData& data);

// The wearer of a face (graphic ID): 1 with name set to its UTF-8 name (maybe empty), or 0 with
// name unchanged. pPerson, when given, receives the wearer's number or 1400.
int GetFaceOwnerName(UINT nFaceId, CString& name, int* pPerson = nullptr);
