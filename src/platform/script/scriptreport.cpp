#include "platform/script/scriptreport.h"

#include <cstdlib>
#include <ostream>

void CScriptReport::Print(const std::string& strLine) { m_out << strLine << std::endl; }

// The program ends where it stands, inside whatever loop runs: unwinding through the program's own
// handlers would let it act on a run that has already failed.
void CScriptReport::Fail(const std::string& strLine, const std::string& strWhy) const
{
    m_out.flush();
    m_err << "error: " << strLine << ": " << strWhy << std::endl;
    std::_Exit(kScriptFailureExitCode);
}

std::string EscapeLineBreaks(const std::string& str)
{
    std::string strOut;
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\r' && i + 1 < str.size() && str[i + 1] == '\n') continue;
        if (str[i] == '\n') strOut += "\\n";
        else strOut += str[i];
    }
    return strOut;
}
