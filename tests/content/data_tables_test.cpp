// The tuning tables built into the game read cleanly and agree with each other; a bad file is
// refused with a message naming the file and the entry at fault.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/catalogue/data_reader.hpp"
#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_table.hpp"
#include "content/catalogue/road_memes.hpp"
#include "content/catalogue/shop_items.hpp"
#include "content/data_tables.hpp"
#include "content/main_level/house_spots.hpp"
#include "economy/target_point_manager.hpp"

namespace {

using namespace content;

// Reads the built-in tables and checks the links between them, then feeds small broken texts to
// the same kind of readers. A link is a name or a limit in one table that another must satisfy,
// such as the memes a rebirth asks for. The refusal tests expect a DataError and look for part of
// its message, so its wording is held fixed along with the refusal itself.
TEST(DataTables, BuiltInTablesLoadAndAgree) {
    ASSERT_NO_THROW(LoadDataTables());

    ASSERT_FALSE(GameMemes().empty());
    std::set<std::string> memeNames;
    for (const MemeKind& k : GameMemes()) {
        memeNames.insert(k.name);
        EXPECT_GT(k.perSecond, 0) << k.name;
        // The limit must exceed one second of income, or a meme would be full within its first
        // second.
        EXPECT_GT(k.limit, k.perSecond) << k.name;
        // The lookup has to lead back to an entry with the same rebirth name, so saved or required
        // names can be resolved.
        EXPECT_EQ(FindGameMeme(k.rebirthName)->rebirthName, k.rebirthName) << k.name;
    }
    // Each tier the spawner draws from has memes to draw.
    for (MemeTier t : {MemeTier::Common, MemeTier::Type5, MemeTier::Type6, MemeTier::Festival}) {
        // A tier without a single meme would leave the spawner with nothing to pick.
        bool any = false;
        for (const MemeKind& k : GameMemes()) any |= k.tier == t;
        EXPECT_TRUE(any) << TierName(t);
    }
    // The memes each rebirth asks for are memes of the catalogue.
    for (const auto& [stage, names] : game::TargetPointManager::DefaultRequiredMemes()) {
        EXPECT_TRUE(memeNames.count(names.first)) << stage << " " << names.first;
        EXPECT_TRUE(memeNames.count(names.second)) << stage << " " << names.second;
    }

    for (const RoadMeme& m : RoadMemes()) EXPECT_NE(FindRoadMeme(m.rebirthName), nullptr) << m.name;

    // Places open two per rebirth, so a pair never costs less than the pair before.
    const auto& items = ShopItems();
    // Compares each item with the one before it; equal prices pass, only a drop fails.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_GE(items[i].price, items[i - 1].price) << i;

    const HouseTable& houses = HouseSpots();
    // Needs at least one common meme priced at or below the rivals' limit, otherwise no meme of
    // that tier would be cheap enough for their houses.
    bool rivalsStocked = false;
    for (const MemeKind& k : GameMemes())
        rivalsStocked |= k.tier == MemeTier::Common && k.price <= houses.rivalStockMaxPrice;
    EXPECT_TRUE(rivalsStocked);
}

// One refused file: a label for failure output, the reader to call and the text to give it.
struct BadFile {
    const char* what;
    std::function<void(const std::string&)> read;
    std::string text;
    // Part of the message: the file and the entry at fault.
    std::string message;
};

// This and the three functions below fix the file name and any extra argument, so that every
// reader fits the one signature the case table holds.
void ReadMemes(const std::string& text) {
    ReadGameMemes("memes.json", text);
}
void ReadRoad(const std::string& text) {
    // Road memes must state their income, so a missing payout is refused here, while the game's
    // own memes are refused for giving one.
    ReadMemeTable("road_memes.json", text, MemeIncome::Given);
}
void ReadShop(const std::string& text) {
    ReadShopItems("shop_items.json", text);
}
void ReadHouses(const std::string& text) {
    ReadHouseSpots("house_spots.json", text);
}

// The fields of a valid entry without its braces, so that a case can append one bad field and be
// sure nothing else is at fault.
const std::string kTung = R"("name": "Tung", "tier": "common", "weight": 1, "price": 25)";

TEST(DataTables, BadFilesAreRefusedNamingFileAndEntry) {
    const BadFile cases[] = {
        {"not JSON", ReadMemes, R"({"memes": [)", "data/memes.json: not JSON"},
        {"no list", ReadMemes, R"({"memez": []})", "data/memes.json: \"memes\" must be a list"},
        {"empty list", ReadMemes, R"({"memes": []})", "\"memes\" must be a list that is not empty"},
        {"missing price", ReadMemes, R"({"memes": [{"name": "Tung", "tier": "common", "weight": 1}]})",
         "data/memes.json: memes entry 1 (\"Tung\"): has no \"price\""},
        {"negative price", ReadMemes,
         R"({"memes": [{"name": "Tung", "tier": "common", "weight": 1, "price": -5}]})",
         "memes entry 1 (\"Tung\"): \"price\" must be a number above 0"},
        {"price as text", ReadMemes,
         R"({"memes": [{"name": "Tung", "tier": "common", "weight": 1, "price": "25"}]})",
         "\"price\" must be a number"},
        {"unknown tier", ReadMemes,
         R"({"memes": [{"name": "Tung", "tier": "gold", "weight": 1, "price": 25}]})",
         "\"tier\" must be one of"},
        {"misspelt field", ReadMemes, "{\"memes\": [{" + kTung + R"(, "sise": 2}]})",
         "memes entry 1 (\"Tung\"): has an unknown field \"sise\""},
        {"income given where worked out", ReadMemes, "{\"memes\": [{" + kTung + R"(, "payout": 2}]})",
         "unknown field \"payout\""},
        {"repeated name", ReadMemes, "{\"memes\": [{" + kTung + "}, {" + kTung + "}]}",
         "memes entry 2 (\"Tung\"): repeats the name \"Tung\""},
        {"rebirth name of no meme", ReadMemes,
         "{\"memes\": [{" + kTung + R"(, "rebirthName": "Nobody"}]})",
         "\"rebirthName\" \"Nobody\" names no meme"},
        {"colour out of range", ReadMemes, "{\"memes\": [{" + kTung + R"(, "body": [1, 2, 0, 1]}]})",
         "\"body\" must be four numbers from 0 to 1"},
        {"road meme without income", ReadRoad, "{\"memes\": [{" + kTung + "}]}",
         "data/road_memes.json: memes entry 1 (\"Tung\"): has no \"payout\""},
        {"shop key out of order", ReadShop,
         R"({"items": [{"key": "Slap1", "label": "Slap", "type": "bat", "price": 1,
             "color": [1, 1, 1, 1], "strength": 1}]})",
         "data/shop_items.json: \"items\" must list the shop's 22 items, not 1"},
        {"too few spots", ReadHouses,
         R"({"spots": [{"x": 0, "z": 0, "yaw": 0}], "rivals": [{"name": "RED", "wall": [1, 0, 0, 1]}],
             "rivalStockMaxPrice": 10})",
         "data/house_spots.json: has 1 spots for 2 houses"},
        {"spot off the ground", ReadHouses,
         R"({"spots": [{"x": 500, "z": 0, "yaw": 0}], "rivals": [], "rivalStockMaxPrice": 10})",
         "spots entry 1: \"x\" must be a number from"},
    };
    for (const BadFile& c : cases) {
        try {
            c.read(c.text);
            // Reached only if the reader accepted the text. ADD_FAILURE does not stop the test, so
            // the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DataError& e) {
            // Looks for a fragment, because some cases give the whole message and others only the
            // part that matters.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// The shop table's keys are the save keys: a swapped pair would hand saved items to the wrong
// places, so it is refused even with every field in range.
TEST(DataTables, ShopKeysMustFollowTheSaveOrder) {
    // Starts from a copy of the real table, so the swapped keys are the only thing wrong with it.
    std::string text = BuiltInTable(kShopItemsFile).data();
    auto swap = [&](const std::string& a, const std::string& b) {
        size_t i = text.find(a), j = text.find(b);
        ASSERT_NE(i, std::string::npos);
        ASSERT_NE(j, std::string::npos);
        // The later position is replaced first, because the keys differ in length: with quotes,
        // Baseball0 has 11 characters and Slap1 has 7, so changing the earlier one first would
        // shift the other. This relies on the first argument standing before the second in the
        // text.
        text.replace(j, b.size(), a);
        text.replace(i, a.size(), b);
    };
    // The quotes are part of the search, so Slap1 cannot match a longer key that merely begins the
    // same way.
    swap("\"Baseball0\"", "\"Slap1\"");
    try {
        ReadShopItems(kShopItemsFile, text);
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        // After the swap the first entry carries Slap1, and the message must name both the key
        // found and the key expected there.
        EXPECT_NE(std::string(e.what()).find("items entry 1 (\"Slap1\"): \"key\" must be \"Baseball0\""),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
