// The player's base in a running main level, seating a meme on it as a restored one is, and a
// meme standing on the road beside the character.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "economy/target_point_manager.hpp"
#include "player/third_person_controller.hpp"
#include "level_fixture.hpp"
#include "road/moving_object.hpp"

namespace level {

inline game::TargetPointManager& PlayerBase(Game& g) {
    for (auto* base : g.world.FindObjectsOfType<game::TargetPointManager>())
        if (base->isPlayerHouse()) return *base;
    ADD_FAILURE() << "no player's house";
    return *g.world.FindObjectsOfType<game::TargetPointManager>().at(0);
}

// Seats a clone of template `name` on the player's next free slot.
inline void Seat(Game& g, const std::string& name) {
    game::TargetPointManager& base = PlayerBase(g);
    for (const engine::Template& t : base.memeTemplates) {
        if (t.name() != name) continue;
        engine::Transform* slot = base.GetFreePoint(nullptr);
        ASSERT_NE(slot, nullptr);
        auto& meme = *g.world.Instantiate(t, slot->position(), slot->rotation())
                          .GetComponent<game::MovingObject>();
        meme.pointHouse = slot;
        meme.ResetMeme(&base.transform(), 1);
        base.OccupyPoint(slot, &meme.gameObject());
        return;
    }
    ADD_FAILURE() << "no template " << name;
}

// A clone of the player's template `name`, standing still on the road with the character beside
// it, where its Buy button shows; null when there is no such template.
inline game::MovingObject* StillRoadMeme(Game& g, const std::string& name) {
    for (const engine::Template& t : PlayerBase(g).memeTemplates) {
        if (t.name() != name) continue;
        auto* meme = g.world.Instantiate(t, {0, 0, 30}, engine::Quat::Identity())
                         .GetComponent<game::MovingObject>();
        meme->moveSpeed = 0;
        g.Only<game::ThirdPersonController>().transform().SetPosition({-1.5f, 0, 30});
        return meme;
    }
    return nullptr;
}

}  // namespace level
