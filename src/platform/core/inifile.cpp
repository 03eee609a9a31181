/*
 * Keeps an INI file as raw lines and parses them afresh on each search, so lines that mean nothing
 * here survive a load and save. Load splits the text, FindEntry finds a line or the place for a
 * new one, and Lookup and SetValue build on it, undoing and applying the escapes. Changes stay in
 * memory until Save writes all lines out.
 */
#include "platform/core/inifile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/file.h"

namespace {

std::string Trim(const std::string& s)
{
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The name of a "[name]" line, or false.
bool ParseSection(const std::string& line, std::string& name)
{
    std::string t = Trim(line);
    // The size is tested first because front and back need a non-empty string.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// The key and value of a "key=value" line, or false.
bool ParseEntry(const std::string& line, std::string& key, std::string& value)
{
    // The first '=' splits the line, so "a=b=c" has the key "a" and the value "b=c". The key is
    // trimmed, but the value keeps its spaces and loses only the CR of a CR LF line end.
    size_t eq = line.find('=');
    if (eq == std::string::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = line.substr(eq + 1);
    if (!value.empty() && value.back() == '\r')
        value.pop_back();
    return !key.empty();
}

bool SameName(const std::string& a, const char* b)
{
    return CString(a).CompareNoCase(b) == 0;
}

// A name must come back from the parsers unchanged. Outer blanks are refused because Trim would
// drop them, and the search would then miss the entry.
bool IsStorableName(const char* name)
{
    if (!name)
        return false;
    std::string s(name);
    return !s.empty() && Trim(s) == s && s.find_first_of("=[]\r\n") == std::string::npos;
}

// Values are stored on one line: backslashes and line breaks are escaped.
std::string Escape(const char* value)
{
    // Backslashes are doubled so that a backslash followed by the letter n in a value is not read
    // back as a line break.
    std::string out;
    for (const char* p = value; *p; ++p) {
        switch (*p) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += *p;
        }
    }
    return out;
}

std::string Unescape(const std::string& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // A backslash before any other character is dropped and that character kept; a lone one at
        // the end stays.
        if (c == '\\' && i + 1 < value.size()) {
            char n = value[++i];
            c = n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        }
        out += c;
    }
    return out;
}

} // namespace

BOOL CIniFile::Load(const CString& path)
{
    m_lines.clear();
    CFile file;
    // The lines are already cleared, so a path that access does not find leaves an empty file in
    // memory and counts as success.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return access(path, F_OK) != 0;
    std::string text;
    char buffer[4096];
    while (UINT n = file.Read(buffer, sizeof buffer))
        text.append(buffer, n);
    size_t start = 0;
    // A final line break adds no empty line: "a\nb\n" and "a\nb" both give two lines, and Save
    // ends each with a break.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        m_lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return TRUE;
}

BOOL CIniFile::Save(const CString& path) const
{
    // The temporary file shares the folder, since rename cannot cross file systems.
    std::string temp = path.str() + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return FALSE;
    std::string text;
    for (const std::string& line : m_lines)
        text += line + "\n";
    // A short write counts as failure. The flush comes before the rename, so the name never passes
    // to contents that were not yet flushed.
    bool ok = static_cast<size_t>(write(fd, text.data(), text.size())) == text.size() && fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path) == 0)
        return TRUE;
    // On failure only the temporary file goes; the file at path was not touched.
    unlink(temp.c_str());
    return FALSE;
}

// Sections that repeat a name are all searched, but insertAt stays with the first of them.
int CIniFile::FindEntry(const char* section, const char* entry, int& insertAt) const
{
    insertAt = -1;
    bool inSection = false;
    std::string name, key, value;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i];
        if (ParseSection(line, name)) {
            inSection = SameName(name, section);
            if (inSection && insertAt < 0)
                insertAt = static_cast<int>(i) + 1;
        } else if (inSection && ParseEntry(line, key, value)) {
            if (SameName(key, entry))
                return static_cast<int>(i);
            // Moves on only while entries follow without a gap: with the header at 0, entries at 1
            // and 2 and a blank line at 3, insertAt ends at 3, before the blank.
            if (insertAt == static_cast<int>(i))
                insertAt = static_cast<int>(i) + 1;
        }
    }
    return -1;
}

bool CIniFile::Lookup(const char* section, const char* entry, CString& value) const
{
    if (!section || !entry)
        return false;
    int insertAt = 0;
    int i = FindEntry(section, entry, insertAt);
    std::string key, raw;
    // FindEntry returns just the index, so the line is parsed again for its value.
    if (i < 0 || !ParseEntry(m_lines[static_cast<size_t>(i)], key, raw))
        return false;
    value = Unescape(raw);
    return true;
}

BOOL CIniFile::SetValue(const char* section, const char* entry, const char* value)
{
    if (!IsStorableName(section) || !IsStorableName(entry) || !value)
        return FALSE;
    std::string escaped = Escape(value);
    int insertAt = 0;
    int i = FindEntry(section, entry, insertAt);
    if (i >= 0) {
        std::string& line = m_lines[static_cast<size_t>(i)];
        line = line.substr(0, line.find('=') + 1) + escaped;  // keeps the key as it was spelled
        return TRUE;
    }
    if (insertAt < 0) {
        std::string header = "[";  // appended piecewise: g++ 12 at -O3 warns falsely on operator+ here
        header.append(section).append("]");
        m_lines.push_back(header);
        // One past the new header, which is the end of the list, so the insert below appends.
        insertAt = static_cast<int>(m_lines.size());
    }
    m_lines.insert(m_lines.begin() + insertAt, std::string(entry) + "=" + escaped);
    return TRUE;
}
