// CIniFile: the lines of an INI file, with values looked up and set in place so that
// everything else in the file (comments, junk, other sections) is kept as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CIniFile {
public:
    // A missing file reads as empty; FALSE only when the file exists but cannot be read.
    BOOL Load(const CString& path);
    // Replaces path atomically: a temporary file beside it, flushed to disk, then renamed.
    BOOL Save(const CString& path) const;

    // Section and entry names compare without regard to ASCII letter case.
    bool Lookup(const char* section, const char* entry, CString& value) const;
    // FALSE for names that the file could not give back (empty, with '=', brackets or line breaks).
    BOOL SetValue(const char* section, const char* entry, const char* value);

private:
    // The line index of the entry, or -1; insertAt gets where a new entry of the section goes
    // (-1 when the section is missing).
    int FindEntry(const char* section, const char* entry, int& insertAt) const;

    std::vector<std::string> m_lines;
};
