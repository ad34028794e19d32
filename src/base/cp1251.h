// Windows-1251, the code page of every data file, against the program's UTF-8.
// Every byte of Windows-1251 decodes; a text with a character that Windows-1251
// has no code for cannot be encoded.
#pragma once
#include <string>
#include <string_view>

std::string Cp1251ToUtf8(std::string_view bytes);
bool Utf8ToCp1251(std::string_view utf8, std::string& out);
bool IsCp1251Encodable(std::string_view utf8);
// Single-byte code of every character of a UTF-8 text (unencodable ones as 0x3F);
// used by the text order, which compares by Windows-1251 codes.
std::string Cp1251Codes(std::string_view utf8);
// Cp1251Codes(a) < Cp1251Codes(b), by unsigned codes, without making either.
bool Cp1251CodesLess(std::string_view a, std::string_view b);

// Appends the codes of `utf8` to `out`; false, with nothing appended, when a
// character has no code.
bool AppendUtf8AsCp1251(std::string& out, std::string_view utf8);

// True for bytes that read as UTF-8 with Cyrillic letters, as a Windows-1251 file
// saved again by an editor in UTF-8 does: every byte above 0x7F is part of a valid
// UTF-8 sequence and some are Cyrillic letters. Windows-1251 Russian text practically
// never is, as its lower-case letters are no UTF-8 continuation bytes.
bool LooksLikeUtf8Cyrillic(std::string_view bytes);
