// CFileFind: enumerates the entries of one folder that match a wildcard name.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CFileFind {
public:
    // pattern is a folder path plus a wildcard name ("/dir/*.*"); a bare name searches the
    // current folder. "*.*" matches every name, also names without a dot; other patterns use
    // '*' and '?' and ignore ASCII letter case. Entries come sorted by name bytes, "." and
    // ".." first. FALSE when nothing matches or the folder cannot be read.
    BOOL FindFile(LPCTSTR pattern = "*.*");
    // Moves to the next entry; nonzero while more entries follow the one now current.
    BOOL FindNextFile();
    void Close();

    // The current entry; empty or 0 before the first FindNextFile.
    CString GetFileName() const;
    CString GetFilePath() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    unsigned long long GetLength() const;

private:
    struct Entry {
        CString strName;
        bool bDirectory = false;
        unsigned long long nLength = 0;
    };
    const Entry* Current() const;

    CString m_strFolder;
    std::vector<Entry> m_entries;
    int m_nCurrent = -1;
};

// Whether name matches a wildcard pattern as CFileFind matches it.
bool MatchFileName(const char* pattern, const char* name);
