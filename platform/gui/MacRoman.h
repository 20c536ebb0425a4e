// Mac Roman <-> UTF-8. The settings record's texts are Mac Roman bytes; the screen and the keyboard speak
// Unicode. Bytes 0..127 are ASCII in both.
#pragma once

#include <string>
#include <string_view>

// Each Mac Roman byte becomes its character in UTF-8 (every byte has one).
std::string macRomanToUtf8(std::string_view macRoman);
// Each UTF-8 character becomes its Mac Roman byte; characters without one, and malformed bytes, are dropped.
std::string utf8ToMacRoman(std::string_view utf8);
// The Mac Roman byte of a Unicode code point, or -1 when it has none.
int unicodeToMacRoman(char32_t codePoint);
// The Unicode code point of a Mac Roman byte.
char32_t macRomanToUnicode(unsigned char byte);
