/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail as a whole: a bad byte
 * yields a replacement character and reading resumes at the next byte.
 */
#include "platform/window/system/utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char c)
{
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and leads above 0xF4 would pass
    // 0x10FFFF.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

} // namespace

std::vector<char32_t> DecodeUtf8(std::string_view s)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = SequenceLength(c);
        bool bOk = n > 0 && i + static_cast<size_t>(n) <= s.size();
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t ch = n == 1 ? c : static_cast<char32_t>(c & (0x7F >> n));
        for (int k = 1; bOk && k < n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            bOk = (cc & 0xC0) == 0x80;
            ch = (ch << 6) | (cc & 0x3F);
        }
        // Rejects overlong forms, surrogates and values past 0x10FFFF, which the lead byte alone
        // does not rule out.
        bOk = bOk && !(n == 3 && (ch < 0x800 || (ch >= 0xD800 && ch <= 0xDFFF))) && !(n == 4 && (ch < 0x10000 || ch > 0x10FFFF));
        out.push_back(bOk ? ch : kReplacement);
        // Stepping one byte after an error keeps valid text that follows: E2 82 41 gives two
        // replacements and then A.
        i += bOk ? static_cast<size_t>(n) : 1;
    }
    return out;
}

std::string EncodeUtf8(char32_t ch)
{
    std::string s;
    if (ch < 0x80) s += static_cast<char>(ch);
    else if (ch < 0x800) {
        s += static_cast<char>(0xC0 | (ch >> 6));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        s += static_cast<char>(0xE0 | (ch >> 12));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (ch >> 18));
        s += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return s;
}
