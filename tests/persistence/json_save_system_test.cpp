/*
 * Drives the key-value save store through its static calls and compares three things: what the
 * getters return, the text of save.json in the world's data folder, and the captured log lines.
 * State belongs to the world passed in, which reads its file at the first store call and then
 * answers from memory, so a test puts its file in place before that call. Setters and SaveNow
 * write the whole set of values back. The later tests feed in damaged files, out-of-range numbers
 * and failing writes, and expect the store to keep running while the old data stays on disk under
 * some name.
 */
#include "persistence/json_save_system.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/files.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

using engine::LogLevel;
using game::JsonSaveSystem;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder and world, so no value, file or log line carries over. The store
// has not been touched when the test body starts, which is why WriteSave can still decide what
// gets loaded.
class SaveStore : public ::testing::Test {
protected:
    std::string SavePath() const { return t.dir + "/save.json"; }
    std::string FileText() const { return engine::ReadFile(SavePath()).value; }
    // ASSERT_TRUE returns from this helper alone: a failed write marks the test as failed, but its
    // body runs on.
    void WriteSave(const std::string& text) { ASSERT_TRUE(engine::WriteFileAtomic(SavePath(), text).ok); }
    // One item per row, in the writer's own layout.
    static std::string Items(std::initializer_list<std::array<const char*, 3>> rows) {
        std::string s = "{\"items\": [";
        const char* sep = "";
        for (const auto& r : rows) {
            // The three texts go in unescaped, so a caller has to supply JSON escapes itself. A
            // row value written as "2.5\\t" in C++ puts a backslash and a t into the file, which
            // JSON reads as a tab.
            s += sep + std::string("{\"key\": \"") + r[0] + "\", \"value\": \"" + r[1] + "\", \"type\": \"" + r[2] + "\"}";
            // The separator starts out empty and becomes a comma after the first row, so the list
            // has no leading or trailing comma, which strict JSON would reject.
            sep = ", ";
        }
        return s + "]}";
    }
    // A reference to the world's own list, so a size taken later in a test also counts the lines
    // added since.
    const std::vector<engine::LogEntry>& Log() { return t.world.log().Entries(); }

    TempWorld t;
    // Refers into t and so has to be declared after it, because members are initialised in
    // declaration order.
    engine::World& w = t.world;
};

// A missing file is a normal state and not an error: reading neither creates it nor logs.
TEST_F(SaveStore, FirstStartWithoutAFileReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 100), 100);
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "Money"));
    EXPECT_FALSE(engine::FileExists(SavePath()));
    EXPECT_TRUE(Log().empty());
}

TEST_F(SaveStore, WritesTheDocumentedLayout) {
    JsonSaveSystem::SetDouble(w, "Money", 100);
    // Comparing the whole text fixes the four-space indent, the member order, the missing final
    // newline and the fact that a number is stored as quoted text.
    EXPECT_EQ(FileText(),
              "{\n"
              "    \"items\": [\n"
              "        {\n"
              "            \"key\": \"Money\",\n"
              "            \"value\": \"100\",\n"
              "            \"type\": \"System.Double\"\n"
              "        }\n"
              "    ]\n"
              "}");
}

// Pins the exact spelling of numbers and booleans. Large and small numbers use an upper-case E
// with a signed exponent of at least two digits, so 1e7f becomes 1E+07 and 1.5e-5 becomes 1.5E-05,
// and booleans are capitalised.
TEST_F(SaveStore, EachTypeWritesItsNameAndText) {
    JsonSaveSystem::SetInt(w, "NumSlot", -3);
    JsonSaveSystem::SetFloat(w, "Multi", 2.5f);
    JsonSaveSystem::SetDouble(w, "Money", 1e15);
    JsonSaveSystem::SetBool(w, "Flag", true);
    JsonSaveSystem::SetString(w, "Name", "say \"hi\"\n");
    JsonSaveSystem::SetFloat(w, "Big", 1e7f);
    JsonSaveSystem::SetDouble(w, "Small", 1.5e-5);
    JsonSaveSystem::SetBool(w, "Off", false);
    // Builds one entry at its final indentation without the comma after it. The value has to be
    // given in its JSON-escaped form, as the Name entry below does.
    auto item = [](const char* key, const char* value, const char* type) {
        return std::string("        {\n            \"key\": \"") + key + "\",\n            \"value\": \"" + value +
               "\",\n            \"type\": \"" + type + "\"\n        }";
    };
    // Entries are expected in the order in which the keys were first set, not sorted by name.
    EXPECT_EQ(FileText(), "{\n    \"items\": [\n" + item("NumSlot", "-3", "System.Int32") + ",\n" +
                              item("Multi", "2.5", "System.Single") + ",\n" +
                              item("Money", "1E+15", "System.Double") + ",\n" +
                              item("Flag", "True", "System.Boolean") + ",\n" +
                              item("Name", "say \\\"hi\\\"\\n", "System.String") + ",\n" +
                              item("Big", "1E+07", "System.Single") + ",\n" +
                              item("Small", "1.5E-05", "System.Double") + ",\n" +
                              item("Off", "False", "System.Boolean") + "\n    ]\n}");
}

