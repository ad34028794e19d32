/*
 * Tests the text-file layer. TextReader reads Windows-1251 bytes positionally as integers, reals,
 * lines and skips. TextWriter builds Windows-1251 text with CRLF ends and saves it by replacing
 * the file whole. Conversions between Windows-1251 and UTF-8 must round-trip. The decimal
 * separator is process-wide state set by SetDecimalSeparator, so each test that sets ',' puts '.'
 * back at its end. Number parsing, the size limit on reals, file name checks and record counts are
 * covered too, every failure carried by FileError with its message and path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "common/fixtures.h"
#include "base/cp1251.h"
#include "base/file_error.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text_reader.h"
#include "base/text_writer.h"
#include "base/textutil.h"

namespace {

// Only the first letter of each step counts, and 'k' also means a skip; the values the steps
// should give sit in a separate table indexed alike.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> expect;  // "i:" integer read, "s:" line read, "r:" real read
};

// Turns one read into text so that steps of every kind compare in one vector. A skip gives an
// empty string, and reals go through FormatReal2, showing two decimals with the current separator.
std::string Step(TextReader& r, const std::string& step) {
    if (step[0] == 'i') return std::to_string(r.ReadInt());
    if (step[0] == 'r') return FormatReal2(r.ReadReal());
    if (step[0] == 'k') return r.Skip(), "";
    return r.ReadLine();
}

}  // namespace

TEST(TextReader, PositionalReadingRules) {
    SetDecimalSeparator(',');
    const ReadCase cases[] = {
        {"count after blank lines", "\r\n\r\n  12\r\nnext\r\n", {"i", "s"}},
        {"rest of integer line skipped", "7 штук\r\nдальше\r\n", {"i", "s"}},
        {"blank string line is empty", "\r\nтекст\r\n", {"s", "s"}},
        {"lone LF accepted", "3\nа б\nв", {"i", "s", "s"}},
        {"ctrl-z ends text", "5\r\n\x1A" "6\r\n", {"i", "i", "s"}},
        {"past the end gives empty and zero", "x", {"s", "s", "i"}},
        {"separator skipped unchecked", "1\r\n=====\r\n2\r\n", {"i", "k", "i"}},
        {"either decimal separator", "1,50\r\n2.25\r\n", {"r", "r"}},
        {"blanks are kept in strings", "  два пробела \r\n", {"s"}},
        {"tab before integer", "\t42\r\n", {"i"}},
    };
    // "7 штук" is consumed whole by the integer read, so the next line read gives дальше. After
    // 0x1A the reader is at its end: an integer read gives 0 and a line read gives empty, exactly
    // as past the end of "x". Reals come back as 1,50 and 2,25 whichever separator they were typed
    // with.
    const std::vector<std::vector<std::string>> expected = {
        {"12", "next"},   {"7", "дальше"},    {"", "текст"},   {"3", "а б", "в"}, {"5", "0", ""},
        {"x", "", "0"},   {"1", "", "2"},     {"1,50", "2,25"}, {"  два пробела "}, {"42"},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        std::string raw;
        // Cases are written in UTF-8 source and turned into code-page bytes, since the reader
        // takes Windows-1251.
        Utf8ToCp1251(cases[k].bytes, raw);
        TextReader r(raw, "f");
        std::vector<std::string> got;
        for (const std::string& step : cases[k].expect) got.push_back(Step(r, step));
        EXPECT_EQ(got, expected[k]) << cases[k].name;
    }
    SetDecimalSeparator('.');
}

// Lines of every length around the word size of the line search, with one
// Cyrillic byte at each place (or none) and each kind of last line end, read back as
// the whole-text decoder decodes them.
// Each byte decoded on its own, so the long-run decoding is checked against the table.
std::string DecodedByteByByte(const std::string& bytes) {
    std::string out;
    for (char c : bytes) out += Cp1251ToUtf8(std::string(1, c));
    return out;
}

TEST(TextReader, LinesOfEveryLengthAndByteReadWhole) {
    // Plain letters with one Cyrillic byte, and Cyrillic letters (the whole range
    // А..я) with one blank, "Ё" or "€" among them, at every position.
    for (const char odd : {'\xE0', ' ', '\xA8', '\x88'})
        for (const char* end : {"\n", "\r\n", ""})
            for (size_t length = 0; length <= 40; ++length)
                for (size_t high = 0; high <= length; ++high) {
                    std::string line;
                    for (size_t k = 0; k < length; ++k) {
                        // With the odd byte 0xE0 the filler is Latin a..z; otherwise the filler
                        // steps by 37 through the 64 bytes from 0xC0, so every one of them
                        // appears. high runs up to length, where no position matches, which gives
                        // the line with no odd byte.
                        const char plain = odd == '\xE0' ? static_cast<char>('a' + k % 26)
                                                         : static_cast<char>(0xC0 + (k * 37) % 64);
                        line += k == high ? odd : plain;
                    }
                    const std::string bytes = "\r\n" + line + "\n" + line + end;  // a blank line first shifts the rest
                    TextReader r(bytes, "f");
                    const std::string want = DecodedByteByByte(line);
                    // The leading CRLF reads as an empty line.
                    EXPECT_EQ(r.ReadLine(), "");
                    EXPECT_EQ(r.ReadLine(), want) << length << " " << high;
                    EXPECT_EQ(r.ReadLine(), want) << length << " " << high;
                    // After the second line, whichever ending it had, including none, nothing is
                    // left.
                    EXPECT_TRUE(r.AtEnd());
                    EXPECT_EQ(Cp1251ToUtf8(line), want);
                }
}

TEST(TextReader, EveryLineEndAroundShortLines) {
    // A lone CR directly before LF, or at the end, belongs to the line end. An earlier CR stays in
    // the line, as in "-\r\r\n". 0x1A ends the text even in mid-line, so what follows it is never
    // read.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"-", {"-"}},
        {"-\r", {"-"}},  // the end of the text ends a line as a line end does
        {"-\n", {"-"}},
        {"-\r\n", {"-"}},
        {"-\r\nx", {"-", "x"}},
        {"--\r\n", {"--"}},
        {"-\r\r\n", {"-\r"}},
        {"- \r\n", {"- "}},
        {"x\r\n-", {"x", "-"}},
        {"\r\n-\r\n", {"", "-"}},
        {"-\x1A-\r\n", {"-"}},
    };
    for (const auto& [bytes, want] : cases) {
        TextReader r(bytes, "f");
        std::vector<std::string> got;
        while (!r.AtEnd()) got.push_back(r.ReadLine());
        EXPECT_EQ(got, want) << bytes;
    }
}

TEST(TextReader, ConversionErrorsCarryTheRuntimeMessageAndFile) {
    // A malformed integer gives the same fixed message whether it has no digits or trailing
    // letters. A malformed real quotes the whole line, an empty one included. Describe joins
    // message and path with a newline.
    struct Case {
        std::string bytes;
        bool real;
        std::string message;
    } cases[] = {
        {"abc\r\n", false, "Invalid numeric input"},
        {"12x\r\n", false, "Invalid numeric input"},
        {"\r\n", true, "'' is not a valid floating point value"},
        {"1,5,0\r\n", true, "'1,5,0' is not a valid floating point value"},
        {"полтора\r\n", true, "'полтора' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        std::string raw;
        Utf8ToCp1251(c.bytes, raw);
        TextReader r(raw, "/data/x.kaf");
        try {
            if (c.real)
                r.ReadReal();
            else
                r.ReadInt();
            ADD_FAILURE() << "no error for " << c.bytes;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.path(), "/data/x.kaf");
            EXPECT_EQ(e.Describe(), c.message + "\n/data/x.kaf");
        }
    }
}

TEST(TextWriter, WritesWindows1251WithCrLfAndLocaleSeparator) {
    SetDecimalSeparator(',');
    TextWriter w;
    // 0.125 becomes 0,13 with two decimals, Separator writes seven dashes, and an empty Line still
    // gives its CRLF; Ё is a single code-page byte.
    w.Line("Ёлка").Int(-15).Real(2.5).Real(0.125).Real(0).Separator().Line("");
    EXPECT_EQ(w.bytes(), std::string("\xA8\xEB\xEA\xE0\r\n-15\r\n2,50\r\n0,13\r\n0,00\r\n-------\r\n\r\n"));
    SetDecimalSeparator('.');
    TextWriter p;
    // With '.' set, 12.345 is written rounded to two decimals with a dot.
    p.Real(12.345);
    EXPECT_EQ(p.bytes(), "12.35\r\n");
}

TEST(TextWriter, RefusesTextWindows1251CannotHoldAndKeepsTheOldFile) {
    TempFolder dir;
    std::string path = dir / "a.set";
    WriteLines(path, {"старое"});
    TextWriter w;
    // Neither ë nor the check mark has a Windows-1251 byte, so Save throws, naming the code page
    // and the path, and the old text survives.
    w.Line("Zoë ✓");
    try {
        w.Save(path);
        FAIL() << "saved";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Windows-1251"), std::string::npos);
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"старое"});
}

TEST(TextFiles, MissingFileAndAtomicReplace) {
    TempFolder dir;
    try {
        TextReader::Open(dir / "нет.set");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), dir / "нет.set");
    }
    // A write into a folder that does not exist fails before touching anything.
    EXPECT_THROW(TextWriter().Line("x").Save(dir / "no/such/x.set"), FileError);

    std::string path = dir / "b.set";
    TextWriter().Line("1").Save(path);
    TextWriter().Line("2").Line("3").Save(path);
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"2", "3"}));
    // No temporary file is left behind.
    int entries = 0;
    // Only b.set is a regular file afterwards, so the two saves left no temporary behind.
    for (auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(TextFiles, FilesCreatedWhenMissingAreCreatedOnlyThen) {
    TempFolder dir;
    const std::string path = dir / "a.ras";
    int created = 0;
    auto create = [&] {
        ++created;
        TextWriter w;
        w.Line("новый").Int(7);
        return w;
    };
    // create runs only while the file is absent, and the reader then reads the writer's text. Once
    // the file exists its own content is read, and the counter stays at 1.
    TextReader fresh = OpenOrCreate(path, create);
    EXPECT_EQ(fresh.ReadLine(), "новый");
    EXPECT_EQ(fresh.ReadInt(), 7);
    TextWriter().Line("свой").Save(path);
    EXPECT_EQ(OpenOrCreate(path, create).ReadLine(), "свой");
    EXPECT_EQ(created, 1);

    // A file that is not there is told as no file; the one there is read whole.
    std::string bytes = "untouched";
    EXPECT_FALSE(ReadFileIfPresent(dir / "none.vyp", bytes));
    // A path under a regular file counts as no file rather than an error, and bytes stays
    // untouched while false is returned.
    EXPECT_FALSE(ReadFileIfPresent(dir / "a.ras/x", bytes));
    EXPECT_EQ(bytes, "untouched");
    ASSERT_TRUE(ReadFileIfPresent(path, bytes));
    // Bytes come back as raw Windows-1251, not decoded.
    EXPECT_EQ(bytes, "\xF1\xE2\xEE\xE9\r\n");

    // Files of every size around one read are read whole, an empty one too.
    for (size_t size : {0, 1, 16383, 16384, 16385, 200000}) {
        std::string text(size, 'x');
        // Every 97th byte is a letter, so a chunk read out of place would show in the comparison.
        for (size_t k = 0; k < size; k += 97) text[k] = static_cast<char>('a' + k % 26);
        WriteFileAtomically(dir / "big.set", text);
        bytes = "old";
        ASSERT_TRUE(ReadFileIfPresent(dir / "big.set", bytes)) << size;
        EXPECT_EQ(bytes, text) << size;
        EXPECT_EQ(ReadFileBytes(dir / "big.set"), text) << size;
    }
}

TEST(Encoding, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x1A) all += static_cast<char>(b);
    std::string back;
    ASSERT_TRUE(Utf8ToCp1251(Cp1251ToUtf8(all), back));
    EXPECT_EQ(back, all);
    EXPECT_FALSE(IsCp1251Encodable("日本"));
    EXPECT_TRUE(IsCp1251Encodable("Пётр №5 «кв.»"));
}

TEST(Encoding, ExactlyTheDecodedCharactersEncode) {
    // Every character a byte decodes to encodes back to that byte; every other one is refused.
    std::map<std::string, int> decoded;
    for (int b = 0; b < 256; ++b) decoded[Cp1251ToUtf8(std::string(1, static_cast<char>(b)))] = b;
    // 256 distinct decodings mean no two bytes decode to the same text.
    ASSERT_EQ(decoded.size(), 256u);
    // Every code point below 0x3000 is encoded to UTF-8 by hand. Utf8ToCp1251 and
    // IsCp1251Encodable must agree with the decoded map, and Cp1251Codes gives '?' for any
    // character with no byte.
    for (char32_t c = 0; c < 0x3000; ++c) {
        std::string u;
        if (c < 0x80) {
            u += static_cast<char>(c);
        } else if (c < 0x800) {
            u += static_cast<char>(0xC0 | (c >> 6)), u += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            u += static_cast<char>(0xE0 | (c >> 12)), u += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            u += static_cast<char>(0x80 | (c & 0x3F));
        }
        std::string out;
        auto it = decoded.find(u);
        ASSERT_EQ(Utf8ToCp1251(u, out), it != decoded.end()) << std::hex << static_cast<int>(c);
        // The surrounding letters check the character in the middle of a string, not alone.
        ASSERT_EQ(IsCp1251Encodable("Я" + u + "я"), it != decoded.end()) << std::hex << static_cast<int>(c);
        ASSERT_EQ(Cp1251Codes(u), std::string(1, it != decoded.end() ? static_cast<char>(it->second) : '?'));
        if (it != decoded.end()) {
            ASSERT_EQ(out, std::string(1, static_cast<char>(it->second)));
        }
    }
}

TEST(Encoding, CodeOrderWithoutMakingTheCodes) {
    const std::vector<std::string> texts = {"", "а", "А", "Я", "я", "Ё", "ё", "Е", "№5", "5", "z", "Z", "日", "?",
                                            "Хор", "Хоровое", "Хор 1", "«Хор»", "Ритмика", "ритмика", "Ф. Хор", "€"};
    // Reference order: both texts turned into codes and compared as unsigned bytes. Since a
    // character with no byte becomes '?', "日" and "?" are equal and neither is less.
    auto byCodes = [](const std::string& a, const std::string& b) {
        const std::string x = Cp1251Codes(a), y = Cp1251Codes(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
    };
    for (const std::string& a : texts)
        for (const std::string& b : texts) EXPECT_EQ(Cp1251CodesLess(a, b), byCodes(a, b)) << a << " < " << b;
}

TEST(Conversions, TypedIntegersAndReals) {
    EXPECT_EQ(ParseInteger("42"), 42);
    EXPECT_EQ(ParseInteger("-3"), -3);
    // Integers are refused when empty, with an inner or trailing blank, with a letter, or too
    // large for the type, each with the text quoted; reals, by contrast, accept surrounding
    // blanks.
    for (const char* bad : {"", "4 2", "11 ", "x", "99999999999"}) {
        try {
            ParseInteger(bad);
            ADD_FAILURE() << bad;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
    // Reals read exactly as the C notation reads, whichever separator and locale.
    const std::pair<const char*, double> reals[] = {{"1,5", 1.5},   {"1.5", 1.5},      {" 12.50 ", 12.5}, {"+3", 3},
                                                    {"-0,25", -0.25}, {"5.", 5},        {".5", 0.5},       {"0.1", 0.1},
                                                    {"36,00", 36},  {"007", 7}};
    for (const auto& [text, value] : reals) EXPECT_EQ(ParseReal(text), value) << text;
    // Exponents, lone or doubled signs, a lone dot, a trailing sign and inner blanks are refused.
    for (const char* bad : {"1.5x", "1e5", "--1", "1 5", ".", "+", "-", "+-1", "1-"})
        EXPECT_THROW(ParseReal(bad), FileError) << bad;
}

// A real of a billion or more is refused typed and read, the file's line named;
// whatever reaches the writer is written as its digits, never as a broken text.
TEST(Conversions, RealsTooLargeAreRefusedAndAnyRealFormats) {
    SetDecimalSeparator(',');
    // ParseTypedReal refuses a magnitude of a billion or more: exactly 1000000000 fails while
    // 999999999,99 passes.
    for (const char* big : {"99999999999999999999", "1000000000", "-1000000000,00", "1e400"})
        EXPECT_THROW(ParseTypedReal(big), FileError) << big;
    EXPECT_DOUBLE_EQ(ParseTypedReal("999999999,99"), 999999999.99);
    TextReader r(Cp1251Bytes({"1,50", "99999999999999999999"}), "/data/admin.set");
    EXPECT_DOUBLE_EQ(r.ReadReal(), 1.5);
    try {
        r.ReadReal();
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Слишком большое число «99999999999999999999»: допустимы числа меньше 1000000000 по модулю (строка 2)");
        EXPECT_EQ(e.path(), "/data/admin.set");
    }
    // Values far beyond the read limit still print with all their digits, and 123456789.125 rounds
    // to ,13.
    EXPECT_EQ(FormatReal2(1e20), "100000000000000000000,00");
    EXPECT_EQ(FormatReal2(-1e20), "-100000000000000000000,00");
    EXPECT_EQ(FormatReal2(9.2233720368547758e18), "9223372036854775808,00");
    EXPECT_EQ(FormatReal2(123456789.125), "123456789,13");
    SetDecimalSeparator('.');
}

TEST(FileNames, UnsafeKeysAreRefused) {
    // An empty string means the name is fine, and a hyphen is allowed. Refused are empty names,
    // either slash, ".." even inside a name, tabs and characters outside the code page.
    EXPECT_EQ(FileNameProblem("Иванов"), "");
    EXPECT_EQ(FileNameProblem("Римский-Корсаков"), "");
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y", "tab\there", "日本"})
        EXPECT_NE(FileNameProblem(bad), "") << bad;
}

TEST(CheckCount, RefusesBeyondCapacityNamingFileAndLimit) {
    // A count equal to the limit passes; one over throws, naming the limit and the file, and a
    // negative count gets its own message.
    EXPECT_NO_THROW(CheckCount(30, 30, "f.kaf", "преподаватели"));
    try {
        CheckCount(31, 30, "f.kaf", "преподаватели");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("30"), std::string::npos);
        EXPECT_EQ(e.path(), "f.kaf");
    }
    try {
        CheckCount(-3, 30, "f.kaf", "преподаватели");
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Отрицательное число записей (преподаватели): -3");
    }
}
