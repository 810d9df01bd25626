// The loading scene: it counts up while the main level loads behind it and hands over to it,
// and the music and the ads manager it makes live on, once each, into the main level.
#include <gtest/gtest.h>

#include "content/kit/music_background.hpp"
#include "content/loading/level_loading.hpp"
#include "content/loading/load_game.hpp"
#include "content/main_level/level_main.hpp"
#include "engine/ui/text.hpp"
#include "level_fixture.hpp"
#include "monetisation/ads_manager.hpp"

TEST(LoadingScene, CountsUpAndOpensTheMainLevel) {
    level::Game g(content::kLoadingScene);
    g.Frames(1);
    auto& screen = g.Only<game::LoadGame>();
    std::string first = screen.txtLoad->text;
    EXPECT_EQ(first.rfind("LOADING... ", 0), 0u) << first;
    g.Frames(content::kLoadingFrames / 2);
    EXPECT_NE(screen.txtLoad->text, first);
    EXPECT_EQ(g.world.activeScene(), content::kLoadingScene);

    g.Frames(content::kLoadingFrames);
    EXPECT_EQ(g.world.activeScene(), content::kMainScene);
    EXPECT_EQ(g.world.FindObjectsOfType<game::MusicBackground>().size(), 1u);
    EXPECT_EQ(g.world.FindObjectsOfType<game::AdsManager>().size(), 1u);
    EXPECT_NE(game::AdsManager::Instance(g.world), nullptr);
    g.Seconds(5);
    EXPECT_EQ(g.Problems(), "");
}
