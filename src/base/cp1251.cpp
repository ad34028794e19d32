#include "base/cp1251.h"

#include <cstring>

namespace {

// Unicode code points of the bytes 0x80..0xFF; 0x98 has no character and
// decodes to U+0098 so that every byte survives a round trip.
constexpr char32_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Next code point of a UTF-8 text; malformed bytes give 0xFFFFFFFF.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFFFFFF;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += extra + 1;
    return c;
}

// Windows-1251 code of every character up to U+2122 (the highest one the code page
// holds); 0 where there is none. Built from kHigh at compile time.
struct EncodeTable {
    static constexpr char32_t kLimit = 0x2123;
    unsigned char code[kLimit] = {};
    constexpr EncodeTable() {
        for (int k = 0; k < 128; ++k) code[kHigh[k]] = static_cast<unsigned char>(0x80 + k);
    }
};
constexpr EncodeTable kEncode;

int EncodeChar(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(c - 0x0410 + 0xC0);  // А..я
    if (c >= EncodeTable::kLimit) return -1;
    int code = kEncode.code[c];
    return code == 0 ? -1 : code;
}

// UTF-8 form of every byte: length and up to three bytes (padded to four, so that
// each is copied with one store).
struct DecodeTable {
    unsigned char length[256] = {};
    char bytes[256][4] = {};
    constexpr DecodeTable() {
        for (int b = 0; b < 256; ++b) {
            const char32_t c = b < 0x80 ? static_cast<char32_t>(b) : kHigh[b - 0x80];
            char* u = bytes[b];
            if (c < 0x80) {
                u[0] = static_cast<char>(c);
                length[b] = 1;
            } else if (c < 0x800) {
                u[0] = static_cast<char>(0xC0 | (c >> 6));
                u[1] = static_cast<char>(0x80 | (c & 0x3F));
                length[b] = 2;
            } else {
                u[0] = static_cast<char>(0xE0 | (c >> 12));
                u[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                u[2] = static_cast<char>(0x80 | (c & 0x3F));
                length[b] = 3;
            }
        }
    }
};
constexpr DecodeTable kDecode;

// Working space for a conversion: on the stack for the short texts of data files,
// so that the result is allocated once at its exact size.
class Scratch {
public:
    explicit Scratch(size_t size) {
        if (size > sizeof local_) heap_ = new char[size];
        data_ = heap_ ? heap_ : local_;
    }
    ~Scratch() { delete[] heap_; }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    char* data() { return data_; }

private:
    char local_[2048];
    char* heap_ = nullptr;
    char* data_ = nullptr;
};

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    size_t length = 0;
    for (const char b : bytes) length += kDecode.length[static_cast<unsigned char>(b)];
    if (length == bytes.size()) return std::string(bytes);  // plain ASCII reads as it stands
    // Each byte's form is copied as four bytes, the padding overwritten by the next.
    std::string out(length + 3, '\0');
    char* p = out.data();
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        std::memcpy(p, kDecode.bytes[b], 4);
        p += kDecode.length[b];
    }
    out.resize(length);
    return out;
}

namespace {

// Code of the character at `i` (moved past it); -1 for one the code page lacks.
int NextCode(std::string_view utf8, size_t& i) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    const unsigned char n = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    if ((b & 0xE0) == 0xC0 && (n & 0xC0) == 0x80) {  // two bytes, as every Cyrillic letter
        i += 2;
        return EncodeChar(static_cast<char32_t>((b & 0x1F) << 6 | (n & 0x3F)));
    }
    return EncodeChar(NextCodePoint(utf8, i));
}

// Appends the codes of `utf8` to `out`; an unencodable character stops the work
// (returns false, the codes before it kept) unless `replacement` is given, which
// then stands for it.
bool AppendCodes(std::string_view utf8, std::string& out, int replacement) {
    Scratch buf(utf8.size());  // never more codes than bytes
    char* p = buf.data();
    bool encodable = true;
    for (size_t i = 0; i < utf8.size();) {
        int code = NextCode(utf8, i);
        if (code < 0) {
            if (replacement < 0) {
                encodable = false;
                break;
            }
            code = replacement;
        }
        *p++ = static_cast<char>(code);
    }
    out.append(buf.data(), static_cast<size_t>(p - buf.data()));
    return encodable;
}

}  // namespace

bool Utf8ToCp1251(std::string_view utf8, std::string& out) {
    out.clear();
    return AppendCodes(utf8, out, -1);
}

bool IsCp1251Encodable(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // А..я, the most of every Russian text, told by their two bytes.
        if (i + 1 < utf8.size()) {
            const unsigned char n = static_cast<unsigned char>(utf8[i + 1]);
            if ((b == 0xD0 && n >= 0x90 && n <= 0xBF) || (b == 0xD1 && n >= 0x80 && n <= 0x8F)) {
                i += 2;
                continue;
            }
        }
        if (EncodeChar(NextCodePoint(utf8, i)) < 0) return false;
    }
    return true;
}

bool Cp1251CodesLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int x = NextCode(a, i), y = NextCode(b, j);
        if (x < 0) x = '?';
        if (y < 0) y = '?';
        if (x != y) return x < y;
    }
    return i == a.size() && j < b.size();
}

std::string Cp1251Codes(std::string_view utf8) {
    std::string out;
    AppendCodes(utf8, out, '?');
    return out;
}


bool AppendUtf8AsCp1251(std::string& out, std::string_view utf8) {
    const size_t at = out.size();
    if (AppendCodes(utf8, out, -1)) return true;
    out.resize(at);
    return false;
}

bool LooksLikeUtf8Cyrillic(std::string_view bytes) {
    bool cyrillic = false;
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        cyrillic = cyrillic || c == 0xD0 || c == 0xD1;
        i += length;
    }
    return cyrillic;
}