// Reading is more lenient than writing: numbers and booleans may have white space around them, a
// number may carry a plus sign or a lower-case e, and booleans match in any mix of case. The empty
// log shows that none of this counts as a repair.
TEST_F(SaveStore, ReadsEachTypeFromItsText) {
    WriteSave(Items({{"i", " -42 ", "System.Int32"},
                     {"plus", "+7", "System.Int32"},
                     {"f", "1.5E-05", "System.Single"},
                     {"fw", "  2.5\\t", "System.Single"},
                     {"d", "1E+15", "System.Double"},
                     {"de", "-2.5e3", "System.Double"},
                     {"b", "tRuE", "System.Boolean"},
                     {"b2", " false ", "System.Boolean"},
                     {"s", " keep spaces ", "System.String"},
                     {"empty", "", "System.String"}}));
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "i", 0), -42);
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "plus", 0), 7);
    EXPECT_EQ(JsonSaveSystem::GetFloat(w, "f", 0), 1.5e-5f);
    EXPECT_EQ(JsonSaveSystem::GetFloat(w, "fw", 0), 2.5f);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "d", 0), 1e15);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "de", 0), -2500.0);
    EXPECT_TRUE(JsonSaveSystem::GetBool(w, "b", false));
    EXPECT_FALSE(JsonSaveSystem::GetBool(w, "b2", true));
    // Strings are the exception to trimming, since spaces may be part of the text.
    EXPECT_EQ(JsonSaveSystem::GetString(w, "s", "x"), " keep spaces ");
    // A stored empty string is a real value, so the fallback "x" must not replace it.
    EXPECT_EQ(JsonSaveSystem::GetString(w, "empty", "x"), "");
    EXPECT_TRUE(Log().empty());
}

TEST_F(SaveStore, ValuesSurviveARestartBitForBit) {
    // One third and 0.1 + 0.2 have no short decimal form. The sum is 0.30000000000000004 as a
    // double, so a writer that rounded to 0.3 would read back a different number and fail the
    // exact comparison.
    const float f = 1.0f / 3.0f;
    const double d = 0.1 + 0.2;
    JsonSaveSystem::SetFloat(w, "f", f);
    JsonSaveSystem::SetDouble(w, "d", d);
    JsonSaveSystem::SetString(w, "s", "Tralalero \u00e9");
    engine::WorldSettings again;
    again.dataDir = t.dir;
    // A second world on the same folder stands in for the restart: it shares no memory with the
    // first, so its values can have come from the file alone.
    engine::World next(again);
    EXPECT_EQ(JsonSaveSystem::GetFloat(next, "f", 0), f);
    EXPECT_EQ(JsonSaveSystem::GetDouble(next, "d", 0), d);
    EXPECT_EQ(JsonSaveSystem::GetString(next, "s", ""), "Tralalero \u00e9");
}

TEST_F(SaveStore, LoadsAFileWrittenByAnotherProgram) {
    // Another layout, members in another order, unknown members, a byte order mark.
    WriteSave(
        "\xEF\xBB\xBF{\"version\":2,\"items\":[{\"type\":\"System.Double\",\"note\":[1,2],\"value\":\"250.5\","
        "\"key\":\"Money\"},\n\t{ \"value\" : \"3\" , \"key\" : \"NumSlot\" , \"type\" : \"System.Int32\" }],"
        "\"extra\":{\"a\":null}}");
    // Members are found by name, so their order, the spacing and the extra members at both levels
    // make no difference, and the empty log shows they are skipped without a message.
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 0), 250.5);
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "NumSlot", 0), 3);
    EXPECT_TRUE(Log().empty());
}

