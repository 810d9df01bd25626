// Numbers as text: the invariant forms files store, the short forms players read, and parsing
// that reports failure instead of throwing.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/locale.hpp"

namespace engine {

template <class T>
struct ParseResult {
    bool ok = false;
    T value{};
    // Why the parse failed, worded like the platform's format errors; empty on success.
    std::string message;
};

// Shortest text that parses back to the same value, "." as separator, no grouping. Scientific
// form (capital E, sign, two or more exponent digits) when the magnitude is very large or
// small: from 1E+15 on for double, from 1E+07 on for float, below 0.0001 for both.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);
std::string FormatInt(int value);
// "True" or "False".
std::string FormatBool(bool value);

// Custom formats "0.0" (one decimal), "0" (whole number) and "00" (whole number, at least two
// digits), rounded half away from zero with the locale's decimal separator. The value is first
// taken to 15 significant digits for double and 7 for float, so 0.15 gives "0.2". A value that
// rounds to zero has no sign. Any other format falls back to FormatGeneral.
std::string FormatNumber(double value, std::string_view format, const Locale& locale);
std::string FormatNumber(float value, std::string_view format, const Locale& locale);

// Invariant parsing. Int: white space around, optional sign, decimal digits, within range.
// Float and double: also decimals and an exponent; a result that is not finite fails.
// Bool: "True" or "False" in any letter case, white space around.
ParseResult<int> ParseInt(std::string_view text);
ParseResult<float> ParseFloat(std::string_view text);
ParseResult<double> ParseDouble(std::string_view text);
ParseResult<bool> ParseBool(std::string_view text);

}  // namespace engine
