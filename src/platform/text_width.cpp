// Advance widths of the typefaces the program draws with (Liberation Sans, Serif
// and Mono, the faces it maps "Arial", "Times" and "Courier" to), in thousandths
// of the type's pixel size, measured from the fonts without kerning.
#include "platform/text_width.h"

#include <array>
#include <cstdint>

namespace {

// The characters of the tables, in table order.
constexpr std::array<char32_t, 167> kChars = {
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B,
    0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043,
    0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B,
    0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073,
    0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428,
    0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434,
    0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440,
    0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C,
    0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x2116, 0x00AB, 0x00BB, 0x2014, 0x2026, 0x2013};
// Each width table holds one advance per kChars entry at the same index, so every table must keep
// kChars' order and length.
constexpr std::array<std::uint16_t, 167> kSans = {
    278, 278, 355, 557, 557, 890, 667, 191, 333, 333, 390, 584, 278, 333, 278, 278,
    557, 557, 557, 557, 557, 557, 557, 557, 557, 557, 278, 278, 584, 584, 584, 557,
    1016, 667, 667, 723, 723, 667, 611, 778, 723, 278, 500, 667, 557, 833, 723, 778,
    667, 778, 723, 667, 611, 723, 667, 944, 667, 667, 611, 278, 278, 278, 470, 557,
    333, 557, 557, 500, 557, 557, 278, 557, 557, 223, 223, 500, 223, 833, 557, 557,
    557, 557, 333, 500, 278, 557, 500, 723, 500, 500, 500, 334, 260, 334, 584, 667,
    657, 667, 542, 678, 667, 924, 604, 719, 719, 583, 657, 833, 723, 778, 719, 667,
    723, 611, 636, 761, 667, 740, 667, 917, 938, 792, 886, 657, 719, 1011, 723, 557,
    573, 532, 365, 584, 557, 669, 459, 559, 559, 438, 584, 688, 553, 557, 542, 557,
    500, 458, 500, 823, 500, 573, 521, 803, 823, 625, 719, 521, 511, 750, 542, 668,
    557, 1073, 557, 557, 1000, 1000, 557};
// Bold counterpart of kSans, indexed the same way.
constexpr std::array<std::uint16_t, 167> kSansBold = {
    278, 333, 475, 557, 557, 890, 723, 238, 333, 333, 390, 584, 278, 333, 278, 278,
    557, 557, 557, 557, 557, 557, 557, 557, 557, 557, 333, 333, 584, 584, 584, 611,
    976, 723, 723, 723, 723, 667, 611, 778, 723, 278, 557, 723, 611, 833, 723, 778,
    667, 778, 723, 667, 611, 723, 667, 944, 667, 667, 611, 333, 278, 333, 584, 557,
    333, 557, 611, 557, 611, 557, 333, 611, 611, 278, 278, 557, 278, 890, 611, 611,
    611, 611, 390, 557, 333, 611, 557, 778, 557, 557, 500, 390, 280, 390, 584, 723,
    719, 723, 567, 713, 667, 904, 627, 719, 719, 611, 702, 833, 723, 778, 719, 667,
    723, 611, 623, 854, 667, 731, 703, 1005, 1020, 870, 979, 719, 712, 1032, 719, 557,
    618, 615, 417, 635, 557, 709, 498, 615, 615, 501, 636, 740, 604, 611, 604, 611,
    557, 490, 557, 875, 557, 615, 581, 834, 844, 729, 854, 615, 553, 854, 584, 669,
    557, 1115, 557, 557, 1000, 1000, 557};
// Used for fonts whose name starts with "Times".
constexpr std::array<std::uint16_t, 167> kSerif = {
    250, 333, 409, 500, 500, 833, 778, 181, 333, 333, 500, 564, 250, 333, 250, 278,
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444,
    921, 723, 667, 667, 723, 611, 557, 723, 723, 333, 390, 723, 611, 890, 723, 723,
    557, 723, 667, 557, 611, 723, 723, 944, 723, 723, 611, 333, 278, 333, 470, 500,
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500,
    500, 500, 333, 390, 278, 500, 500, 723, 500, 500, 444, 480, 201, 480, 542, 723,
    575, 667, 579, 683, 611, 896, 501, 723, 723, 667, 679, 890, 723, 723, 723, 557,
    667, 611, 708, 791, 723, 723, 650, 1009, 1009, 707, 873, 575, 661, 1028, 667, 444,
    509, 473, 411, 509, 444, 691, 396, 536, 536, 486, 500, 633, 536, 500, 536, 500,
    444, 437, 500, 648, 500, 536, 503, 771, 771, 518, 672, 457, 430, 748, 460, 611,
    444, 955, 500, 500, 1000, 1000, 500};
// Bold counterpart of kSerif, indexed the same way.
constexpr std::array<std::uint16_t, 167> kSerifBold = {
    250, 333, 556, 500, 500, 1000, 833, 278, 333, 333, 500, 570, 250, 333, 250, 278,
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 333, 333, 570, 570, 570, 500,
    931, 723, 667, 723, 723, 667, 611, 778, 778, 390, 500, 778, 667, 944, 723, 778,
    611, 778, 723, 557, 667, 723, 723, 1000, 723, 723, 667, 333, 278, 333, 582, 500,
    333, 500, 557, 444, 557, 444, 333, 500, 557, 278, 333, 557, 278, 833, 557, 500,
    557, 557, 444, 390, 333, 557, 500, 723, 500, 500, 444, 395, 221, 395, 521, 723,
    662, 667, 637, 688, 667, 989, 528, 778, 778, 726, 746, 944, 778, 778, 778, 611,
    723, 667, 734, 859, 723, 778, 734, 1099, 1099, 766, 982, 662, 679, 1126, 723, 500,
    500, 541, 455, 506, 444, 726, 402, 577, 577, 577, 562, 682, 577, 500, 577, 557,
    444, 492, 500, 692, 500, 577, 564, 845, 845, 583, 781, 529, 433, 765, 542, 667,
    444, 1005, 500, 500, 1000, 1000, 500};
// Used for fonts whose name starts with "Courier"; every entry holds the same width.
constexpr std::array<std::uint16_t, 167> kMono = {
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601};
// Bold counterpart of kMono, indexed the same way.
constexpr std::array<std::uint16_t, 167> kMonoBold = {
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601, 601,
    601, 601, 601, 601, 601, 601, 601};

// Unknown characters take the widest letter's width, so a fitted text never
// comes out wider than its box.
int AdvanceOf(const std::array<std::uint16_t, kChars.size()>& table, char32_t c) {
    // Only kSans is checked here; the parameter's array type makes every table passed in have
    // kChars.size() entries.
    static_assert(kChars.size() == kSans.size());
    // A linear search per code point, so a text of n characters costs up to 167n comparisons.
    for (size_t i = 0; i < kChars.size(); ++i)
        if (kChars[i] == c) return table[i];
    // Any character not listed, a combining mark or an emoji for instance, counts 1100
    // thousandths.
    return 1100;
}

const std::array<std::uint16_t, kChars.size()>& TableOf(const CanvasFont& f) {
    // rfind(prefix, 0) == 0 is a starts-with test: "Courier New" takes the mono tables, "Times New
    // Roman" the serif ones, and any other name, "Arial" or "Verdana", the sans ones; italic never
    // changes the table.
    const bool mono = f.name.rfind("Courier", 0) == 0;
    const bool serif = f.name.rfind("Times", 0) == 0;
    if (mono) return f.bold ? kMonoBold : kMono;
    if (serif) return f.bold ? kSerifBold : kSerif;
    return f.bold ? kSansBold : kSans;
}

// The next code point of UTF-8 `s` at `i`, moving `i` past it.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
    // four; a stray continuation byte 0x80 to 0xBF is read as a two-byte lead.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // For the bytes D0 96 the lead leaves 0x10, and 0x96 adds 0x16, giving (0x10 << 6) | 0x16 =
    // 0x416.
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    ++i;
    // A sequence cut off by the string's end yields the bits read so far; continuation bytes are
    // only masked, never checked, and i always moves at least one byte.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

// Type of `size` points in units, in thousandths: 4/3 units a point, rounded up to
// whole pixels as the screen's fonts are.
long PixelsMilli(int size) { return (size * 4L + 2) / 3 * 1000; }

}  // namespace