TEST_F(SaveStore, ADecimalCommaLocaleStillWritesAPoint) {
    engine::WorldSettings comma;
    // German number format would turn 2.5 into "2,5", a text the store refuses to parse as a
    // number.
    comma.locale = engine::Locale::FromName("de_DE.UTF-8");
    TempWorld device(comma);
    JsonSaveSystem::SetFloat(device.world, "Multi", 2.5f);
    EXPECT_NE(engine::ReadFile(device.dir + "/save.json").value.find("\"value\": \"2.5\""), std::string::npos);
    // Reading the file back under the default locale shows that a save can move between devices
    // with different settings.
    engine::WorldSettings other;
    other.dataDir = device.dir;
    engine::World elsewhere(other);
    EXPECT_EQ(JsonSaveSystem::GetFloat(elsewhere, "Multi", 1), 2.5f);
}

TEST_F(SaveStore, ABadValueLogsTheParserMessageAndIsDropped) {
    WriteSave(Items({{"Money", "abc", "System.Double"}, {"Multi", "2.5", "System.Single"}}));
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 100), 100);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].level, LogLevel::Error);
    EXPECT_EQ(Log()[0].text, "Failed to parse abc as System.Double: The input string 'abc' was not in a correct format.");
    // The write is made from memory, which the bad item never reached, so "abc" disappears from
    // the file while its valid neighbour Multi stays.
    JsonSaveSystem::SaveNow(w);
    EXPECT_EQ(FileText().find("abc"), std::string::npos);
    EXPECT_NE(FileText().find("Multi"), std::string::npos);
}

// Two kinds of failure with different messages: text in the wrong form, and a well-formed number
// that the type cannot hold. 3000000000 is above the Int32 maximum of 2147483647, and 1e39 is
// above the largest float, about 3.4e38, though it would fit a double. The limit therefore depends
// on the stored type.
TEST_F(SaveStore, TextsThatFailToParse) {
    const struct {
        const char* value;
        const char* type;
        const char* log;
    } rows[] = {
        {"1.5", "System.Int32", "Failed to parse 1.5 as System.Int32: The input string '1.5' was not in a correct format."},
        {"3000000000", "System.Int32",
         "Failed to parse 3000000000 as System.Int32: Value was either too large or too small for an Int32."},
        {"2,5", "System.Single", "Failed to parse 2,5 as System.Single: The input string '2,5' was not in a correct format."},
        {"yes", "System.Boolean", "Failed to parse yes as System.Boolean: String 'yes' was not recognized as a valid Boolean."},
        // The balance is always a number: no NaN and no infinity gets in.
        {"NaN", "System.Double", "Failed to parse NaN as System.Double: The input string 'NaN' was not in a correct format."},
        {"-Infinity", "System.Double",
         "Failed to parse -Infinity as System.Double: The input string '-Infinity' was not in a correct format."},
        {"1e400", "System.Double", "Failed to parse 1e400 as System.Double: Value was either too large or too small for a Double."},
        {"1e39", "System.Single", "Failed to parse 1e39 as System.Single: Value was either too large or too small for a Single."},
    };
    for (const auto& row : rows) {
        // Each row needs a new world, because a store that has loaded once does not look at the
        // file again.
        TempWorld fresh;
        engine::WriteFileAtomic(fresh.dir + "/save.json", Items({{"k", row.value, row.type}}));
        // This call is also what triggers the load, so it has to come before the log is searched.
        EXPECT_FALSE(JsonSaveSystem::HasKey(fresh.world, "k")) << row.value;
        EXPECT_TRUE(fresh.world.log().Contains(LogLevel::Error, row.log)) << row.log;
    }
}

TEST_F(SaveStore, AnUnknownTypeIsWarnedAboutAndDropped) {
    WriteSave(Items({{"a", "1", "System.Int64"}, {"b", "1", "system.int32"}, {"c", "1", "System.Int32"}}));
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "a"));
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "b"));  // type names are case-sensitive
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "c", 0), 1);
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Unsupported type: System.Int64"));
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Unsupported type: system.int32"));
    EXPECT_EQ(Log().size(), 2u);
}

