/*
 * Text helpers for Windows-1251 files and UTF-8 strings. They cover day names indexed 1 to 7 with
 * slot 0 empty, pattern-driven number formatting with the program's decimal separator, and counts
 * and prefixes measured in UTF-8 characters rather than bytes. There is also an ordering by
 * Windows-1251 codes, colour hex text, and lower-casing of Latin and Cyrillic letters.
 */
#include "base/textutil.h"

#include <cmath>

#include "base/cp1251.h"
#include "base/numbers.h"

const char* const kShortDayNames[8] = {"", "Пн.", "Вт.", "Ср.", "Чт.", "Пт.", "Сб.", "Вс."};
const char* const kDayNames[8] = {"",        "Понедельник", "Вторник", "Среда",
                                  "Четверг", "Пятница",     "Суббота", "Воскресенье"};
const char* const kLowerDayNames[8] = {"",        "понедельник", "вторник", "среда",
                                       "четверг", "пятница",     "суббота", "воскресенье"};

std::string FormatNumber(double value, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view intPart = pattern.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    int minInt = 0;
    // Each '0' in the integer part is a digit that is always shown.
    for (char c : intPart)
        if (c == '0') ++minInt;
    int places = 0, minFrac = 0;
    for (char c : fracPart) {
        if (c == '0' || c == '#') ++places;
        // minFrac is the position of the last '0', and zeros past it are trimmed. For 3.5 with
        // "0.0#", the scaled value is 350, giving whole 3 and fraction "50". The fraction is
        // trimmed to "5", so the result is "3", the separator, then "5".
        if (c == '0') minFrac = places;
    }
    bool negative = value < 0;
    double scale = std::pow(10.0, places);
    long long scaled = static_cast<long long>(std::round(std::fabs(value) * scale));
    long long whole = scaled / static_cast<long long>(scale);
    long long frac = scaled % static_cast<long long>(scale);
    std::string fracDigits;
    for (int k = places - 1; k >= 0; --k) {
        long long p = static_cast<long long>(std::pow(10.0, k));
        fracDigits += static_cast<char>('0' + (frac / p) % 10);
    }
    while (static_cast<int>(fracDigits.size()) > minFrac && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    // A zero whole part gives no digit unless the pattern asks for one. 0.25 with "#.##" becomes
    // the separator followed by "25", and 0 with "#" becomes "".
    std::string wholeDigits = whole == 0 ? "" : std::to_string(whole);
    while (static_cast<int>(wholeDigits.size()) < minInt) wholeDigits.insert(wholeDigits.begin(), '0');
    std::string out = wholeDigits;
    if (!fracDigits.empty()) out += DecimalSeparator() + fracDigits;
    if (negative && scaled != 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

std::string RightAligned(const std::string& text, int width) {
    // Pads by characters, not bytes, so Cyrillic text lines up.
    int n = CharCount(text);
    return n >= width ? text : std::string(width - n, ' ') + text;
}

std::string RightAligned(long value, int width) { return RightAligned(std::to_string(value), width); }

int CharCount(std::string_view utf8) {
    int n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string FirstChars(std::string_view utf8, int n) {
    if (n <= 0) return "";
    int seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Cuts at the start of character n+1: "Пн." with n of 2 gives "Пн".
            if (seen == n) return std::string(utf8.substr(0, i));
            ++seen;
        }
    }
    return std::string(utf8);
}

bool TextLess(const std::string& a, const std::string& b) {
    std::string x = Cp1251Codes(a), y = Cp1251Codes(b);
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char p = static_cast<unsigned char>(x[i]), q = static_cast<unsigned char>(y[i]);
        // Only Latin a to z is folded to upper case; Cyrillic compares by its Windows-1251 codes
        // as they are, and a prefix sorts before the longer text.
        if (p >= 'a' && p <= 'z') p -= 32;
        if (q >= 'a' && q <= 'z') q -= 32;
        if (p != q) return p < q;
    }
    return x.size() < y.size();
}

std::string ColourHex(Colour c) {
    static const char* hex = "0123456789ABCDEF";
    std::string s = "#";
    // Takes six hex digits from the low 24 bits, so 0xFF8000 gives "#FF8000".
    for (int shift = 20; shift >= 0; shift -= 4) s += hex[(c >> shift) & 0xF];
    return s;
}

std::string LowerCase(std::string_view utf8) {
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        auto b = [&](size_t k) { return static_cast<unsigned char>(out[k]); };
        if (b(i) >= 'A' && b(i) <= 'Z') {
            out[i] = static_cast<char>(b(i) + 32);
        } else if (i + 1 < out.size() && b(i) == 0xD0 && b(i + 1) >= 0x80 && b(i + 1) <= 0xAF) {
            // U+0400..U+042F: Ѐ..Џ become ѐ..џ (U+0450..), А..Я become а..я (U+0430..).
            const int code = 0x400 + (b(i + 1) - 0x80);
            // А (bytes D0 90, U+0410) becomes U+0430 and is written back as D0 B0, so the
            // character still takes two bytes.
            const int lower = code < 0x410 ? code + 0x50 : code + 0x20;
            out[i] = static_cast<char>(0xC0 | (lower >> 6));
            out[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
            ++i;
        } else if (i + 1 < out.size() && b(i) == 0xD2 && b(i + 1) == 0x90) {
            out[i + 1] = static_cast<char>(0x91);  // Ґ
            ++i;
        }
    }
    return out;
}
