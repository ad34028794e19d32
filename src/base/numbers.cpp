/*
 * Reads and writes the program's numbers without depending on the C library's locale state. A
 * process-wide decimal separator, set once, is what FormatReal2 writes and what ParseTypedReal
 * accepts, while ParseReal takes either separator. Integers must fit 32 bits and reals must stay
 * below kRealLimit; anything else throws FileError.
 */
#include "base/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "base/file_error.h"

namespace {

// Stays '.' until SetDecimalSeparator is called.
char gSeparator = '.';

}  // namespace

void SetDecimalSeparator(char separator) { gSeparator = separator; }
char DecimalSeparator() { return gSeparator; }

char DecimalSeparatorFromLocale() {
    // The next setlocale call may overwrite the name it returns, so the name is copied into keep
    // before the environment's locale is switched in, and it is restored afterwards.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string keep = saved ? saved : "C";
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* lc = std::localeconv();
    // Only the first byte of the locale's decimal point is used; a missing or empty one falls back
    // to '.'.
    char sep = (lc && lc->decimal_point && lc->decimal_point[0]) ? lc->decimal_point[0] : '.';
    std::setlocale(LC_NUMERIC, keep.c_str());
    return sep;
}

long ParseInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // The text needs at least one digit, nothing after the digits and at most ten digits, so
    // "12345678901" is refused here before strtol and the range check.
    if (i == digits || i != text.size() || i - digits > 10)
        throw FileError("'" + text + "' is not a valid integer value");
    long v = std::strtol(text.c_str() + start, nullptr, 10);
    if (v > 2147483647L || v < -2147483648L) throw FileError("'" + text + "' is not a valid integer value");
    return v;
}

double ParseReal(const std::string& text, const std::string& where) {
    size_t from = 0, to = text.size();
    while (from < to && text[from] == ' ') ++from;
    while (to > from && text[to - 1] == ' ') --to;
    // The text in C notation, read without the C library's locale (whose separator may be a comma).
    char c[64];
    size_t n = 0;
    // The trimmed text must fit the 64-byte buffer; a longer one is refused rather than cut.
    bool ok = from < to && to - from < sizeof c, seenSep = false, seenDigit = false;
    for (size_t i = from; ok && i < to; ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            seenDigit = true;
            c[n++] = ch;
        } else if ((ch == '.' || ch == ',') && !seenSep) {
            seenSep = true;
            c[n++] = '.';
        } else if (ch == '-' && i == from) {
            c[n++] = ch;
        } else if (ch != '+' || i != from) {
            ok = false;
        }
    }
    double value = 0;
    if (!ok || !seenDigit || std::from_chars(c, c + n, value).ec != std::errc())
        throw FileError("'" + text + "' is not a valid floating point value");
    if (std::fabs(value) >= kRealLimit)
        throw FileError("Слишком большое число «" + text + "»: допустимы числа меньше 1000000000 по модулю" +
                        (where.empty() ? "" : " (" + where + ")"));
    return value;
}

double ParseTypedReal(const std::string& text) {
    // Under a comma separator, "1.5" is refused and "1,5" reads as 1.5.
    const char other = DecimalSeparator() == ',' ? '.' : ',';
    if (text.find(other) != std::string::npos) throw FileError("'" + text + "' is not a valid floating point value");
    return ParseReal(text);
}

std::string FormatReal2(double value) {
    if (!(std::fabs(value) < 1e15)) {
        // Beyond what cents in a 64-bit integer hold (or not a number): the digits as they come.
        char text[400];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
        std::string s(text, ec == std::errc() ? end : text);
        for (char& c : s)
            if (c == '.') c = gSeparator;
        return s;
    }
    double scaled = std::round(std::fabs(value) * 100.0);
    long long cents = static_cast<long long>(scaled);
    // The sign is written only when the rounded result is nonzero, so -0.004 gives "0.00". For
    // -1.5 the result is 150 cents, written as "-1", the separator, then "50".
    std::string s = (value < 0 && cents != 0) ? "-" : "";
    s += std::to_string(cents / 100);
    s += gSeparator;
    int frac = static_cast<int>(cents % 100);
    s += static_cast<char>('0' + frac / 10);
    s += static_cast<char>('0' + frac % 10);
    return s;
}