// The item's missing member decides the message: without a value the parser reports null, and
// without a type the type name counts as empty and unsupported.
TEST_F(SaveStore, AnItemWithoutValueOrTypeIsDropped) {
    WriteSave(R"({"items": [{"key": "a", "type": "System.Int32"}, {"key": "b", "value": "1"},
                            {"key": "c", "type": "System.String"}, {"key": "d", "value": "4", "type": "System.Int32"}]})");
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "a"));
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "b"));
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "c"));
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "d", 0), 4);
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Failed to parse  as System.Int32: Value cannot be null."));
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "Unsupported type: "));
    // A missing value or type costs just that item. No copy is kept aside, unlike for a member of
    // the wrong JSON kind, which the recovery tests cover.
    EXPECT_FALSE(engine::FileExists(SavePath() + ".corrupt"));
}

TEST_F(SaveStore, TheLaterDuplicateWins) {
    WriteSave(Items({{"Money", "5", "System.Double"}, {"Money", "7", "System.Int32"}, {"Rebirth", "2", "System.Int32"},
                     {"Rebirth", "x", "System.Int32"}}));
    // A key holds one value with one type. The later Int32 7 replaces the Double 5 altogether, so
    // asking for a double below gives the fallback -1 and not 5.
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "Money", 0), 7);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", -1), -1);
    // A later item that makes no value does not remove the earlier one.
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "Rebirth", 0), 2);
}

// The type is part of the match: a getter of another type returns its fallback, even where a
// conversion would lose nothing, such as int 5 to double. The fallbacks differ from the stored 5,
// so a silent conversion would show.
TEST_F(SaveStore, GettersNeverConvertBetweenTypes) {
    JsonSaveSystem::SetDouble(w, "d", 5);
    JsonSaveSystem::SetInt(w, "i", 5);
    JsonSaveSystem::SetFloat(w, "f", 5);
    JsonSaveSystem::SetBool(w, "b", true);
    JsonSaveSystem::SetString(w, "s", "5");
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "d", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetFloat(w, "d", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetFloat(w, "i", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "i", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "f", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "b", -1), -1);
    EXPECT_FALSE(JsonSaveSystem::GetBool(w, "i", false));
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "s", -1), -1);
    EXPECT_EQ(JsonSaveSystem::GetString(w, "i", "none"), "none");
    // The failed lookups above must not have removed anything; HasKey ignores the type.
    for (const char* key : {"d", "i", "f", "b", "s"}) EXPECT_TRUE(JsonSaveSystem::HasKey(w, key)) << key;
    // Setting a key again replaces its type too.
    JsonSaveSystem::SetInt(w, "d", 9);
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "d", -1), 9);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "d", -1), -1);
}

// Near-identical spellings are separate keys, so a key's exact letters are part of the save format
// and changing them would orphan the stored value.
TEST_F(SaveStore, KeysAreCaseSensitive) {
    JsonSaveSystem::SetInt(w, "Rebirth", 3);
    JsonSaveSystem::SetInt(w, "Rebith", 1);
    EXPECT_EQ(JsonSaveSystem::GetInt(w, "Rebirth", 0), 3);
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "rebirth"));
}

TEST_F(SaveStore, WritePolicy) {
    JsonSaveSystem::SetInt(w, "NumSlot", 1);
    // Every setter writes, also with an unchanged value.
    fs::remove(SavePath());
    // The file was just removed, so its return proves a write took place even though the value is
    // the same.
    JsonSaveSystem::SetInt(w, "NumSlot", 1);
    EXPECT_TRUE(engine::FileExists(SavePath()));
    // Removing nothing writes nothing.
    fs::remove(SavePath());
    JsonSaveSystem::DeleteKey(w, "Absent");
    EXPECT_FALSE(engine::FileExists(SavePath()));
    JsonSaveSystem::DeleteKey(w, "NumSlot");
    // Deleting the last key still writes, leaving a file with an empty array, whereas DeleteAll
    // below leaves no file.
    EXPECT_NE(FileText().find("\"items\": []"), std::string::npos) << FileText();
    // DeleteAll deletes the file and writes nothing.
    JsonSaveSystem::SetDouble(w, "Money", 5);
    JsonSaveSystem::SetInt(w, "Rebirth", 2);
    JsonSaveSystem::DeleteAll(w);
    EXPECT_FALSE(engine::FileExists(SavePath()));
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "Money"));
    JsonSaveSystem::SetInt(w, "NumSlot", 1);
    // The expected text is built with a single item. If DeleteAll had cleared the file but not the
    // memory, Money and Rebirth would reappear in this write.
    JsonSaveSystem::SerializationWrapper expected;
    expected.items.push_back({"NumSlot", "1", "System.Int32"});
    EXPECT_EQ(FileText(), expected.ToJson());
    // SaveNow writes unconditionally.
    fs::remove(SavePath());
    JsonSaveSystem::SaveNow(w);
    EXPECT_EQ(FileText(), expected.ToJson());
    EXPECT_TRUE(Log().empty());
}

