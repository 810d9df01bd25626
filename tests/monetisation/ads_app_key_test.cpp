// The advertising key setting: which source wins, malformed overrides skipped, and the key
// never reaching the log.
#include "monetisation/ads_app_key.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "engine/platform/ads_sdk.hpp"
#include "monetisation/ads_manager.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

// Resolves the advertising key under different mixes of environment variable and key file, then
// starts a real manager on the file's key. Each case puts its sources in place first, resolves in
// a fresh temporary world, and searches that world's log for key text. The environment belongs to
// the whole process, so ScopedEnv guards it around each case.
const std::string kEnvKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
// Differs from the environment key, so the result shows which source won.
const std::string kFileKey = "fedcba9876543210fedcba9876543210fedcba9876543210";

// Sets or clears the variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before setenv or unsetenv can invalidate the pointer from
        // getenv.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An old value that was empty is set again as empty; only a variable that was absent is
        // removed.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

void WriteKeyFile(const std::string& dir, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir + "/" + kAdsAppKeyFileName) << text;
}

bool LogMentions(engine::World& world, const std::string& text) {
    // Looks for a substring, so a key inside a longer message is found too.
    for (const auto& e : world.log().Entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

TEST(AdsAppKey, SourcesInOrderMalformedOnesSkipped) {
    struct Case {
        const char* name;
        std::optional<std::string> env;
        std::optional<std::string> file;
        std::string expected;
        bool warns;
    };
    const std::string def = AdsManager::kDefaultAppKey;
    const Case cases[] = {
        {"nothing set", std::nullopt, std::nullopt, def, false},
        {"environment", kEnvKey, std::nullopt, kEnvKey, false},
        {"environment before file", kEnvKey, kFileKey + "\n", kEnvKey, false},
        {"file, trimmed", std::nullopt, "  " + kFileKey + "\r\n", kFileKey, false},
        {"empty environment is unset", std::string(), kFileKey, kFileKey, false},
        {"malformed environment", "NOT-A-KEY-0123", kFileKey, kFileKey, true},
        {"uppercase file", std::nullopt, "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF", def,
         true},
        {"short file", std::nullopt, kFileKey.substr(1), def, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv env(kAdsAppKeyVariable, c.env);
        TempWorld tw;
        if (c.file) WriteKeyFile(tw.dir, *c.file);
        EXPECT_EQ(ResolveAdsAppKey(tw.world, def), c.expected);
        EXPECT_EQ(tw.world.log().Entries().empty(), !c.warns);
        for (const std::string& key : {kEnvKey, kFileKey, def})
            EXPECT_FALSE(LogMentions(tw.world, key));
        // An empty string is found in any entry, so only real values are searched for, malformed
        // ones included.
        if (c.env && !c.env->empty()) {
            EXPECT_FALSE(LogMentions(tw.world, *c.env));
        }
    }
}

TEST(AdsAppKey, ManagerInitialisesWithTheOverrideAndNeverLogsIt) {
    // Cleared because the environment wins over the file.
    ScopedEnv env(kAdsAppKeyVariable, std::nullopt);
    TempWorld tw;
    WriteKeyFile(tw.dir, kFileKey);
    tw.world.BeginBuild();
    AdsManager& ads = tw.world.CreateObject("Ads").AddComponent<AdsManager>();
    tw.world.EndBuild();
    tw.world.Run(5);
    EXPECT_EQ(ads.appKey, kFileKey);
    EXPECT_TRUE(ads._isSdkInitialized);
    EXPECT_TRUE(tw.world.Service<engine::AdsSdk>().isInitialized());
    EXPECT_FALSE(LogMentions(tw.world, kFileKey));
}

}  // namespace
}  // namespace game
