/*
 * Reads and writes settings straight through the INI file, with no copy kept between calls: each
 * read loads it, and each write loads, changes and saves it whole. If no usable path can be
 * formed, reads give the default and writes give FALSE.
 */
#include "platform/core/profile.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/inifile.h"

namespace {

// The names become parts of a path, so a slash or a dot name would lead to another folder.
bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name.Find('/') < 0 && name != "." && name != "..";
}

CString ConfigHome()
{
    const char* xdg = getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return home && home[0] == '/' ? CString(home) + "/.config" : CString();
}

// Makes every missing folder of path (the last component included).
bool MakeFolders(const CString& path)
{
    // The search starts at 1 to pass the root slash: "/a/b" makes "/a", then "/a/b" once no slash
    // is left. Folders that exist are passed over.
    for (int slash = path.Find('/', 1); ; slash = path.Find('/', slash + 1)) {
        CString prefix = slash < 0 ? path : path.Left(slash);
        if (mkdir(prefix, 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            return true;
    }
}

bool ParseInt(const CString& text, UINT& value)
{
    const char* s = text.GetString();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    long long n = std::strtoll(s, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The range joins those of int and UINT, so "-1" is accepted and becomes 4294967295. Blanks
    // after the number pass, but "12x" does not.
    if (end == s || *end || errno || n < INT32_MIN || n > UINT32_MAX)
        return false;
    value = static_cast<UINT>(n);
    return true;
}

} // namespace

CString CProfileStore::GetProfilePath() const
{
    CString home = ConfigHome();
    if (home.IsEmpty() || !IsPlainFileName(m_strCompany) || !IsPlainFileName(m_strProfile))
        return CString();
    return home + "/" + m_strCompany + "/" + m_strProfile + ".ini";
}

UINT CProfileStore::GetProfileInt(LPCTSTR section, LPCTSTR entry, int nDefault) const
{
    UINT value = static_cast<UINT>(nDefault);
    CString text = GetProfileString(section, entry, nullptr);
    return ParseInt(text, value) ? value : static_cast<UINT>(nDefault);
}

BOOL CProfileStore::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int nValue)
{
    return WriteProfileString(section, entry, FormatString("%d", nValue));
}

CString CProfileStore::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR lpszDefault) const
{
    CString path = GetProfilePath();
    CIniFile ini;
    CString value;
    if (!path.IsEmpty() && ini.Load(path) && ini.Lookup(section, entry, value))
        return value;
    return CString(lpszDefault);
}

BOOL CProfileStore::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    CString path = GetProfilePath();
    // The folder must exist before Save, which creates its temporary file there.
    if (path.IsEmpty() || !MakeFolders(path.Left(path.ReverseFind('/'))))
        return FALSE;
    CIniFile ini;
    // Loading first keeps the other entries, and a failed load stops the chain before Save could
    // replace the file.
    return ini.Load(path) && ini.SetValue(section, entry, value) && ini.Save(path);
}
