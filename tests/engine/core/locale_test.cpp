/*
 * Checks which decimal and group separators a locale name yields, and which environment variable
 * supplies that name. The table test calls Locale::FromName directly. The fixture test goes
 * through Locale::FromEnvironment, which reads process-wide state, so the fixture clears the
 * variables before the test and restores them after it.
 */
#include "engine/core/locale.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

using namespace engine;

namespace {

TEST(Locale, NamesPickTheirSeparators) {
    // Case and suffixes do not matter ("DE_at", "es_ES@euro"), but the region can: de_CH differs
    // from de. "\xC2\xA0" is the UTF-8 form of the no-break space.
    const struct {
        const char* name;
        const char* decimal;
        const char* group;
    } rows[] = {
        {"C", ".", ","},
        {"POSIX", ".", ","},
        {"", ".", ","},
        {"en_US.UTF-8", ".", ","},
        {"en_GB", ".", ","},
        {"ja_JP.UTF-8", ".", ","},
        {"de_DE.UTF-8", ",", "."},
        {"de", ",", "."},
        {"DE_at", ",", "."},
        {"de_CH.UTF-8", ".", "'"},
        {"fr_FR.UTF-8", ",", "\xC2\xA0"},
        {"ru_RU.UTF-8", ",", "\xC2\xA0"},
        {"es_ES@euro", ",", "."},
        {"pt_BR", ",", "."},
        {"it_IT", ",", "."},
        {"nl_NL", ",", "."},
        {"pl_PL", ",", "\xC2\xA0"},
        {"tr_TR", ",", "."},
        {"sv_SE", ",", "\xC2\xA0"},
        {"da_DK", ",", "."},
        {"fi_FI", ",", "\xC2\xA0"},
        {"nb_NO", ",", "\xC2\xA0"},
        {"cs_CZ", ",", "\xC2\xA0"},
        {"uk_UA.UTF-8", ",", "\xC2\xA0"},
    };
    for (const auto& row : rows) {
        Locale l = Locale::FromName(row.name);
        EXPECT_EQ(l.decimalSeparator, row.decimal) << row.name;
        EXPECT_EQ(l.groupSeparator, row.group) << row.name;
    }
}

// Sets the three variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVars) {
            const char* old = getenv(v);
            // nullopt records a variable that was not set, which TearDown must unset again rather
            // than set to empty.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < 3; ++i) {
            if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
            else unsetenv(kVars[i]);
        }
    }
    static constexpr const char* kVars[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, LcAllThenLcNumericThenLang) {
    // SetUp has unset all three, so this is the fallback.
    EXPECT_EQ(Locale::FromEnvironment().decimalSeparator, ".");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Locale::FromEnvironment().decimalSeparator, ",");
    setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(Locale::FromEnvironment().decimalSeparator, ".");
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Locale::FromEnvironment().decimalSeparator, ",");
    // An empty variable does not count as set.
    setenv("LC_ALL", "", 1);
    // The point comes from LC_NUMERIC (en_US); had LANG (de_DE) been used, this would be a comma.
    EXPECT_EQ(Locale::FromEnvironment().decimalSeparator, ".");
}

}  // namespace
