// UTF-8 to code points and back, for character messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Malformed bytes become U+FFFD each.
std::vector<char32_t> DecodeUtf8(std::string_view s);
std::string EncodeUtf8(char32_t ch);