TEST_F(SaveStore, AFileChangedBehindTheStoreIsOverwrittenAtTheNextWrite) {
    JsonSaveSystem::SetInt(w, "A", 1);
    WriteSave(Items({{"B", "2", "System.Int32"}}));
    // The SetInt above already loaded the store, so memory is the authority from then on and the
    // new file content goes unseen.
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "B"));
    JsonSaveSystem::SetInt(w, "C", 3);
    EXPECT_EQ(FileText().find("\"B\""), std::string::npos);
}

// When the document as a whole cannot be used, the file is moved to save.json.corrupt and the
// store begins empty. Valid JSON of the wrong shape, such as [] or {}, is treated like text that
// does not parse.
TEST(SaveStoreRecovery, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* text;
        const char* problem;
    } rows[] = {
        {"", "empty"},
        {"{\"items\": [{\"key\": \"Money\", \"val", "not JSON"},
        {"<save/>", "not JSON"},
        {"[]", "not a JSON object"},
        {"{}", "no \"items\" array"},
        {"{\"items\": {}}", "no \"items\" array"},
    };
    for (const auto& row : rows) {
        TempWorld t;
        const std::string path = t.dir + "/save.json";
        engine::WriteFileAtomic(path, row.text);
        EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", 100), 100) << row.text;
        EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "a")) << row.text;  // nothing half-loaded
        // Two store calls have been made by now, so a single line also shows that the failed load
        // is not repeated.
        ASSERT_EQ(t.world.log().Entries().size(), 1u) << row.text;
        const engine::LogEntry& e = t.world.log().Entries()[0];
        EXPECT_EQ(e.level, LogLevel::Error);
        EXPECT_NE(e.text.find(path), std::string::npos) << e.text;
        EXPECT_NE(e.text.find(row.problem), std::string::npos) << e.text;
        EXPECT_EQ(engine::ReadFile(path + ".corrupt").value, row.text);
        // The damaged file is renamed, not copied, which leaves the path free for the fresh save.
        EXPECT_FALSE(engine::FileExists(path));
        // The game goes on and saves afresh.
        JsonSaveSystem::SetDouble(t.world, "Money", 50);
        EXPECT_TRUE(engine::FileExists(path));
        // Saving afresh must not touch the copy, the one place where the player's old data still
        // exists.
        EXPECT_EQ(engine::ReadFile(path + ".corrupt").value, row.text);
    }
}

// Here the document is sound and one item is malformed, so the rest is loaded. Positions in the
// messages count from zero: the bad item sits between NumSlot and Multi and is reported as item 1.
TEST(SaveStoreRecovery, ABadItemIsDroppedAloneAndKeptInACopy) {
    const struct {
        const char* bad;
        const char* problem;
    } rows[] = {
        {"7", "item 1 is not an object"},
        {"{\"value\": \"1\", \"type\": \"System.Int32\"}", "item 1 has no \"key\""},
        {"{\"key\": 1, \"value\": \"1\", \"type\": \"System.Int32\"}", "item 1 has a \"key\" that is not a string"},
        {"{\"key\": \"Money\", \"value\": 100, \"type\": \"System.Double\"}",
         "item 1 (\"Money\") has a \"value\" that is not a string"},
        {"{\"key\": \"Money\", \"value\": \"2\", \"type\": null}", "item 1 (\"Money\") has a \"type\" that is not a string"},
    };
    for (const auto& row : rows) {
        TempWorld t;
        const std::string path = t.dir + "/save.json";
        const std::string text = std::string("{\"items\": [{\"key\": \"NumSlot\", \"value\": \"3\", \"type\": \"System.Int32\"}, ") +
                                 row.bad + ", {\"key\": \"Multi\", \"value\": \"2.5\", \"type\": \"System.Single\"}]}";
        engine::WriteFileAtomic(path, text);
        EXPECT_EQ(JsonSaveSystem::GetInt(t.world, "NumSlot", 0), 3) << row.bad;
        EXPECT_EQ(JsonSaveSystem::GetFloat(t.world, "Multi", 1), 2.5f) << row.bad;
        EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", 100), 100) << row.bad;
        ASSERT_EQ(t.world.log().Entries().size(), 1u) << row.bad;
        const engine::LogEntry& e = t.world.log().Entries()[0];
        EXPECT_EQ(e.level, LogLevel::Error);
        EXPECT_NE(e.text.find(row.problem), std::string::npos) << e.text;
        EXPECT_NE(e.text.find("kept in " + path + ".corrupt"), std::string::npos) << e.text;
        // The original stays in use until the next write and whole in the copy.
        EXPECT_EQ(engine::ReadFile(path).value, text);
        EXPECT_EQ(engine::ReadFile(path + ".corrupt").value, text);
    }
}

