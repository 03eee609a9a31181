// CString: the program's text type, UTF-8 bytes with the class library's members.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/types.h"

// Owns its text in one std::string, which the members work on by byte. Null pointers are taken as
// empty text by the constructors, assignment, concatenation and comparison, and negative lengths
// as zero. The implicit constructors and the conversion to const char* let the type stand in for C
// strings in calls; that pointer lasts until the string is changed or destroyed.
class CString {
public:
    CString() = default;
    CString(const char* psz) : m_str(psz ? psz : "") {}
    // Copies exactly nLength bytes, beyond a NUL if there is one, so p must point to at least that
    // many.
    CString(const char* p, int nLength) : m_str(p ? std::string(p, static_cast<size_t>(nLength < 0 ? 0 : nLength)) : std::string()) {}
    CString(char ch, int nRepeat = 1) : m_str(static_cast<size_t>(nRepeat < 0 ? 0 : nRepeat), ch) {}
    CString(std::string s) : m_str(std::move(s)) {}
    CString(std::string_view s) : m_str(s) {}

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // at() throws for i outside the text, including i == GetLength(); a negative i turns into a
    // huge size_t and is caught too.
    char GetAt(int i) const { return m_str.at(static_cast<size_t>(i)); }
    void SetAt(int i, char ch) { m_str.at(static_cast<size_t>(i)) = ch; }
    char operator[](int i) const { return GetAt(i); }

    operator const char*() const { return m_str.c_str(); }
    const char* GetString() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString& operator=(const char* psz) { m_str = psz ? psz : ""; return *this; }
    CString& operator+=(const CString& s) { m_str += s.m_str; return *this; }
    CString& operator+=(const char* psz) { if (psz) m_str += psz; return *this; }
    CString& operator+=(char ch) { m_str += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }

    // Byte-wise comparisons: negative, zero or positive like strcmp.
    int Compare(const char* psz) const;
    // Folds ASCII letters only; every other byte compares as it is.
    int CompareNoCase(const char* psz) const;
    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    // Compares up to the first NUL, whereas two CString objects compare over their full lengths,
    // embedded NULs included.
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

    // Positions are byte offsets; -1 when not found.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* psz, int nStart = 0) const;
    int ReverseFind(char ch) const;

    // Out-of-range counts are clamped as the class library clamps them.
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& TrimLeft();
    CString& TrimRight();
    // The right end goes first, so TrimLeft has fewer bytes to shift down.
    CString& Trim() { TrimRight(); return TrimLeft(); }
    int Replace(const char* pszOld, const char* pszNew);

    // The implicit this is argument 1, so the format is number 2 and the checked values start at
    // 3.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string m_str;
};

// Formats into a new string.
CString FormatString(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
