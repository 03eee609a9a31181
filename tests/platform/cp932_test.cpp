#include <gtest/gtest.h>

#include <string>

#include "platform/core/cp932.h"

namespace {

CString Decode(const std::string& bytes)
{
    return Cp932ToUtf8(bytes.data(), bytes.size());
}

} // namespace

TEST(Cp932, RoundTrips)
{
    struct Case {
        std::string cp932;
        const char* utf8;
    };
    const Case cases[] = {
        {"Orvo 1.0", "Orvo 1.0"},
        {"\x8A\xE7\x95\xD2\x8F\x57", "顔編集"},
        {"\xB6\xC0\xB6\xC5", "ｶﾀｶﾅ"},                 // half-width katakana, one byte each
        {"\x81\x40", "\xE3\x80\x80"},                 // full-width space
        {"\x87\x40", "①"},                             // NEC special characters
        {"\xF0\x40", "\xEE\x80\x80"},                 // U+E000, first user-defined character
        {"\xF0\x7E\xF0\x80", "\xEE\x80\xBE\xEE\x80\xBF"},  // U+E03E, U+E03F across the 0x7F gap
        {"\xF1\x40", "\xEE\x82\xBC"},                 // U+E0BC: 188 per lead byte
        {"\xF9\xFC", "\xEE\x9D\x97"},                 // U+E757, the last one
        {"A\xF5\x9F" "B", "A\xEE\x90\x8A" "B"},    // U+E40A = 0xE000 + 5 * 188 + 94
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Decode(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(Cp932, UndecodableBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string cp932;
        const char* utf8;
    };
    const Case cases[] = {
        {"A\x82", "A\xEF\xBF\xBD"},            // lead byte cut off by the end
        {std::string("\x82\0\xA0", 3), "\xEF\xBF\xBD"},  // ... or by a NUL
        {"\x81 x", "\xEF\xBF\xBD x"},          // lead byte with a byte that cannot trail
        {"\xF0 x", "\xEF\xBF\xBD x"},
        {"\xFD\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\x80" "b\xA0", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Decode(c.cp932), c.utf8) << c.utf8;
}

TEST(Cp932, StopsAtNulOrCount)
{
    const char field[8] = {'\x8A', '\xE7', 'a', 0, 'b', 0, 0, 0};  // a zero-padded fixed field
    EXPECT_STREQ(Cp932ToUtf8(field, sizeof field), "顔a");
    EXPECT_STREQ(Cp932ToUtf8(field, 1), "\xEF\xBF\xBD");
    EXPECT_STREQ(Cp932ToUtf8(nullptr, 4), "");
}

TEST(Cp932, UnencodableCharactersBecomeQuestionMarks)
{
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"a€b", "a?b"},
        {"\xEE\x9D\x98", "?"},           // U+E758, past the user-defined area
        {"\xF0\x9F\x98\x80x", "?x"},     // outside the basic plane
        {"\xC3", "?"},                   // malformed UTF-8
        {"\xF0\x8E\x80\x80", "????"},    // overlong form of U+E000
        {"\xE3\x81", "??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
}
