/*
 * Assembles a simulated road scene out of game components and connects them by reference, so that
 * the run plays itself. One template list, built from the road meme catalogue, feeds the spawner
 * and both houses. The buyer and the report are set up last because they point at the houses, the
 * wallet and the spawner made before them. The road runs along z from 0 to the configured length,
 * with the two houses on opposite sides in x.
 */
#include "tools/road_run.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/catalogue/road_memes.hpp"
#include "content/catalogue/spawn_tiers.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "road/info_display_manager.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"
#include "tools/road_run_buyer.hpp"
#include "tools/road_run_report.hpp"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

// Creates a house with its trigger volume and all its meme slots, and returns the base component
// for the caller to wire up. `person` has to be unique and not 0: the report tells houses apart by
// this number and uses 0 for a unit seated nowhere.
game::TargetPointManager& House(World& world, const char* name, int person, Vec3 at,
                                const std::vector<engine::Template>& templates) {
    GameObject& house = world.CreateObject(name);
    house.tag = "TargetHouse";
    house.transform().SetPosition(at);
    house.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box);
    auto& base = house.AddComponent<game::TargetPointManager>();
    base.numHousePerson = person;
    base.memeTemplates = templates;
    auto& trigger = house.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {4, 4, 4};
    // Slots in rows of five behind the house, away from the road.
    float away = at.x > 0 ? 1.0f : -1.0f;
    // Slot 8 (i = 7) falls in row 7 / 5 = 1, place 7 % 5 = 2. For the player's house at x = 12
    // that is local x 4 + 2.5 = 6.5 and z -5 + 5 = 0; for the rival's at x = -12 the x turns into
    // -6.5.
    for (int i = 0; i < base.maxPoints; ++i) {
        GameObject& slot = world.CreateObject("Slot" + std::to_string(i + 1), &house.transform());
        slot.transform().SetLocalPosition({away * (4.0f + 2.5f * static_cast<float>(i / 5)), 0,
                                           -5.0f + 2.5f * static_cast<float>(i % 5)});
        // Slots start switched off but are still listed in allPoints, so the base has all
        // maxPoints of them from the outset.
        slot.SetActive(false);
        base.allPoints.emplace_back(slot.transform());
    }
    return base;
}

engine::Text& Label(World& world, engine::Transform& canvas, const char* name, float y) {
    GameObject& go = world.CreateObject(name, &canvas);
    go.transform().SetLocalPosition({20, y, 0});
    return go.AddComponent<engine::Text>();
}

// Only warns and changes nothing: the run goes ahead either way. With both files present it logs
// two warnings.
void WarnAboutSaves(World& world) {
    namespace fs = std::filesystem;
    if (world.dataDir().empty()) return;
    // Passing an error code makes exists() return false on a file system error instead of
    // throwing, so an unreadable folder cannot stop the scene from being built.
    std::error_code ec;
    for (const char* file : {"save.json", "memeObjects.json"})
        if (fs::exists(fs::path(world.dataDir()) / file, ec))
            world.log().Warning(
                std::string("road run: the data folder already holds ") + file +
                "; the run reads and rewrites it. Pass --data-dir with a scratch folder "
                "to keep a player's progress out of it.");
}

}  // namespace

void BuildRoadRun(World& world, const RoadRunSettings& settings) {
    WarnAboutSaves(world);
    std::vector<engine::Template> templates = MemeTemplates(RoadMemes());

    GameObject& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 25, -15});
    camera.transform().LookAt({0, 0, 25});
    world.CreateObject("InfoDisplayManager").AddComponent<game::InfoDisplayManager>();

    GameObject& ground = world.CreateObject("Road");
    // On a unit box the default length of 60 gives a slab from z = -5 to 65, five units to spare
    // at both ends, with its top at y = 0.
    ground.transform().SetPosition({0, -0.05f, settings.roadLength / 2});
    ground.transform().SetLocalScale({6, 0.1f, settings.roadLength + 10});
    ground.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box);

    GameObject& ui = world.CreateObject("Canvas");
    ui.AddComponent<engine::Canvas>();
    GameObject& rainbow = world.CreateObject("Rainbow");
    rainbow.transform().SetPosition({0, 8, settings.roadLength / 2});
    rainbow.transform().SetLocalScale({12, 0.5f, 0.5f});
    rainbow.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box);

    GameObject& spawnerObject = world.CreateObject("Spawner");
    auto& spawner = spawnerObject.AddComponent<game::RandomSpawner>();
    FillTiers(spawner, RoadMemes(), templates);
    spawner.spawnInterval = settings.spawnInterval;
    spawner.type5SpawnInterval = settings.type5SpawnInterval;
    spawner.type6SpawnInterval = settings.type6SpawnInterval;
    spawner.festivalStartInterval = settings.festivalStartInterval;
    spawner.festivalDuration = settings.festivalDuration;
    // The spawner refers to the rainbow and the three labels, which is why the canvas and the
    // rainbow are created before it.
    spawner.rainbow = &rainbow;
    spawner.type5TimerText = &Label(world, ui.transform(), "Type5Timer", -20);
    spawner.type6TimerText = &Label(world, ui.transform(), "Type6Timer", -40);
    spawner.festivalTimerText = &Label(world, ui.transform(), "FestivalTimer", -60);

    GameObject& zone = world.CreateObject("RemovalZone");
    zone.tag = game::MovingObject::kTagRemovalZone;
    // The zone follows roadLength, so a longer road moves the removal point with it. At 8 wide it
    // overlaps the 6-wide road on both sides.
    zone.transform().SetPosition({0, 1, settings.roadLength});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {8, 4, 1};

    // The houses stand at fixed z positions, 20 and 40, whatever roadLength says; a road shorter
    // than 40 would end before it reaches the rival.
    game::TargetPointManager& home = House(world, "PlayerHouse", 1, {12, 0, 20}, templates);
    game::TargetPointManager& rival = House(world, "RivalHouse", 2, {-12, 0, 40}, templates);

    GameObject& walletObject = world.CreateObject("ManagerUI");
    auto& wallet = walletObject.AddComponent<game::ManagerUI>();

    GameObject& buyerObject = world.CreateObject("Buyer");
    // Standing on the centre line level with the player's house, the buyer covers z 18 to 22 there
    // with its default reach of 2.
    buyerObject.transform().SetPosition({0, 0, 20});
    auto& buyer = buyerObject.AddComponent<RoadRunBuyer>();
    buyer.wallet = &wallet;
    buyer.home = &home;
    buyer.rival = &rival;

    auto& report = world.CreateObject("RoadRunReport").AddComponent<RoadRunReport>();
    report.spawner = &spawner;
    report.home = &home;
    report.rival = &rival;
    report.buyer = &buyer;
    report.printAtEnd = settings.print;
}

void RegisterRoadRun(World& world) {
    // The scene list passes only a world, so a run started this way uses the default
    // RoadRunSettings; other intervals need a direct call to BuildRoadRun.
    world.RegisterScene(kRoadRunScene, "RoadRun", [](World& w) { BuildRoadRun(w); });
}

}  // namespace content
