/*
 * Lists the folder entries that match a wildcard pattern. FindFile reads and sorts the whole list
 * at once, so later changes on disk do not show; FindNextFile moves through it, and the getters
 * answer for the current entry. After FindFile no entry is current, so FindNextFile has to be
 * called before the getters return anything but empty values.
 */
#include "platform/core/filefind.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchFrom(const char* p, const char* s)
{
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            // Tries the rest of the pattern at each remaining position, the end included, so '*'
            // can stand for nothing: "a*" matches "a".
            for (;; ++s) {
                if (MatchFrom(p, s))
                    return true;
                if (!*s)
                    return false;
            }
        }
        // '?' takes one byte, not one UTF-8 character, and cannot stand for the end of the name.
        if (!*s || (*p != '?' && FoldAscii(*p) != FoldAscii(*s)))
            return false;
    }
    return !*s;
}

bool IsDotsName(const CString& name)
{
    return name == "." || name == "..";
}

// "." and ".." first, then by name bytes.
bool EntryBefore(const CString& a, const CString& b)
{
    bool da = IsDotsName(a), db = IsDotsName(b);
    if (da != db)
        return da;
    return a.Compare(b) < 0;
}

} // namespace

bool MatchFileName(const char* pattern, const char* name)
{
    if (!pattern || !name)
        return false;
    // By Windows custom "*.*" means every name, also one without a dot.
    return std::strcmp(pattern, "*.*") == 0 || MatchFrom(pattern, name);
}

BOOL CFileFind::FindFile(LPCTSTR pattern)
{
    Close();
    CString strPattern = pattern ? pattern : "*.*";
    int slash = strPattern.ReverseFind('/');
    m_strFolder = slash < 0 ? CString() : strPattern.Left(slash + 1);
    CString strName = strPattern.Mid(slash + 1);

    DIR* dir = opendir(m_strFolder.IsEmpty() ? "." : m_strFolder.GetString());
    if (!dir)
        return FALSE;
    while (const dirent* d = readdir(dir)) {
        if (!MatchFileName(strName, d->d_name))
            continue;
        Entry e;
        e.strName = d->d_name;
        struct stat st {};
        // stat follows links, so a link to a folder counts as a folder; when it fails, the entry
        // is still listed.
        if (stat(m_strFolder + e.strName, &st) == 0) {
            e.bDirectory = S_ISDIR(st.st_mode);
            e.nLength = e.bDirectory ? 0 : static_cast<unsigned long long>(st.st_size);
        }
        m_entries.push_back(std::move(e));
    }
    closedir(dir);
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return EntryBefore(a.strName, b.strName); });
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_nCurrent + 1 >= static_cast<int>(m_entries.size()))
        return FALSE;
    ++m_nCurrent;
    // TRUE means more entries follow the one just reached. With two entries the calls return TRUE,
    // then FALSE with the second one current, so a caller handles the entry before acting on the
    // result.
    return m_nCurrent + 1 < static_cast<int>(m_entries.size()) ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_strFolder.Empty();
    m_entries.clear();
    m_nCurrent = -1;
}

const CFileFind::Entry* CFileFind::Current() const
{
    return m_nCurrent >= 0 ? &m_entries[static_cast<size_t>(m_nCurrent)] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* e = Current();
    return e ? e->strName : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* e = Current();
    return e ? m_strFolder + e->strName : CString();
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* e = Current();
    return e && e->bDirectory;
}

BOOL CFileFind::IsDots() const
{
    const Entry* e = Current();
    return e && IsDotsName(e->strName);
}

unsigned long long CFileFind::GetLength() const
{
    const Entry* e = Current();
    return e ? e->nLength : 0;
}
