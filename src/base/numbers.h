// Numbers in files and typed answers: integers and reals with the runtime's messages.
#pragma once
#include <string>

// Decimal separator of reals written to files, taken from the locale once at start.
void SetDecimalSeparator(char separator);
char DecimalSeparator();
char DecimalSeparatorFromLocale();  // LC_NUMERIC of the environment

long ParseInteger(const std::string& text);  // "'%s' is not a valid integer value"
double ParseReal(const std::string& text);   // "'%s' is not a valid floating point value"; either separator
// A real the operator typed: only the user's decimal separator counts as one, so
// "1.5" under a comma is refused rather than read in another notation.
double ParseTypedReal(const std::string& text);
std::string FormatReal2(double value);       // "#0.00" with the locale's separator
