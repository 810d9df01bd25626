// The skin buttons picture the figure the player shows: after a swap in the pause menu the
// first tile wears the new figure's own colours, and every tile its hair style.
#include "content/main_level/skin_preview.hpp"

#include <gtest/gtest.h>

#include "content/kit/player_character.hpp"
#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "level_fixture.hpp"

TEST(SkinPreview, TilesFollowTheCharacterChosenInThePauseMenu) {
    level::Game g(content::kMainScene);
    g.Seconds(1);
    g.Only<game::ManagerUI>().OpenPanelPerson();
    g.Frames(1);
    auto previews = g.world.FindObjectsOfType<content::SkinPreview>();
    ASSERT_EQ(previews.size(), 6u);
    for (const auto* p : previews) EXPECT_TRUE(p->cap.at(0)->gameObject().activeSelf());

    g.Named("PauseButton").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    g.Named("Girl").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    const content::FigureLook& girl = content::PlayerLook(1);
    bool ownTileShown = false;
    for (const auto* p : previews) {
        EXPECT_FALSE(p->cap.at(0)->gameObject().activeSelf());
        EXPECT_TRUE(p->longHair.at(0)->gameObject().activeSelf());
        EXPECT_EQ(p->pants.at(0)->color, girl.pants);
        ownTileShown |= p->shirt.at(0)->color == girl.shirt && p->hair.at(0)->color == girl.hair;
    }
    EXPECT_TRUE(ownTileShown);
}
