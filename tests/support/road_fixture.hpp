// Test scenes for the meme road: walking meme templates and a road with a spawner and a removal
// zone; houses come from house_fixture.hpp. Header-only: every test program links
// tests/support, and only the game's tests link the game.
#pragma once
#include <utility>

#include "engine/anim/animation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"
#include "support/house_fixture.hpp"

namespace support {

// A meme template of house_fixture.hpp whose unit also has a walk animation as its `clip`.
inline engine::Template WalkingMemeTemplate(MemeKind kind = {}) {
    auto then = std::move(kind.onBuild);
    kind.onBuild = [then](engine::GameObject& root) {
        root.GetComponent<game::MovingObject>()->clip = &root.AddComponent<engine::Animation>();
        if (then) then(root);
    };
    return MemeTemplateOf(std::move(kind));
}

inline game::MovingObject& SpawnMeme(engine::World& world, const engine::Template& tmpl,
                                     engine::Vec3 at,
                                     engine::Quat rotation = engine::Quat::Identity()) {
    return *world.Instantiate(tmpl, at, rotation).GetComponent<game::MovingObject>();
}

// A spawner at the origin facing +z and a removal zone tagged "MemeDestroy" across the road at
// z = `length`.
struct Road {
    engine::Ref<game::RandomSpawner> spawner;
    engine::Ref<engine::GameObject> zone;
};

inline Road BuildRoad(engine::World& world, float length = 20) {
    Road road;
    road.spawner = world.CreateObject("Spawner").AddComponent<game::RandomSpawner>();
    engine::GameObject& zone = world.CreateObject("RemovalZone");
    zone.tag = game::MovingObject::kTagRemovalZone;
    zone.transform().SetPosition({0, 0, length});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {20, 4, 1};
    road.zone = zone;
    return road;
}

}  // namespace support