// A directory under the file's name can be neither read nor replaced by a file. It has to be out
// of the way before the SetDouble below can create save.json.
TEST(SaveStoreRecovery, AFolderInPlaceOfTheFileIsReportedAndMovedAside) {
    TempWorld t;
    const std::string path = t.dir + "/save.json";
    fs::create_directory(path);
    EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", 100), 100);
    ASSERT_EQ(t.world.log().Entries().size(), 1u);
    EXPECT_NE(t.world.log().Entries()[0].text.find(path), std::string::npos);
    JsonSaveSystem::SetDouble(t.world, "Money", 50);
    EXPECT_TRUE(engine::FileExists(path));
}

// The ranged getters replace a stored value outside the limits with the nearer limit and log a
// warning, so -7 in 0 to 13 gives 0 and 2147483647 gives 13. Both limits are allowed values: 13
// passes unchanged and without a log line.
TEST(SaveStoreRanges, OutOfRangeValuesAreClampedWithTheirKeyNamed) {
    const struct {
        const char* type;
        const char* stored;
        double expected;
        const char* logged;  // empty: no log line
    } rows[] = {
        {"System.Int32", "-7", 0, "\"K\" = -7 is outside 0 to 13; using 0"},
        {"System.Int32", "2147483647", 13, "\"K\" = 2147483647 is outside 0 to 13; using 13"},
        {"System.Int32", "13", 13, ""},
        {"System.Double", "-5", 0, "\"K\" = -5 is outside 0 to 13; using 0"},
        {"System.Double", "1E+300", 13, "using 13"},
        {"System.Single", "-3", 0, "\"K\" = -3 is outside 0 to 13; using 0"},
        {"System.Single", "0.5", 0.5, ""},
    };
    for (const auto& row : rows) {
        TempWorld t;
        engine::WriteFileAtomic(t.dir + "/save.json", std::string("{\"items\": [{\"key\": \"K\", \"value\": \"") +
                                                          row.stored + "\", \"type\": \"" + row.type + "\"}]}");
        double got = 0;
        // The getter has to match the stored type, or it would return the fallback. The fallback 4
        // equals no expected result, so such a mix-up would fail the test.
        if (std::string(row.type) == "System.Int32") got = JsonSaveSystem::GetIntInRange(t.world, "K", 4, 0, 13);
        if (std::string(row.type) == "System.Double") got = JsonSaveSystem::GetDoubleInRange(t.world, "K", 4, 0, 13);
        if (std::string(row.type) == "System.Single") got = JsonSaveSystem::GetFloatInRange(t.world, "K", 4, 0, 13);
        EXPECT_EQ(got, row.expected) << row.stored;
        const auto& log = t.world.log().Entries();
        if (*row.logged == 0) {
            EXPECT_TRUE(log.empty()) << row.stored;
        } else {
            ASSERT_EQ(log.size(), 1u) << row.stored;
            EXPECT_EQ(log[0].level, LogLevel::Warning);
            EXPECT_NE(log[0].text.find(row.logged), std::string::npos) << log[0].text;
        }
    }
}

