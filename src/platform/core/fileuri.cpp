/*
 * Turns one dropped name into a local path. Line ends are cut first, a name without a scheme then
 * returns as it is, and a file URI loses its scheme and host before its escapes are decoded. Every
 * refusal comes back as an empty string, so a caller has one value to test.
 */
#include "platform/core/fileuri.h"

#include <cctype>

namespace {

constexpr char kFileScheme[] = "file://";

// The %XX escapes decoded; false for a '%' without two hexadecimal digits or for an escaped NUL.
bool DecodeEscapes(const std::string& strIn, std::string& strOut)
{
    strOut.clear();
    for (size_t i = 0; i < strIn.size(); ++i) {
        if (strIn[i] != '%') {
            strOut += strIn[i];
            continue;
        }
        // The length is tested first, so both digits exist before they are read: "%41" gives 'A',
        // while "%4" at the end fails.
        if (i + 2 >= strIn.size() || !std::isxdigit(static_cast<unsigned char>(strIn[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(strIn[i + 2])))
            return false;
        const char ch = static_cast<char>(std::stoi(strIn.substr(i + 1, 2), nullptr, 16));
        if (ch == '\0') return false;
        strOut += ch;
        i += 2;
    }
    return true;
}

bool HasScheme(const std::string& strName)
{
    const size_t nColon = strName.find(':');
    if (nColon == std::string::npos || nColon == 0 || strName.compare(nColon, 3, "://") != 0) return false;
    for (size_t i = 0; i < nColon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(strName[i])) && strName[i] != '+' && strName[i] != '-' &&
            strName[i] != '.')
            return false;
    return true;
}

} // namespace

std::string PathFromDroppedName(const std::string& strName)
{
    // Lists of URIs end their lines with CR LF.
    std::string strTrimmed = strName;
    while (!strTrimmed.empty() && (strTrimmed.back() == '\r' || strTrimmed.back() == '\n')) strTrimmed.pop_back();
    if (!HasScheme(strTrimmed)) return strTrimmed;
    if (strTrimmed.compare(0, sizeof kFileScheme - 1, kFileScheme) != 0) return {};
    const std::string strRest = strTrimmed.substr(sizeof kFileScheme - 1);
    const size_t nPath = strRest.find('/');
    const std::string strHost = strRest.substr(0, nPath);
    if (nPath == std::string::npos || (!strHost.empty() && strHost != "localhost")) return {};
    std::string strPath;
    // Decoding comes after the split, so an escaped slash cannot end the host part.
    return DecodeEscapes(strRest.substr(nPath), strPath) ? strPath : std::string();
}
