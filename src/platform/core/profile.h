// CProfileStore: the per-user profile, an INI file at
// $XDG_CONFIG_HOME/<company>/<profile>.ini (~/.config when the variable is unset or not an
// absolute path). Every read goes to the file; every write replaces it atomically.
// Also the window placement values kept in it.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CProfileStore {
public:
    void SetRegistryKey(LPCTSTR company) { m_strCompany = company; }
    void SetProfileName(LPCTSTR profile) { m_strProfile = profile; }
    // The INI file's path; empty while the company or profile name is missing or is not a
    // plain file name (no '/', not "." or "..").
    CString GetProfilePath() const;

    // The stored integer (decimal, negative numbers read as their 32-bit pattern), or the
    // default when the entry is missing or not a number.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int nDefault) const;
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int nValue);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR lpszDefault = nullptr) const;
    // FALSE when the file cannot be written, or exists but cannot be read (it is then left alone).
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

private:
    CString m_strCompany;
    CString m_strProfile;
};

// Window placement entries are named "<class name> <suffix>" with the suffixes "Pos" and "Size".
// A position packs (y << 16) | (x & 0xFFFF) and reads back as signed 16-bit halves; a size packs
// (height << 16) | (width & 0xFFFF) and reads back unsigned. A null class writes nothing
// (result 0) and reads (0, 0) or the default.
BOOL SaveWindowPos(CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass, POINT pt);
// The same under a class named by its text (for a class that need not be linked in); an empty name
// writes nothing.
BOOL SaveWindowPos(CProfileStore& store, LPCTSTR section, const CString& strClassName, POINT pt);
BOOL SaveWindowSize(CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass, SIZE size);
CPoint LoadWindowPos(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass);
CSize LoadWindowSize(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass);
UINT GetWindowProfileInt(const CProfileStore& store, LPCTSTR section, const CRuntimeClass* pClass,
                         LPCTSTR suffix, int nDefault);
UINT GetWindowProfileInt(const CProfileStore& store, LPCTSTR section, const CString& strClassName,
                         LPCTSTR suffix, int nDefault);
