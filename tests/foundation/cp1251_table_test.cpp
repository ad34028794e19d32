// The upper half of Windows-1251 against the code points of the code page, written
// out here rather than taken from the program's own table.
#include <gtest/gtest.h>

#include <string>

#include "base/cp1251.h"

namespace {

// 0x80 ... 0xBF; 0xC0 ... 0xFF are А ... я (U+0410 ... U+044F). 0x98 has no
// character and stands for U+0098, so that every byte survives a round trip.
constexpr char32_t kUpper[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // Ђ Ѓ ‚ ѓ „ … † ‡
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // ђ ‘ ’ “ ” • – —
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //   ™ љ › њ ќ ћ џ
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // nbsp Ў ў Ј ¤ Ґ ¦ §
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // Ё © Є « ¬ shy ® Ї
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // ° ± І і ґ µ ¶ ·
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // ё № є » ј Ѕ ѕ ї
};

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

TEST(Cp1251, EveryUpperByteIsItsCodePointBothWays) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char32_t code = b < 0xC0 ? kUpper[b - 0x80] : static_cast<char32_t>(0x0410 + (b - 0xC0));
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1251ToUtf8(byte), Utf8(code)) << std::hex << b;
        std::string back;
        ASSERT_TRUE(Utf8ToCp1251(Utf8(code), back)) << std::hex << b;
        EXPECT_EQ(back, byte) << std::hex << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\xB3\xB2"), "іІ");
}

}  // namespace
