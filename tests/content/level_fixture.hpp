// Test fixture for the game's own scenes: a seeded headless World on a fresh data folder with
// the network up, the scene list registered, and helpers to step it and to reach its objects.
#pragma once
#include <string>
#include <vector>

#include "content/scenes.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/temp_world.hpp"

namespace level {

inline constexpr double kFrame = 1.0 / 60.0;

inline engine::WorldSettings Seeded(uint64_t seed) {
    engine::WorldSettings s;
    s.seed = seed;
    return s;
}

struct Game {
    TempWorld tw;
    engine::World& world = tw.world;

    explicit Game(int scene, uint64_t seed = 7) : tw(Seeded(seed)) {
        // A machine without a network would pause the game at its first check.
        world.Service<engine::Reachability>().Force(true);
        content::RegisterScenes(world);
        world.LoadScene(scene);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(double s) { world.Run(s, kFrame); }

    template <class T>
    T& Only() {
        auto all = world.FindObjectsOfType<T>();
        EXPECT_EQ(all.size(), 1u);
        return *all.at(0);
    }
    engine::GameObject& Named(const std::string& name) {
        engine::GameObject* go = world.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    // Log lines at warning level or above, one per line.
    std::string Problems() {
        std::string out;
        for (const engine::LogEntry& e : world.log().Entries())
            if (e.level != engine::LogLevel::Info) out += e.text + "\n";
        return out;
    }

    // A finger down on the middle of a screen element, moved by `drag`, held, then lifted.
    void Touch(const std::string& element, engine::Vec2 drag = {}, int holdFrames = 1) {
        auto* rt = Named(element).GetComponent<engine::RectTransform>();
        engine::Vec2 at = rt->screenRect().center();
        auto& input = world.Service<engine::Input>();
        input.SetTouch(0, at);
        Frames(1);
        if (!(drag == engine::Vec2{})) {
            input.SetTouch(0, at + drag);
            Frames(1);
        }
        Frames(holdFrames);
        input.EndTouch(0);
        Frames(1);
    }
};

}  // namespace level