int TextWidth(const std::string& text, const CanvasFont& font) {
    const auto& table = TableOf(font);
    long sum = 0;
    // NextCodePoint moves i by at least one byte each step, so the loop always ends.
    for (size_t i = 0; i < text.size();) sum += AdvanceOf(table, NextCodePoint(text, i));
    // sum is in thousandths of the pixel size; the pixel size is size * 4 / 3.
    const long milli = sum * PixelsMilli(font.size) / 1000;
    // Rounds up to whole units: 80000 gives 80 and 80001 gives 81.
    return static_cast<int>((milli + 999) / 1000);
}

int TextAscent(const CanvasFont& font) {
    // Liberation Sans 0.905, Serif 0.891, Mono 0.833 of the pixel size.
    const bool mono = font.name.rfind("Courier", 0) == 0;
    // The same starts-with test as TableOf; bold and italic do not change the ascent.
    const bool serif = font.name.rfind("Times", 0) == 0;
    const long ascent = mono ? 833 : serif ? 891 : 905;
    // For 12 points: 905 * 16000 / 1000 = 14480 thousandths, rounded up to 15 units.
    return static_cast<int>((ascent * PixelsMilli(font.size) / 1000 + 999) / 1000);
}

FittedText FitText(const std::string& text, const CanvasFont& font, int width, int minSize) {
    FittedText fitted{text, font};
    // Steps down one point at a time while the text is too wide, never below minSize; a font
    // already at or under minSize keeps its size. Size 12 with minSize 8 tries 12, 11, 10 and so
    // on, stopping at the first fit or at 8.
    for (; fitted.font.size > minSize && TextWidth(text, fitted.font) > width; --fitted.font.size) {
    }
    // A text that fits at the size reached comes back whole; an empty text fits any width of zero
    // or more.
    if (TextWidth(text, fitted.font) <= width) return fitted;
    // Cut at a character boundary so that the rest and "…" fit.
    const std::string ellipsis = "…";
    std::string cut;
    // Grows the prefix one code point at a time and keeps the longest that fits together with "…";
    // every step measures the whole prefix again, so the cost grows with the square of the length.
    for (size_t i = 0; i < text.size();) {
        size_t next = i;
        NextCodePoint(text, next);
        const std::string longer = text.substr(0, next);
        if (TextWidth(longer + ellipsis, fitted.font) > width) break;
        cut = longer;
        i = next;
    }
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    // A non-empty cut was only kept while it fit with "…", so the second choice arises only when
    // nothing fit, as with a width narrower than "…", and gives an empty text.
    fitted.text = TextWidth(cut + ellipsis, fitted.font) <= width ? cut + ellipsis : cut;
    return fitted;
}

void FittedTextAt(Canvas& canvas, int x, int y, const std::string& text, const CanvasFont& font, int width,
                  int minSize, Colour colour) {
    const FittedText f = FitText(text, font, width, minSize);
    // An empty fitted text draws nothing.
    if (!f.text.empty()) canvas.Text(x, y, f.text, f.font, colour);
}
