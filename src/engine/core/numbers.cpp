// Number texts. Everything works on decimal digit strings so no C locale can leak in.
#include "engine/core/numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// value = 0.d1d2d3... × 10^scale; no leading or trailing zeros in digits, empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Splits "d.ddde+XX" (to_chars' scientific form, free of any C locale) into a Decimal.
Decimal FromScientific(bool negative, const char* text, const char* end) {
    Decimal d;
    d.negative = negative;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    int exponent = 0;
    if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    d.scale = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// The shortest digits that read back as the same value.
template <class T>
Decimal ShortestDigits(T value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::signbit(value), buf, r.ptr);
}

// The value correctly rounded to `significant` digits, as the custom formats start from.
Decimal SignificantDigits(double value, int significant) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
    return FromScientific(std::signbit(value), buf, r.ptr);
}

// Round to `decimals` places, halves away from zero (the sign is kept apart, so "up").
void RoundTo(Decimal& d, int decimals) {
    int keep = d.scale + decimals;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[i];
        }
    }
    StripTrailingZeros(d);
}

char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string Exponent(int exponent) {
    std::string out = exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// `precision` is the type's digit count below which large whole numbers stay in fixed form
// (15 for double, 7 for float); longer shortest forms stay fixed up to their own length.
template <class T>
std::string General(T value, int precision) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    Decimal d = ShortestDigits(value);
    int count = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    if (d.scale > std::max(count, precision) || d.scale < -3) {
        out += d.digits[0];
        // Appends only: GCC 12 warns falsely on "." + string at -O2 (its bug 105329).
        if (count > 1) out.append(1, '.').append(d.digits, 1);
        return out.append(Exponent(d.scale - 1));
    }
    if (d.scale <= 0) return out.append("0.").append(-d.scale, '0').append(d.digits);
    for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
    if (d.scale < count) out.append(1, '.').append(d.digits, d.scale);
    return out;
}

// A format of zeros with at most one ".": the zeros before it are the least integer digits,
// the zeros after it the exact decimal digits. False for anything else.
bool ParseZeroFormat(std::string_view format, int& integerDigits, int& decimals) {
    integerDigits = 0;
    decimals = 0;
    bool afterPoint = false;
    for (char c : format) {
        if (c == '0') {
            ++(afterPoint ? decimals : integerDigits);
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            return false;
        }
    }
    return integerDigits > 0 || decimals > 0;
}

std::string Custom(double value, int significant, std::string_view format, const Locale& locale,
                   const std::string& general) {
    int integerDigits, decimals;
    if (!std::isfinite(value) || !ParseZeroFormat(format, integerDigits, decimals)) return general;
    Decimal d = value == 0 ? Decimal{} : SignificantDigits(value, significant);
    RoundTo(d, decimals);
    std::string integer;
    for (int i = 0; i < d.scale && !d.digits.empty(); ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < integerDigits)
        integer.insert(0, integerDigits - integer.size(), '0');
    // A value that rounds to zero prints without a sign.
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += integer;
    if (decimals > 0) {
        out += locale.decimalSeparator;
        for (int k = 0; k < decimals; ++k) out += DigitAt(d, d.scale + k);
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string FormatError(std::string_view text) {
    return "The input string '" + std::string(text) + "' was not in a correct format.";
}

template <class T>
ParseResult<T> Fail(std::string message) {
    ParseResult<T> r;
    r.message = std::move(message);
    return r;
}

template <class T>
ParseResult<T> Ok(T value) {
    ParseResult<T> r;
    r.ok = true;
    r.value = value;
    return r;
}

// Checks digits[.digits][(e|E)[sign]digits] (one digit at least before the exponent) and
// gives the decimal scale of the first significant digit, which tells overflow from underflow.
bool ScanReal(std::string_view s, int& scale) {
    size_t i = 0;
    int integerDigits = 0, leadingZeros = 0, mantissaDigits = 0;
    bool seenNonZero = false;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) {
        if (s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++integerDigits;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++mantissaDigits) {
            if (s[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingZeros;
        }
    }
    if (mantissaDigits == 0) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size()) return false;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    scale = static_cast<int>((integerDigits > 0 ? integerDigits : -leadingZeros) + exponent);
    return true;
}

template <class T>
ParseResult<T> ParseReal(std::string_view text, const char* typeName) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int scale = 0;
    if (!ScanReal(s, scale)) return Fail<T>(FormatError(text));
    T value{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large has no number to give.
        if (scale > 0)
            return Fail<T>(std::string("Value was either too large or too small for a ") + typeName + ".");
        value = 0;
    } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return Fail<T>(FormatError(text));
    }
    if (negative) value = -value;
    if (!std::isfinite(value))
        return Fail<T>(std::string("Value was either too large or too small for a ") + typeName + ".");
    return Ok<T>(value);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::string FormatGeneral(double value) { return General(value, 15); }
std::string FormatGeneral(float value) { return General(value, 7); }
std::string FormatInt(int value) { return std::to_string(value); }
std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatNumber(double value, std::string_view format, const Locale& locale) {
    return Custom(value, 15, format, locale, FormatGeneral(value));
}

std::string FormatNumber(float value, std::string_view format, const Locale& locale) {
    return Custom(value, 7, format, locale, FormatGeneral(value));
}

ParseResult<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Fail<int>(FormatError(text));
    int64_t magnitude = 0;
    bool overflow = false;
    for (char c : s) {
        if (!IsDigit(c)) return Fail<int>(FormatError(text));
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > int64_t{1} << 31) {
            overflow = true;
            magnitude = int64_t{1} << 31;
        }
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (overflow || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return Fail<int>("Value was either too large or too small for an Int32.");
    return Ok<int>(static_cast<int>(value));
}

ParseResult<float> ParseFloat(std::string_view text) { return ParseReal<float>(text, "Single"); }
ParseResult<double> ParseDouble(std::string_view text) { return ParseReal<double>(text, "Double"); }

ParseResult<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) return Ok<bool>(true);
    if (EqualsIgnoreCase(s, "false")) return Ok<bool>(false);
    return Fail<bool>("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace engine
