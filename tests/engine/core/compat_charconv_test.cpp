// The browser build's stand-ins for floating-point to_chars/from_chars must write and read the
// same texts as the desktop's standard library, or saves and number texts would differ.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "compat/float_charconv.hpp"

namespace {

// With plain set, the overload without a format is used: the standard has it write the shortest
// text that reads back to the same value, in fixed or scientific form, whichever is shorter.
// Nothing writes a terminator, so the string ends at r.ptr.
template <class T>
std::string Std(T v, std::chars_format fmt, bool plain) {
    char buf[128];
    auto r = plain ? std::to_chars(buf, buf + sizeof buf, v) : std::to_chars(buf, buf + sizeof buf, v, fmt);
    return std::string(buf, r.ptr);
}

// Shortest takes a flag instead of a format: true asks for scientific, false for the plain choice.
// Formats other than scientific therefore count as plain here, so tests pass only scientific.
template <class T>
std::string Compat(T v, std::chars_format fmt, bool plain) {
    char buf[128];
    auto r = memeroad_compat::Shortest(buf, buf + sizeof buf, v, !plain && fmt == std::chars_format::scientific);
    return std::string(buf, r.ptr);
}

// 0.001 is a tie, since "0.001" and "1e-03" both have five characters, and the standard then takes
// the fixed form. 1e15 is shorter as "1e+15".
const double kDoubles[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1.0 / 3, 100.0, 123456789.0, 1e15, 1e16, 1e21, 1.5e-7,
                           0.001, 12.5e3, 5e-324, std::numeric_limits<double>::max(), 3.0e100, -7.25e-12};
// Floats need their own digits: 0.1f must give "0.1", not the longer text of the double it widens
// to.
const float kFloats[] = {0.0f, 1.0f, 0.1f, 0.29f, 2.5f, -3.75f, 1e7f, 16777216.0f, 1.0f / 3, 1e-10f, 3.4e38f, 100.5f};

TEST(CompatCharconv, ShortestTextsMatchTheStandardLibrary) {
    for (bool plain : {true, false}) {
        for (double v : kDoubles)
            EXPECT_EQ(Compat(v, std::chars_format::scientific, plain), Std(v, std::chars_format::scientific, plain))
                << v << (plain ? " plain" : " scientific");
        for (float v : kFloats)
            EXPECT_EQ(Compat(v, std::chars_format::scientific, plain), Std(v, std::chars_format::scientific, plain))
                << v << (plain ? " plain" : " scientific");
    }
}

// Precision 0 leaves no point at all, and -2.5 is then an exact tie between -2 and -3. Precision
// 16 gives 17 significant digits, enough to tell any two doubles apart.
TEST(CompatCharconv, ScientificWithPrecisionMatchesTheStandardLibrary) {
    for (double v : kDoubles)
        for (int precision : {0, 2, 6, 16}) {
            char a[512], b[512];
            auto ra = memeroad_compat::ToCharsFixedPrecision(a, a + sizeof a, v, std::chars_format::scientific,
                                                              precision);
            auto rb = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, precision);
            EXPECT_EQ(std::string(a, ra.ptr), std::string(b, rb.ptr)) << v << " at " << precision;
        }
}

// from_chars skips no white space and takes no leading plus, so " 1" and "+1" fail, while "0x10"
// reads 0 and stops at the x.
TEST(CompatCharconv, ReadingAgreesWithTheStandardLibrary) {
    const char* texts[] = {"2.5",  "-0.1", "1e10",  "1E-5", "abc",   "",     "-",     " 1",   "+1", "0x10",
                           "1.5x", "inf",  "-nan",  "1e999", "1e-999", ".5",  "5.",   "3.4e38", "1e39", "00012"};
    for (const char* t : texts) {
        std::string s = t;
        const char* end = s.data() + s.size();
        double a = -1, b = -1;
        auto ra = memeroad_compat::FromChars(s.data(), end, a, std::chars_format::general);
        auto rb = std::from_chars(s.data(), end, b, std::chars_format::general);
        EXPECT_EQ(ra.ec, rb.ec) << "'" << t << "'";
        EXPECT_EQ(ra.ptr - s.data(), rb.ptr - s.data()) << "'" << t << "'";
        // Values are compared only after success, and NaN is left out because it equals nothing,
        // itself included.
        if (rb.ec == std::errc() && !std::isnan(b)) {
            EXPECT_EQ(a, b) << "'" << t << "'";
        }
        // The float pass matters for "1e39", which fits a double but is beyond the float range.
        float fa = -1, fb = -1;
        auto fra = memeroad_compat::FromChars(s.data(), end, fa, std::chars_format::general);
        auto frb = std::from_chars(s.data(), end, fb, std::chars_format::general);
        EXPECT_EQ(fra.ec, frb.ec) << "float '" << t << "'";
        if (frb.ec == std::errc() && !std::isnan(fb)) {
            EXPECT_EQ(fa, fb) << "float '" << t << "'";
        }
    }
}

// One third needs 18 characters, so three cannot hold it.
TEST(CompatCharconv, TooSmallABufferIsReported) {
    char buf[3];
    auto r = memeroad_compat::Shortest(buf, buf + sizeof buf, 1.0 / 3, false);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
}

}  // namespace
