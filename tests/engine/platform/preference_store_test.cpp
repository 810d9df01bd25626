/*
 * Checks typed key-value preferences that are kept in prefs.json inside a temporary world's
 * directory. Building a second PreferenceStore on the same world stands in for a restart, because
 * it has to load what the first one wrote. The tests move from lookups, through persistence and
 * damaged files, to a failed write, after which memory and disk hold different values.
 */
#include "engine/platform/preference_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/files.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

using namespace engine;

namespace {

TEST(PreferenceStore, DefaultsForMissingKeysAndForOtherTypes) {
    TempWorld t;
    auto& prefs = t.world.Service<PreferenceStore>();
    EXPECT_EQ(prefs.GetInt("Music"), 0);
    EXPECT_EQ(prefs.GetInt("Music", 3), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Sen", 0.29f), 0.29f);
    EXPECT_EQ(prefs.GetString("Name", "none"), "none");
    prefs.SetInt("Music", 1);
    // The key holds an int, so the float lookup returns the caller's fallback of 5 rather than
    // converting the stored 1.
    EXPECT_FLOAT_EQ(prefs.GetFloat("Music", 5.0f), 5.0f);
    EXPECT_TRUE(prefs.HasKey("Music"));
    // Setting another type replaces the value.
    prefs.SetFloat("Music", 0.5f);
    EXPECT_EQ(prefs.GetInt("Music", 7), 7);
    EXPECT_FALSE(FileExists(t.dir + "/save.json"));
}

TEST(PreferenceStore, EveryChangeIsOnDiskForTheNextStart) {
    TempWorld t;
    {
        PreferenceStore prefs(t.world);
        // Constructing a store writes nothing; the file appears with the first change.
        EXPECT_FALSE(FileExists(prefs.path()));
        prefs.SetInt("Pers", 1);
        EXPECT_TRUE(FileExists(t.dir + "/prefs.json"));
        prefs.SetFloat("Sen", 0.29f);
        prefs.SetString("Who", "n\u00e9 \"quoted\"");
        prefs.SetInt("Point", 4);
        prefs.DeleteKey("Point");
    }
    PreferenceStore again(t.world);
    EXPECT_EQ(again.GetInt("Pers"), 1);
    EXPECT_EQ(again.GetFloat("Sen"), 0.29f);
    EXPECT_EQ(again.GetString("Who"), "n\u00e9 \"quoted\"");
    EXPECT_FALSE(again.HasKey("Point"));
    // The float has to be written in its short form. Widened to double first, 0.29f would print as
    // 0.28999999..., and this search would fail.
    EXPECT_NE(ReadFile(t.dir + "/prefs.json").value.find("0.29"), std::string::npos);
    again.DeleteAll();
    EXPECT_FALSE(PreferenceStore(t.world).HasKey("Pers"));
}

TEST(PreferenceStore, ADamagedFileIsKeptAsideAndTheGameStartsWithDefaults) {
    const char* damaged[] = {"", "{\"entries\": [", "not json", "[]", "{\"entries\": [{\"type\": \"int\", \"value\": 1}]}",
                             "{\"entries\": [{\"key\": \"Music\", \"type\": \"int\", \"value\": \"1\"}]}"};
    for (const char* text : damaged) {
        TempWorld t;
        WriteFileAtomic(t.dir + "/prefs.json", text);
        PreferenceStore prefs(t.world);
        EXPECT_EQ(prefs.GetInt("Music"), 0) << text;
        EXPECT_EQ(ReadFile(t.dir + "/prefs.json.corrupt").value, text);
        // One log entry per damaged file, however it is broken. This is an ASSERT because the next
        // lines index entry 0.
        ASSERT_EQ(t.world.log().Entries().size(), 1u) << text;
        EXPECT_EQ(t.world.log().Entries()[0].level, LogLevel::Error);
        EXPECT_NE(t.world.log().Entries()[0].text.find("prefs.json"), std::string::npos);
        prefs.SetInt("Music", 1);
        EXPECT_EQ(PreferenceStore(t.world).GetInt("Music"), 1) << text;
    }
}

TEST(PreferenceStore, AFailedWriteIsLoggedAndTheValueStaysInMemory) {
    TempWorld t;
    PreferenceStore prefs(t.world);
    prefs.SetInt("Sound", 0);
    {
        FailingWrites full;
        prefs.SetInt("Sound", 1);
    }
    EXPECT_EQ(prefs.GetInt("Sound"), 1);
    EXPECT_FALSE(t.world.log().Entries().empty());
    // The file still holds 0 from the write that succeeded. A 1 would mean the failed write got
    // through, a 9 that the key was lost.
    EXPECT_EQ(PreferenceStore(t.world).GetInt("Sound", 9), 0);
}

}  // namespace
