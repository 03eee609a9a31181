// CFaceFileEntry: one face file of the face-file folder as a game record, the item type of the
// face-file list; and the scan of the folder that makes the entries.
#pragma once

#include "facedata/facefile.h"
#include "gamedata/gamerecord.h"
#include "platform/core/oblist.h"

class CFaceFileEntry : public CGameRecord {
public:
    CFaceFileEntry(const CString& strName, const FaceFileHeader& header);

    BOOL IsValid() const override { return m_dwMagic == FACE_FILE_MAGIC; }
    int GetIndex() const override { return static_cast<int>(m_dwNumber); }
    // Column 0 (the name) answers "no value", which makes the list compare the names as text, the
    // same order as a text key; column 1 the distribution number; others no value.
    int GetValue(int nColumn) const override;
    // Column 0: the name; column 1: "配信%d" with the number, or "作成" for 0; others empty.
    int GetText(int nColumn, CString& out) const override;
    BOOL Evaluate() override { return m_bAvailable; }

    const CString& GetName() const { return m_strName; }
    DWORD GetNumber() const { return m_dwNumber; }

private:
    CString m_strName;
    DWORD m_dwMagic;
    DWORD m_dwNumber;
};

// Empties entries (deleting its CFaceFileEntry items) and appends one entry per face file of the
// face-file folder in the order of the folder listing. Folders, unreadable files and files that
// are not face files (by their first 8 bytes and the listed length) are left out.
void ScanFaceFileFolder(CPtrList& entries);
// Deletes the CFaceFileEntry items of entries and empties it.
void DeleteFaceFileEntries(CPtrList& entries);
