// Numbers in files and typed answers: integers and reals with the runtime's messages.
#pragma once
#include <string>

// Decimal separator of reals written to files, taken from the locale once at start.
void SetDecimalSeparator(char separator);
char DecimalSeparator();
char DecimalSeparatorFromLocale();  // LC_NUMERIC of the environment

// Reals of the files and answers (hours, sums) stay below this magnitude: a larger
// one is refused when typed and when read, as no real workload comes near it.
inline constexpr double kRealLimit = 1e9;

long ParseInteger(const std::string& text);  // "'%s' is not a valid integer value"
// "'%s' is not a valid floating point value"; either separator. A magnitude of
// kRealLimit or more is refused too, `where` (a line of a file) added to the message.
double ParseReal(const std::string& text, const std::string& where = "");
// A real the operator typed: only the user's decimal separator counts as one, so
// "1.5" under a comma is refused rather than read in another notation.
double ParseTypedReal(const std::string& text);
std::string FormatReal2(double value);       // "#0.00" with the locale's separator; any value
