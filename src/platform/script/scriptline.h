// CScriptLine: the words of one script line, read from the left; the last argument of some commands
// is the rest of the line (a text or a path, spaces and all).
#pragma once

#include <string>
#include <utility>

class CScriptLine {
public:
    explicit CScriptLine(std::string strLine) : m_strLine(std::move(strLine)) {}

    // The next word; empty at the end.
    std::string Word();
    // The rest of the line, without the spaces around it.
    std::string Rest();
    bool AtEnd() const;

    // Blank lines and comments (#) are not commands.
    static bool IsCommand(const std::string& strLine);

private:
    void SkipSpaces();
    std::string m_strLine;
    size_t m_nPos = 0;
};

// A whole word as a decimal integer; FALSE when it is not one.
bool ParseInteger(const std::string& strWord, int& n);
