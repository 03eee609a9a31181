/*
 * Cuts a script line into words with one cursor that moves only to the right, so each Word or Rest
 * takes up where the last call stopped. Rest uses up the line.
 */
#include "platform/script/scriptline.h"

#include <charconv>

namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

} // namespace

void CScriptLine::SkipSpaces()
{
    while (m_nPos < m_strLine.size() && IsSpace(m_strLine[m_nPos])) ++m_nPos;
}

std::string CScriptLine::Word()
{
    SkipSpaces();
    const size_t nStart = m_nPos;
    while (m_nPos < m_strLine.size() && !IsSpace(m_strLine[m_nPos])) ++m_nPos;
    return m_strLine.substr(nStart, m_nPos - nStart);
}

std::string CScriptLine::Rest()
{
    SkipSpaces();
    size_t nEnd = m_strLine.size();
    while (nEnd > m_nPos && IsSpace(m_strLine[nEnd - 1])) --nEnd;
    std::string str = m_strLine.substr(m_nPos, nEnd - m_nPos);
    m_nPos = m_strLine.size();
    return str;
}

bool CScriptLine::AtEnd() const
{
    // The test reads from a copy, so this object's cursor stays where it is.
    CScriptLine rest = *this;
    return rest.Word().empty();
}

bool CScriptLine::IsCommand(const std::string& strLine)
{
    const std::string strFirst = CScriptLine(strLine).Word();
    return !strFirst.empty() && strFirst[0] != '#';
}

bool ParseInteger(const std::string& strWord, int& n)
{
    const char* pEnd = strWord.data() + strWord.size();
    const auto result = std::from_chars(strWord.data(), pEnd, n);
    // The end pointer rejects "12x", the error code a number too large for int; n may already be
    // changed when "12x" fails.
    return !strWord.empty() && result.ec == std::errc() && result.ptr == pEnd;
}
