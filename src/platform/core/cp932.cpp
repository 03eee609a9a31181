/*
 * Converts text between code page 932 and UTF-8, with iconv doing the ordinary characters and
 * plain arithmetic the user-defined area. Both directions scan the input and keep the start of a
 * pending run; at a user-defined character the run goes through iconv first, then the character is
 * appended, so output stays in input order. What iconv refuses is replaced by a mark and skipped.
 * The scan and the skipping share the same length functions, and the iconv descriptors are kept
 * per thread.
 */
#include "platform/core/cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr unsigned kPuaFirst = 0xE000;
constexpr unsigned kPuaPerLead = 188;
constexpr unsigned char kPuaLeadFirst = 0xF0;
constexpr unsigned char kPuaLeadLast = 0xF9;
// 188 code points for each of ten lead bytes: 0xE000 + 188 * 10 - 1 = 0xE757.
constexpr unsigned kPuaLast = kPuaFirst + kPuaPerLead * (kPuaLeadLast - kPuaLeadFirst + 1) - 1;
const char kReplacement[] = "\xEF\xBF\xBD";

bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// One iconv descriptor per direction and thread, opened on first use.
class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv()
    {
        if (Valid())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of [*in, end) as it can onto out; stops at the first byte it cannot
    // convert and returns false there.
    bool Convert(const char** in, const char* end, std::string& out)
    {
        if (!Valid())
            return false;
        // The descriptor is reused, so a state left by an earlier call, which may have stopped on
        // an error, is cleared first.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        while (*in < end) {
            char* src = const_cast<char*>(*in);
            size_t left = static_cast<size_t>(end - *in);
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(m_cd, &src, &left, &dst, &room);
            *in = src;
            out.append(buffer, static_cast<size_t>(dst - buffer));
            // E2BIG means that buffer is full: its bytes are already in out and the loop goes on
            // from the new *in. Other errors leave *in at the input that failed, where the caller
            // resumes.
            if (r == static_cast<size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

CIconv& Decoder()
{
    thread_local CIconv cd("UTF-8", "CP932");
    return cd;
}

CIconv& Encoder()
{
    thread_local CIconv cd("CP932", "UTF-8");
    return cd;
}

void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length in bytes of the code-page-932 character at p (1 or 2); 0 for a lead byte cut off
// by the end of the input.
size_t CharLength(const unsigned char* p, const unsigned char* end)
{
    if (!IsLeadByte(*p))
        return 1;
    if (p + 1 >= end)
        return 0;
    // A lead byte with an invalid trail counts alone, so the byte after it is examined afresh and
    // not swallowed.
    return IsTrailByte(p[1]) ? 2 : 1;
}

bool IsUserDefined(const unsigned char* p, size_t len)
{
    return len == 2 && p[0] >= kPuaLeadFirst && p[0] <= kPuaLeadLast;
}

unsigned UserDefinedToCodePoint(const unsigned char* p)
{
    // Trail bytes skip 0x7F, so those from 0x80 on move down by one: 0x7E gives 62 and 0x80 gives
    // 63. F1 40 becomes 0xE000 + 188 + 0 = U+E0BC.
    unsigned trail = p[1] < 0x80 ? p[1] - 0x40u : p[1] - 0x41u;
    return kPuaFirst + (p[0] - kPuaLeadFirst) * kPuaPerLead + trail;
}

void AppendUserDefined(std::string& out, unsigned cp)
{
    unsigned k = cp - kPuaFirst;
    unsigned trail = k % kPuaPerLead;
    out += static_cast<char>(kPuaLeadFirst + k / kPuaPerLead);
    out += static_cast<char>(trail < 0x3F ? 0x40 + trail : 0x41 + trail);
}

// Decodes one run of characters outside the user-defined area.
void DecodeRun(const unsigned char* p, const unsigned char* end, std::string& out)
{
    const char* in = reinterpret_cast<const char*>(p);
    const char* stop = reinterpret_cast<const char*>(end);
    // Convert advances in past what it decoded; stepping at least one byte past the failure makes
    // the loop end even when iconv has no descriptor.
    while (in < stop && !Decoder().Convert(&in, stop, out)) {
        out += kReplacement;
        const auto* u = reinterpret_cast<const unsigned char*>(in);
        size_t len = CharLength(u, end);
        in += len ? len : 1;
    }
}

// Length of the UTF-8 sequence at p, and its code point; 0 when malformed.
size_t Utf8Length(const unsigned char* p, const unsigned char* end, unsigned& cp)
{
    size_t len = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xE ? 3 : (*p >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || static_cast<size_t>(end - p) < len)
        return 0;
    // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    cp = len == 1 ? *p : *p & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Smallest code point for each length; a longer form than needed, such as C0 80 for 0, is
    // malformed.
    static const unsigned kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kShortest[len] ? len : 0;
}

// Encodes one run of characters outside the private-use range.
void EncodeRun(const unsigned char* p, const unsigned char* end, std::string& out)
{
    const char* in = reinterpret_cast<const char*>(p);
    const char* stop = reinterpret_cast<const char*>(end);
    while (in < stop && !Encoder().Convert(&in, stop, out)) {
        out += '?';
        unsigned cp = 0;
        size_t len = Utf8Length(reinterpret_cast<const unsigned char*>(in), end, cp);
        in += len ? len : 1;
    }
}

} // namespace

CString Cp932ToUtf8(const char* bytes, size_t n)
{
    std::string out;
    if (!bytes)
        return CString(out);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p;
    while (end < p + n && *end)
        ++end;
    const unsigned char* run = p;
    while (p < end) {
        size_t len = CharLength(p, end);
        if (len == 0 || IsUserDefined(p, len)) {
            // The pending run must be written before this character or the order would change; an
            // empty run adds nothing.
            DecodeRun(run, p, out);
            if (len == 0) {
                out += kReplacement;
                return CString(out);
            }
            AppendUtf8(out, UserDefinedToCodePoint(p));
            run = p + len;
        }
        p += len;
    }
    DecodeRun(run, end, out);
    return CString(out);
}

std::string Utf8ToCp932(const CString& text)
{
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.str().data());
    const auto* end = p + text.str().size();
    const unsigned char* run = p;
    while (p < end) {
        unsigned cp = 0;
        size_t len = Utf8Length(p, end, cp);
        if (len && cp >= kPuaFirst && cp <= kPuaLast) {
            EncodeRun(run, p, out);
            AppendUserDefined(out, cp);
            run = p + len;
        }
        // Malformed bytes stay in the run, where EncodeRun turns them into '?'.
        p += len ? len : 1;
    }
    EncodeRun(run, end, out);
    return out;
}
