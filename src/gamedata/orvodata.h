// COrvoData: the game data the program's document carries beside the static tables: its eight
// record lists, the scenario byte, the 68-entry table of 16 bytes and the global state word.
#pragma once

#include "gamedata/recordlist.h"

constexpr int TABLE68_COUNT = 68;

class COrvoData {
public:
    // Registers itself as the active game data until it is destroyed.
    COrvoData();
    ~COrvoData();
    COrvoData(const COrvoData&) = delete;
    COrvoData& operator=(const COrvoData&) = delete;

    CRecordList m_listPersons{RK_PERSON};
    CRecordList m_listCities{RK_CITY};
    CRecordList m_listCorps{RK_CORPS};
    CRecordList m_listKind0{RK_KIND0};
    CRecordList m_listForces{RK_FORCE};
    CRecordList m_listKind5{RK_KIND5};
    CRecordList m_listItems{RK_ITEM};
    CRecordList m_listKind8{RK_KIND8};

    BYTE m_nScenarioByte = 0;
    BYTE m_aTable68[TABLE68_COUNT][16] = {};
    // Bits 0 - 2 set, bit 3 clear; bit 11 (never set here) would change some person values.
    DWORD m_dwGameState = 0x7;
};

// The game data of the active document, or null.
COrvoData* GetActiveGameData();
