// Choosing the other character in the pause menu swaps the figure where it stands: no scene
// is loaded, the character keeps its place, and what follows the shown figure follows it.
#include <gtest/gtest.h>

#include "content/course/level_course.hpp"
#include "content/kit/load_pers.hpp"
#include "content/main_level/level_main.hpp"
#include "course/dead_zone.hpp"
#include "economy/manager_ui.hpp"
#include "engine/anim/animator.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/button.hpp"
#include "level_fixture.hpp"
#include "persistence/preference_keys.hpp"
#include "player/third_person_controller.hpp"

namespace {

using engine::Vec3;

struct Swap {
    const char* button;
    int figure;
};

// Opens the pause menu and presses one of its character buttons.
void Choose(level::Game& g, const char* button) {
    g.Named("PauseButton").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    g.Named(button).GetComponent<engine::Button>()->Click();
    g.Frames(1);
}

TEST(CharacterSwap, ThePauseMenuSwapsTheFigureInPlaceWithoutLoadingAScene) {
    level::Game g(content::kMainScene);
    g.Seconds(1);
    auto& player = g.Only<game::ThirdPersonController>();
    auto& choice = *player.gameObject().GetComponent<game::LoadPers>();
    auto& wallet = g.Only<game::ManagerUI>();
    engine::Ref<engine::GameObject> self(player.gameObject());
    int loads = 0;
    g.world.sceneLoaded.push_back([&loads](int) { ++loads; });
    player.transform().SetPosition(player.transform().position() + Vec3{3, 0, 2});
    g.Frames(2);

    for (const Swap& s : {Swap{"Girl", 1}, Swap{"Boy", 0}, Swap{"Girl", 1}}) {
        SCOPED_TRACE(s.button);
        Vec3 before = player.transform().position();
        Choose(g, s.button);
        EXPECT_EQ(loads, 0);
        ASSERT_TRUE(self);
        EXPECT_LT(Vec3::Distance(player.transform().position(), before), 0.05f);
        EXPECT_EQ(choice.p1->activeSelf(), s.figure == 0);
        EXPECT_EQ(choice.p2->activeSelf(), s.figure == 1);
        auto* anim = player.gameObject().GetComponent<engine::Animator>();
        EXPECT_EQ(anim->avatar(), s.figure == 1 ? choice.pers2 : choice.pers1);
        EXPECT_EQ(g.world.Service<engine::PreferenceStore>().GetInt(game::prefs::kPers), s.figure);
        // The shown figure wears the skins.
        EXPECT_TRUE(wallet.skinDefault->transform().IsChildOf(
            s.figure == 1 ? choice.p2->transform() : choice.p1->transform()));
        // Back in the game at once.
        EXPECT_EQ(g.world.time().timeScale, 1.0f);
        EXPECT_TRUE(player.enabled());
    }
    EXPECT_EQ(g.Problems(), "");
}

TEST(CharacterSwap, TheCourseHidesTheSwappedFigureWhenTheRunEnds) {
    level::Game g(content::kCourseScene1);
    g.Seconds(0.5);
    Choose(g, "Girl");
    auto& zone = *g.Named(content::kDeadZoneName).GetComponent<game::DeadZone>();
    auto& choice = *g.Named("Player").GetComponent<game::LoadPers>();
    EXPECT_EQ(zone.playerSkin.get(), choice.p2.get());
    EXPECT_EQ(g.world.activeScene(), content::kCourseScene1);
}

}  // namespace
