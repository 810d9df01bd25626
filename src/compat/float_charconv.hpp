// Floating-point to_chars and from_chars on the C library, for a libc++ that declares none
// (the browser toolchain's); the <charconv> of this folder's charconv/ puts them into std.
// Built on snprintf and strtod, whose locale in that runtime is always "C".
#pragma once
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace memeroad_compat {

template <class T>
T Parse(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// The fewest significant digits (1 to 17) whose correctly rounded text reads back as `value`.
template <class T>
int ShortestPrecision(T value) {
    char buf[64];
    for (int digits = 1; digits < 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        if (Parse<T>(buf, nullptr) == value) return digits;
    }
    return 17;
}

inline std::to_chars_result Copy(char* first, char* last, const char* text) {
    size_t n = std::strlen(text);
    if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, text, n);
    return {first + n, std::errc()};
}

inline std::to_chars_result Special(char* first, char* last, double value) {
    if (std::isnan(value)) return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    return Copy(first, last, value < 0 ? "-inf" : "inf");
}

// Shortest round-trip text; plain fixed notation when it is no longer than scientific.
template <class T>
std::to_chars_result Shortest(char* first, char* last, T value, bool scientificOnly) {
    if (!std::isfinite(value)) return Special(first, last, value);
    char sci[64];
    int digits = ShortestPrecision(value);
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
    if (scientificOnly || value == 0) {
        if (value == 0 && !scientificOnly)
            return Copy(first, last, std::signbit(value) ? "-0" : "0");
        return Copy(first, last, sci);
    }
    const char* e = std::strchr(sci, 'e');
    int exponent = std::atoi(e + 1);
    // Fixed needs the digits plus leading or trailing zeros and maybe a point.
    int fixedLength = exponent >= 0
                          ? std::max(digits, exponent + 1) + (digits > exponent + 1 ? 1 : 0)
                          : 1 + 1 + (-exponent - 1) + digits;
    int sciLength = static_cast<int>(e - sci) - (value < 0) + static_cast<int>(std::strlen(e));
    if (fixedLength > sciLength) return Copy(first, last, sci);
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent),
                  static_cast<double>(value));
    return Copy(first, last, fixed);
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value,
                                 std::chars_format fmt) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // strtod would take white space, a plus sign and hexadecimal, which from_chars does not.
    if (p == last || *p == ' ' || *p == '+' || (*p >= '\t' && *p <= '\r'))
        return {first, std::errc::invalid_argument};
    std::string text(first, last);
    size_t sign = static_cast<size_t>(p - first);
    if (fmt != std::chars_format::hex && text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    if (fmt == std::chars_format::fixed) {
        size_t e = text.find_first_of("eE");
        if (e != std::string::npos) text.resize(e);
    }
    errno = 0;
    char* end = nullptr;
    T parsed = Parse<T>(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

inline std::to_chars_result ToCharsFixedPrecision(char* first, char* last, double value,
                                                  std::chars_format fmt, int precision) {
    if (!std::isfinite(value)) return Special(first, last, value);
    char buf[400];
    const char* pattern = fmt == std::chars_format::scientific ? "%.*e"
                       : fmt == std::chars_format::fixed    ? "%.*f"
                                                            : "%.*g";
    std::snprintf(buf, sizeof buf, pattern, precision, value);
    return Copy(first, last, buf);
}

}  // namespace memeroad_compat
