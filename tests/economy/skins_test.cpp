// The skins through the real engine: choosing one and saving it only when the panel closes,
// restoring it at start, video locks removed for good by a completed rewarded video, and the
// rivals' random names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "economy/shop_scene.hpp"
#include "support/temp_world.hpp"

namespace {

using game::JsonSaveSystem;
using shop::Scene;

// A second start of the game on the same data folder.
struct Restart {
    explicit Restart(const std::string& dir, const shop::Options& options = {})
        : world(shop::On(dir)) {
        world.log().Capture();
        scene.emplace(world, options);
    }
    engine::World world;
    std::optional<Scene> scene;
};

// The one skin marked chosen, provided the character wears its body and hair; -1 otherwise.
int Worn(const Scene& s) {
    std::vector<int> marked;
    for (int i = 0; i < shop::kSkins; ++i)
        if (s.Active(s.marks[static_cast<size_t>(i)])) marked.push_back(i);
    if (marked.size() != 1) return -1;
    const auto k = static_cast<size_t>(marked[0]);
    const bool worn = s.body->sharedMaterial == s.bodies[k] && s.hair->sharedMaterial == s.hairs[k];
    return worn ? marked[0] : -1;
}

std::vector<int> Locked(const Scene& s) {
    std::vector<int> locked;
    for (int i = 0; i < shop::kSkins; ++i)
        if (s.Active(s.locks[static_cast<size_t>(i)])) locked.push_back(i);
    return locked;
}

TEST(Skins, TheChoiceIsSavedOnlyWhenThePanelCloses) {
    TempWorld t;
    {
        Scene s(t.world);
        EXPECT_EQ(Worn(s), 0);
        s.ui->OpenPanelPerson();
        EXPECT_FALSE(s.rig->enabled());
        EXPECT_TRUE(s.Active(s.panelPerson));
        s.ui->ChangePerson(2);
        EXPECT_EQ(Worn(s), 2);
        EXPECT_EQ(s.ui->numPerson, 2);
        EXPECT_EQ(s.Plays("changer"), 1u);
        EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "PersonCurrent"));
    }
    {
        // Chosen but never closed: the previous skin comes back.
        Restart again(t.dir);
        Scene& s = *again.scene;
        EXPECT_EQ(Worn(s), 0);
        s.ui->OpenPanelPerson();
        s.ui->ChangePerson(3);
        s.ui->ClosePanelPerson();
        EXPECT_TRUE(s.rig->enabled());
        EXPECT_FALSE(s.Active(s.panelPerson));
        EXPECT_EQ(s.Stored("PersonCurrent"), 3);
        EXPECT_EQ(s.Plays("button"), 2u);
        EXPECT_EQ(s.Plays("changer"), 1u);  // restoring at start is silent
    }
    Restart third(t.dir);
    EXPECT_EQ(Worn(*third.scene), 3);
    EXPECT_EQ(third.scene->ui->numPerson, 3);
}

TEST(Skins, AStoredSkinTheSceneLacksFallsBackToTheFirstAndTheStartGoesOn) {
    TempWorld t;
    JsonSaveSystem::SetInt(t.world, "PersonCurrent", shop::kSkins);
    JsonSaveSystem::SetInt(t.world, "Rebith", 1);
    Scene s(t.world);
    EXPECT_EQ(Worn(s), 0);
    EXPECT_EQ(s.ui->numPerson, 0);
    EXPECT_TRUE(t.world.log().Contains(engine::LogLevel::Warning,
                                       "ManagerUI: stored skin 4 of 4; using 0"));
    // The later steps of the start still ran.
    EXPECT_EQ(s.money->text, "$100.0");
    EXPECT_FALSE(s.Active(s.covers[1]));
    // Choosing a skin that does not exist changes nothing.
    s.ui->ChangePerson(-1);
    s.ui->ChangePerson(shop::kSkins);
    EXPECT_EQ(Worn(s), 0);
    EXPECT_EQ(s.Plays("changer"), 0u);
}

TEST(SkinVideos, ACompletedVideoRemovesTheLockForGood) {
    TempWorld t;
    {
        Scene s(t.world);
        EXPECT_EQ(Locked(s), (std::vector<int>{1, 2, 3}));
        s.ui->ButtonRewardADSPerson(2);
        EXPECT_EQ(Locked(s), (std::vector<int>{1, 3}));
        EXPECT_EQ(s.Stored("PersonAdWatched_2"), 1);
        EXPECT_TRUE(t.world.log().Contains(engine::LogLevel::Info,
                                           "Реклама для персонажа 2 просмотрена, значок скрыт"));
        // The lock says nothing about the choice.
        EXPECT_EQ(Worn(s), 0);
    }
    Restart again(t.dir);
    EXPECT_EQ(Locked(*again.scene), (std::vector<int>{1, 3}));
}

TEST(SkinVideos, OnlyAStoredOneUnlocks) {
    TempWorld t;
    JsonSaveSystem::SetInt(t.world, "PersonAdWatched_1", 2);
    JsonSaveSystem::SetFloat(t.world, "PersonAdWatched_2", 1);
    JsonSaveSystem::SetInt(t.world, "PersonAdWatched_3", 1);
    JsonSaveSystem::SetInt(t.world, "PersonAdWatched_9", 1);  // no such skin
    Scene s(t.world);
    EXPECT_EQ(Locked(s), (std::vector<int>{1, 2}));
}

TEST(SkinVideos, WithoutAnAdsManagerTheLockStays) {
    TempWorld t;
    Scene s(t.world);
    t.world.Destroy(*t.world.Find("Ads"));
    t.world.Step(shop::kFrame);
    s.ui->ButtonRewardADSPerson(1);
    EXPECT_EQ(Locked(s), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "PersonAdWatched_1"));
}

TEST(BotNames, EveryLabelGetsANameFromThePoolWithRepeats) {
    TempWorld t;
    Scene s(t.world);
    std::vector<std::string> drawn;
    for (const auto& label : s.botNames) drawn.push_back(label->text);
    for (const std::string& name : drawn)
        EXPECT_NE(std::find(s.ui->strNamesBot.begin(), s.ui->strNamesBot.end(), name),
                  s.ui->strNamesBot.end())
            << name;
    // The same seed deals the same names.
    Restart again(t.dir);
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(again.scene->botNames[i]->text, drawn[i]);
}

TEST(BotNames, ManyDrawsReachEveryNameInThePool) {
    TempWorld t;
    Scene s(t.world, {.names = {"Ann", "Bob", "Cid"}, .nameLabels = 60});
    for (const char* name : {"Ann", "Bob", "Cid"})
        EXPECT_TRUE(std::any_of(s.botNames.begin(), s.botNames.end(), [&](const auto& label) {
            return label->text == name;
        })) << name;
}

TEST(BotNames, AnEmptyPoolLeavesTheLabelsAndWarns) {
    TempWorld t;
    Scene s(t.world, {.names = {}, .nameLabels = 2});
    for (const auto& label : s.botNames) EXPECT_EQ(label->text, "");
    EXPECT_TRUE(t.world.log().Contains(engine::LogLevel::Warning, "strNamesBot array is empty!"));
}

}  // namespace
