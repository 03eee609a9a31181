// CScriptReport: what a scripted run writes. Print lines (and the message lines of boxes) go to the
// output stream; a line that cannot be carried out writes "error: LINE: why" to the error stream
// and ends the program at once with exit code 3.
#pragma once

#include <iosfwd>
#include <string>

constexpr int kScriptFailureExitCode = 3;

class CScriptReport {
public:
    CScriptReport(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    void Print(const std::string& strLine);
    // The line being carried out: failures that arise while it runs (a message box without an
    // answer) name it.
    void SetCurrentLine(const std::string& strLine) { m_strCurrent = strLine; }
    const std::string& GetCurrentLine() const { return m_strCurrent; }
    [[noreturn]] void Fail(const std::string& strWhy) const { Fail(m_strCurrent, strWhy); }
    [[noreturn]] void Fail(const std::string& strLine, const std::string& strWhy) const;

private:
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_strCurrent = "(start-up)";
};

// Line breaks ("\n", "\r\n") as the two characters \n, for one-line output.
std::string EscapeLineBreaks(const std::string& str);
