// Test scene for the player's house: its templates, the meme file's helpers and a fixture that
// starts the house on a fresh data folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "economy/target_point_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "monetisation/ads_manager.hpp"
#include "persistence/json_save_system.hpp"
#include "support/house_fixture.hpp"
#include "support/temp_world.hpp"
#include "support/write_failure.hpp"

namespace game {
namespace base_test {

namespace fs = std::filesystem;
using support::Base;
using support::BaseSpec;
using support::MemeKind;
using support::MemeTemplateOf;

// Helpers that put a chosen save in a data folder, start the house on it and look at the result.
// FileOf makes the text, WriteText stores it at MemeFile, and StartPlayerHouse must come after
// that, because the house restores its memes when it starts. UnitOn, LogHas and FileNames then
// read the slots, the log and the file. This constant is the length of the one frame that the
// start runs.
constexpr double kFrame = 1.0 / 60.0;

// "TungGold" has the rebirth name "Tung", so two different templates count as the same meme for a
// rebirth.
inline std::vector<engine::Template> Catalogue() {
    return {MemeTemplateOf({.name = "Tung", .rebirthName = "Tung"}),
            MemeTemplateOf({.name = "Boneca", .rebirthName = "Boneca"}),
            MemeTemplateOf({.name = "Brr", .rebirthName = "Brr"}),
            MemeTemplateOf({.name = "TungGold", .rebirthName = "Tung"})};
}

// A file that cannot be opened gives an empty text, not an error.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Level and text must match in the same entry; the part may stand anywhere in the message.
inline bool LogHas(engine::World& world, engine::LogLevel level, const std::string& part) {
    for (const auto& e : world.log().Entries())
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is on disk before the next one runs.
inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

inline std::string MemeFile(const std::string& dir) {
    return dir + "/memeObjects.json";
}

// The template names in the file, in order.
inline std::vector<std::string> FileNames(const std::string& dir) {
    // A refused file gives an empty list, the same as a file with no records; use ReadMemeObjects
    // where the difference matters.
    auto parsed = ReadMemeObjects(ReadText(MemeFile(dir)));
    std::vector<std::string> names;
    if (parsed)
        for (const auto& r : parsed->objects) names.push_back(r.prefabName);
    return names;
}

inline std::string FileOf(std::initializer_list<const char*> names) {
    MemeObjectDataWrapper w;
    float x = 100;
    // x grows before it is used, so the records stand at 107, 114, 121 and so on: each has its own
    // position. The rotation is a half turn about y.
    for (const char* n : names) w.objects.push_back({n, {x += 7, 3, -50}, {0, 1, 0, 0}});
    return WriteMemeObjects(w);
}

// Null when the slot is free, so a test that expects a meme there must be sure of it before using
// the result.
inline MovingObject* UnitOn(const Base& base, size_t slot) {
    engine::GameObject* occupant = base->OccupantOf(base.slot(slot));
    return occupant ? occupant->GetComponent<MovingObject>() : nullptr;
}

inline void AddAdsManager(engine::World& world) {
    world.BeginBuild();
    // The countdown is a bare object, enough for a manager that needs a template to instantiate.
    world.CreateObject("Ads").AddComponent<AdsManager>().countdownTemplate = engine::Template(
        "Countdown",
        [](engine::World& w) -> engine::GameObject& { return w.CreateObject("Overlay"); });
    world.EndBuild();
}

// A World on the same data folder as another: the game started again.
struct Restart {
    // Log capture starts once the world is built, before a house is started on it.
    explicit Restart(const std::string& dir) : world(Settings(dir)) { world.log().Capture(); }
    static engine::WorldSettings Settings(const std::string& dir) {
        engine::WorldSettings s;
        s.dataDir = dir;
        return s;
    }
    engine::World world;
};

class PlayerBase : public ::testing::Test {
  protected:
    TempWorld tw;
    // Refers into tw, which therefore has to be declared first.
    engine::World& world = tw.world;

    // Takes the world as an argument so that a test can start the house on a fresh folder or on a
    // Restart as well as on the fixture's own world.
    Base StartPlayerHouse(engine::World& w) {
        Base base = support::BuildBase(w, {.person = 1, .templates = Catalogue()});
        w.Step(kFrame);
        return base;
    }
};


}  // namespace base_test
}  // namespace game
