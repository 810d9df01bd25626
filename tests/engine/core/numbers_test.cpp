/*
 * Pins down the exact texts that numbers and booleans are written as, and which texts are read
 * back. FormatGeneral writes the shortest digits that parse back to the same value and takes no
 * locale, while FormatNumber rounds to a pattern and uses the separator of the Locale it is given.
 * The Parse functions return a result with ok, value and message, so the tests look at ok before
 * they trust value. The last test repeats a few calls under a decimal-comma C locale, which must
 * change nothing.
 */
#include "engine/core/numbers.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

struct DoubleRow {
    double value;
    const char* text;
};

// The large rows fit one rule: the exponent form starts when the digits before the point outnumber
// both 15 and the shortest digits. 1e15 has 16 places but one digit, so it switches;
// 1234567890123456 has 16 of each and stays plain; 1.2345678901234568e17 has 18 places for 17
// digits and switches. Below one, 0.0001 is the last power of ten written plainly. Exponents carry
// a sign and at least two digits.
TEST(FormatGeneral, DoubleUsesShortestDigitsAndSwitchesToExponentAtTheEdges) {
    const DoubleRow rows[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {100.0, "100"},
        {-60.0, "-60"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123.456, "123.456"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {1234567890123456.0, "1234567890123456"},
        {1.2345678901234568e17, "1.2345678901234568E+17"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {1e-5, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-2.5e-7, "-2.5E-07"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const auto& row : rows) EXPECT_EQ(FormatGeneral(row.value), row.text) << row.text;
}

// The same rule with 7 in place of 15: 1e7f has eight places and one digit, so it switches, while
// 12345678 has eight of each and stays plain.
TEST(FormatGeneral, FloatSwitchesAtSevenDigits) {
    const struct {
        float value;
        const char* text;
    } rows[] = {
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {12345678.0f, "12345678"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "1E-05"},
        {-0.0f, "-0"},
    };
    for (const auto& row : rows) EXPECT_EQ(FormatGeneral(row.value), row.text) << row.text;
}

// 4.9e-324 and 1e-45f are the smallest subnormals of their types, where a digit too few or a wrong
// rounding would give zero or a neighbour. 16777217 has no float of its own and becomes 16777216
// before formatting.
TEST(FormatGeneral, EveryTextParsesBackToTheSameBits) {
    const double doubles[] = {0.1, 1.0 / 3.0, 1e15, 1e-5, 123456.789, 1e300, 4.9e-324, -7.25e-3,
                              999.96, 12345678901234567890.0};
    for (double v : doubles) {
        auto r = ParseDouble(FormatGeneral(v));
        ASSERT_TRUE(r.ok) << FormatGeneral(v);
        EXPECT_EQ(r.value, v) << FormatGeneral(v);
    }
    const float floats[] = {0.1f, 1.0f / 3.0f, 1e7f, 1e-5f, 16777217.0f, 3.4e38f, 1e-45f};
    for (float v : floats) {
        auto r = ParseFloat(FormatGeneral(v));
        ASSERT_TRUE(r.ok) << FormatGeneral(v);
        EXPECT_EQ(r.value, v) << FormatGeneral(v);
    }
}

// The value is first taken to 15 significant digits and then rounded on those decimal digits, not
// on the binary value. A carry may lengthen the whole part, as 999.96 does. The sign is dropped
// only when every digit left is zero: -0.04 gives "0.0", but -0.25 gives "-0.3". "00" sets a
// minimum width, so 5 is padded and 123 is not cut; the sign does not count towards it.
TEST(FormatNumber, CustomFormatsRoundHalvesAwayFromZeroOnTheDecimalDigits) {
    const Locale point = Locale::Invariant();
    const struct {
        double value;
        const char* format;
        const char* text;
    } rows[] = {
        {100.0, "0.0", "100.0"},
        {1.5, "0.0", "1.5"},
        {0.15, "0.0", "0.2"},   // binary 0.1499999..., but 0.15 at 15 digits
        {0.25, "0.0", "0.3"},   // a half goes away from zero, not to even
        {-0.25, "0.0", "-0.3"},
        {999.96, "0.0", "1000.0"},
        {999.94, "0.0", "999.9"},
        {0.04, "0.0", "0.0"},
        {-0.04, "0.0", "0.0"},  // no "-0.0"
        {-12.0, "0.0", "-12.0"},
        {1e20, "0.0", "100000000000000000000.0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},
        {1234.5, "0", "1235"},
        {5.0, "00", "05"},
        {0.0, "00", "00"},
        {59.6, "00", "60"},
        {123.0, "00", "123"},
        {-5.0, "00", "-05"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatNumber(row.value, row.format, point), row.text) << row.value << " " << row.format;
}

TEST(FormatNumber, FloatsStartFromSevenDigits) {
    const Locale point = Locale::Invariant();
    // 1.05f is 1.04999995...: seven digits give 1.050000, which rounds up.
    EXPECT_EQ(FormatNumber(1.05f, "0.0", point), "1.1");
    // The double 1.05 reaches the same text from 15 digits, so both types agree on a number typed
    // as 1.05.
    EXPECT_EQ(FormatNumber(1.05, "0.0", point), "1.1");
    EXPECT_EQ(FormatNumber(1.5f, "0", point), "2");
    // At seven digits this is already 25.00000.
    EXPECT_EQ(FormatNumber(24.999999f, "0", point), "25");
}

TEST(FormatNumber, UsesTheLocaleSeparatorButFilesDoNot) {
    const Locale comma = Locale::FromName("de_DE.UTF-8");
    EXPECT_EQ(FormatNumber(2.5, "0.0", comma), "2,5");
    // Only the decimal separator appears: "0.0" asks for no grouping, so German text has no point
    // after the 1.
    EXPECT_EQ(FormatNumber(1234.56, "0.0", comma), "1234,6");
    EXPECT_EQ(FormatNumber(2.5f, "0", comma), "3");
    EXPECT_EQ(FormatGeneral(2.5f), "2.5");
}

// Both ends of the int range are accepted and one step past either is refused rather than wrapped
// or clamped. White space may surround the number but not split it.
TEST(ParseInt, AcceptsSignsAndWhiteSpaceAndRejectsTheRest) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } rows[] = {
        {"0", true, 0},          {"42", true, 42},
        {"-17", true, -17},      {"+8", true, 8},
        {"  12\t\n", true, 12},  {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},          {"  ", false, 0},
        {"-", false, 0},         {"1.0", false, 0},
        {"1e3", false, 0},       {"1 2", false, 0},
        {"abc", false, 0},       {"--1", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& row : rows) {
        auto r = ParseInt(row.text);
        EXPECT_EQ(r.ok, row.ok) << "'" << row.text << "'";
        if (row.ok) {
            EXPECT_EQ(r.value, row.value) << row.text;
            EXPECT_TRUE(r.message.empty());
        } else {
            // A message is present exactly when parsing fails, so callers can show it without
            // further tests.
            EXPECT_FALSE(r.message.empty());
        }
    }
}

// A value too small to represent, such as 1e-400, is accepted as zero, unlike one too large, which
// is an error.
TEST(ParseReal, AcceptsDecimalsExponentsAndWhiteSpace) {
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"2.5", 2.5},         {" 2.5 ", 2.5},      {"-2.5", -2.5},
        {"+2.5", 2.5},        {"1E+15", 1e15},     {"1.5E-05", 1.5e-5},
        {"1e3", 1000.0},      {"1E3", 1000.0},     {".5", 0.5},
        {"5.", 5.0},          {"100", 100.0},      {"\t-0\n", -0.0},
        {"1e-400", 0.0},      {"0.000", 0.0},
    };
    for (const auto& row : rows) {
        auto d = ParseDouble(row.text);
        ASSERT_TRUE(d.ok) << row.text << ": " << d.message;
        EXPECT_EQ(d.value, row.value) << row.text;
        auto f = ParseFloat(row.text);
        ASSERT_TRUE(f.ok) << row.text << ": " << f.message;
        EXPECT_EQ(f.value, static_cast<float>(row.value)) << row.text;
    }
    // -0.0 == 0.0, so the table cannot see a lost sign; signbit can.
    EXPECT_TRUE(std::signbit(ParseDouble("-0").value));
    EXPECT_EQ(ParseFloat("0.1").value, 0.1f);  // rounded once, straight to float
}

// "2,5" is refused because files always use a point, whatever the player's locale. Words for NaN
// and infinity are refused too, and so is overflow, so a successful parse of these texts never
// brings in a non-finite number.
TEST(ParseReal, RejectsMalformedAndNonFiniteText) {
    const char* bad[] = {"",     "abc",  "2,5",     "1e",  "1e+",  "e5",  ".",        "-",
                         "1.2.3", "1 2", "NaN",     "nan", "Infinity", "-inf", "0x1p3", "++1",
                         "1e400", "-1e999999999"};
    for (const char* text : bad) {
        EXPECT_FALSE(ParseDouble(text).ok) << text;
        EXPECT_FALSE(ParseFloat(text).ok) << text;
    }
    // Fine as a double, too large for a float.
    EXPECT_TRUE(ParseDouble("1e39").ok);
    EXPECT_FALSE(ParseFloat("1e39").ok);
}

// Bad syntax and a value out of range give different messages. The quoted input keeps its white
// space, as ' x ' shows, and the range messages name the target type.
TEST(ParseMessages, ReadLikeThePlatformFormatErrors) {
    EXPECT_EQ(ParseDouble("abc").message, "The input string 'abc' was not in a correct format.");
    EXPECT_EQ(ParseInt(" x ").message, "The input string ' x ' was not in a correct format.");
    EXPECT_EQ(ParseInt("3000000000").message, "Value was either too large or too small for an Int32.");
    EXPECT_EQ(ParseDouble("1e400").message, "Value was either too large or too small for a Double.");
    EXPECT_EQ(ParseFloat("1e39").message, "Value was either too large or too small for a Single.");
    EXPECT_EQ(ParseBool("yes").message, "String 'yes' was not recognized as a valid Boolean.");
}

// Digits are not booleans here, and white space is trimmed only at the ends, so "t rue" fails.
// FormatBool writes words that ParseBool accepts.
TEST(ParseBool, AcceptsEitherWordInAnyCase) {
    const struct {
        const char* text;
        bool ok;
        bool value;
    } rows[] = {
        {"True", true, true},   {"False", true, false}, {"tRuE", true, true},
        {"FALSE", true, false}, {"  true\t", true, true}, {"1", false, false},
        {"0", false, false},    {"yes", false, false},  {"", false, false},
        {"truee", false, false}, {"t rue", false, false},
    };
    for (const auto& row : rows) {
        auto r = ParseBool(row.text);
        EXPECT_EQ(r.ok, row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(r.value, row.value) << row.text;
        }
    }
    EXPECT_EQ(FormatBool(true), "True");
    EXPECT_EQ(FormatBool(false), "False");
}

}  // namespace

namespace {

// The C library's locale (which a platform library may switch) must not leak into any text.
TEST(Numbers, IgnoreTheCLibraryLocale) {
    // Systems spell and install locales differently, so the first one that setlocale accepts is
    // used; it returns null for the rest.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n))) break;
    if (!set) GTEST_SKIP() << "no decimal-comma C locale installed";
    // All results are taken while the foreign locale is active, and "C" is put back before any
    // check. The setting belongs to the whole process and would otherwise reach later tests.
    const std::string general = FormatGeneral(2.5), custom = FormatNumber(0.15, "0.0", Locale::Invariant());
    const auto parsed = ParseDouble("2.5");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(general, "2.5");
    EXPECT_EQ(custom, "0.2");
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.value, 2.5);
}

}  // namespace