// A refused number leaves the key as it was: Money keeps 250, and Multi, which had no value, does
// not come into being. This matches the loader, which rejects the same values as text.
TEST_F(SaveStore, ANonFiniteNumberIsNeverStored) {
    JsonSaveSystem::SetDouble(w, "Money", 250);
    JsonSaveSystem::SetDouble(w, "Money", INFINITY);
    JsonSaveSystem::SetFloat(w, "Multi", NAN);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 0), 250);
    EXPECT_FALSE(JsonSaveSystem::HasKey(w, "Multi"));
    // The fragment "nf" catches both "inf" and "Infinity", however the first letter is cased.
    EXPECT_EQ(FileText().find("nf"), std::string::npos);
    EXPECT_EQ(FileText().find("NaN"), std::string::npos);
    EXPECT_EQ(Log().size(), 2u);
}

// Each kept copy takes the next free name: .corrupt first, then .corrupt.1 and .corrupt.2. A
// second damaged save therefore cannot wipe out the first one.
TEST(SaveStoreRecovery, AnEarlierKeptCopyIsNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.path() + "/save.json";
    for (int run = 0; run < 3; ++run) {
        engine::WriteFileAtomic(path, "broken " + std::to_string(run));
        engine::WorldSettings s;
        s.dataDir = dir.path();
        // A new world per run, since loading happens once per world. The folder outlives all
        // three, so the copies add up.
        engine::World world(s);
        world.log().Capture();
        // Needed for its side effect too: without a store call the broken file would not be loaded
        // or moved.
        EXPECT_FALSE(JsonSaveSystem::HasKey(world, "Money"));
    }
    EXPECT_EQ(engine::ReadFile(path + ".corrupt").value, "broken 0");
    EXPECT_EQ(engine::ReadFile(path + ".corrupt.1").value, "broken 1");
    EXPECT_EQ(engine::ReadFile(path + ".corrupt.2").value, "broken 2");
}

TEST_F(SaveStore, AFailedWriteKeepsTheOldFileAndTheGameRunning) {
    JsonSaveSystem::SetDouble(w, "Money", 100);
    const std::string before = FileText();
    {
        // Writes fail until the end of this block, so the change to 40 reaches memory but not the
        // disk.
        FailingWrites full;
        JsonSaveSystem::SetDouble(w, "Money", 40);
    }
    EXPECT_EQ(FileText(), before);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_EQ(Log()[0].level, LogLevel::Error);
    EXPECT_NE(Log()[0].text.find(SavePath()), std::string::npos) << Log()[0].text;
    // Memory and file now disagree, 40 against 100, and the game goes on with the newer value.
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 0), 40);
    // Once the disk takes writes again, the next change saves everything.
    JsonSaveSystem::SetInt(w, "NumSlot", 1);
    // The setter was for NumSlot, yet 40 arrives as well, because a write stores all values and
    // not just the changed one.
    EXPECT_NE(FileText().find("\"40\""), std::string::npos);
    EXPECT_EQ(fs::directory_iterator(t.dir)->path().filename(), "save.json");
}

TEST_F(SaveStore, AReadOnlyFolderKeepsTheOldFile) {
    // Root may write to a folder whatever its mode, so the write would succeed and the test could
    // not show anything.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    JsonSaveSystem::SetDouble(w, "Money", 100);
    const std::string before = FileText();
    // Mode 0555 takes away the right to create, rename or remove entries in the folder; the save
    // file's own mode stays as it is.
    chmod(t.dir.c_str(), 0555);
    JsonSaveSystem::SetDouble(w, "Money", 40);
    // Restored ahead of the checks, so that the folder's content can be removed again whatever
    // they find.
    chmod(t.dir.c_str(), 0755);
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(JsonSaveSystem::GetDouble(w, "Money", 0), 40);
    EXPECT_EQ(Log().size(), 1u);
}

TEST(SaveStoreFolder, AWorldWithoutADataFolderKeepsValuesInMemory) {
    // Default settings name no data folder, so there is nowhere to write.
    engine::World world;
    world.log().Capture();
    JsonSaveSystem::SetInt(world, "NumSlot", 2);
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "NumSlot", 0), 2);
    // One warning covers the set and the get together, and it is a warning rather than an error
    // because the values still work for as long as the world lives.
    EXPECT_EQ(world.log().Entries().size(), 1u);
    EXPECT_EQ(world.log().Entries()[0].level, LogLevel::Warning);
}

}  // namespace
