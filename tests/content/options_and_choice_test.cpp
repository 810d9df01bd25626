// Scene options (level change, the progress keys they forget, the pause they undo) and the
// choice of player character applied when a scene is built.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/kit/change_person.hpp"
#include "content/kit/load_pers.hpp"
#include "content/kit/option_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/platform/preference_store.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Every key is written before each operation, so both halves of the result are checked. Music,
// Sound, Pers and Sen are in no case's deleted set, which makes them the settings that every
// operation must leave alone.
const std::vector<std::string> kAllKeys = {"Point", "Score", "End1",  "Point2", "Score2",
                                           "End2",  "Music", "Sound", "Pers",   "Sen"};

struct DeleteCase {
    const char* operation;
    // Keys the operation must remove. A key of kAllKeys that is not listed here must survive.
    std::set<std::string> deleted;
};

class OptionManagerDeleteTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(OptionManagerDeleteTest, DeletesExactlyItsKeys) {
    TempWorld tw;
    auto& store = tw.world.Service<engine::PreferenceStore>();
    for (const auto& key : kAllKeys) store.SetInt(key, 3);
    OptionManager& options = tw.world.CreateObject("Options").AddComponent<OptionManager>();
    // By name, as the scene's buttons call them.
    ASSERT_TRUE(options.Invoke(GetParam().operation));
    // count gives 1 for a deleted key, so the expectation flips it. For RestartLvl1, "Score" must
    // be gone and "Score2" must still be there.
    for (const auto& key : kAllKeys)
        EXPECT_EQ(store.HasKey(key), !GetParam().deleted.count(key)) << key;
    // Written through at once: a new store on the same folder sees the same keys.
    engine::PreferenceStore reread(tw.world);
    // Compared with the first store and not with the case, so a deletion made only in memory shows
    // up here as a difference.
    for (const auto& key : kAllKeys) EXPECT_EQ(reread.HasKey(key), store.HasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Operations, OptionManagerDeleteTest,
                         ::testing::Values(DeleteCase{"RestartLvl1", {"Point", "Score", "End1"}},
                                           DeleteCase{"RestartLvl2", {"Point2", "Score2", "End2"}},
                                           DeleteCase{"SaveDetele",
                                                      {"Point", "Score", "End1", "Point2", "Score2",
                                                       "End2"}}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(OptionManager, StartUndoesAPauseAndLevelChangeLoadsAtOnce) {
    TempWorld tw;
    engine::World& world = tw.world;
    int built = 0;
    world.RegisterScene(2, "Level1", [&](engine::World&) { ++built; });
    // Stands in for a pause carried over from before the scene. The step below must run the
    // component's start-up even though scaled time stands still.
    world.time().timeScale = 0;
    OptionManager& options = world.CreateObject("Options").AddComponent<OptionManager>();
    world.Step(kFrame);
    EXPECT_EQ(world.time().timeScale, 1.0f);

    // No step follows the call, so a count of 1 proves that the scene was built inside LevelChange
    // itself. The old scene's objects are gone afterwards, so the options reference must not be
    // used again; only the world is asked.
    options.LevelChange(2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(world.activeScene(), 2);
    EXPECT_EQ(world.Find("Options"), nullptr);
}

// The player as a scene builds it, with the character loader on it.
struct Player {
    // The loader's fields are filled in after AddComponent, so the whole tree is made between
    // BeginBuild and EndBuild. The tests read the outcome right after this constructor without a
    // step, so the choice has to be applied by the time EndBuild returns, with every field in
    // place.
    Player(engine::World& w, bool p1Active, bool p2Active) {
        auto& controllers = w.Service<engine::AnimatorControllers>();
        sceneController = controllers.Register({.name = "SceneController"});
        // The loader is handed avatars and models but no controllers, so both must be registered
        // under its own names before it runs.
        controllers.Register({.name = LoadPers::kPers1Controller});
        controllers.Register({.name = LoadPers::kPers2Controller});
        w.BeginBuild();
        engine::GameObject& root = w.CreateObject("Player");
        anim = &root.AddComponent<engine::Animator>();
        // Gives the animator a recognisable starting controller. A stored value that matches no
        // character must leave this one in place.
        anim->SetRuntimeAnimatorController(sceneController);
        p1 = &w.CreateObject("Pers1Model", &root.transform());
        p2 = &w.CreateObject("Pers2Model", &root.transform());
        p1->SetActive(p1Active);
        p2->SetActive(p2Active);
        loader = &root.AddComponent<LoadPers>();
        loader->anim = anim;
        loader->pers1 = std::make_shared<engine::Avatar>(engine::Avatar{"Avatar1"});
        loader->pers2 = std::make_shared<engine::Avatar>(engine::Avatar{"Avatar2"});
        loader->p1 = *p1;
        loader->p2 = *p2;
        w.EndBuild();
    }
    std::string controller() const { return anim->runtimeAnimatorController()->name; }
    // An animator without an avatar reads as an empty string, which is what the cases with an
    // unknown choice expect.
    std::string avatar() const { return anim->avatar() ? anim->avatar()->name : ""; }

    std::shared_ptr<const engine::AnimatorController> sceneController;
    // Plain pointers to objects the world owns, valid only while that world and its scene live.
    // Destroying a Player leaves its objects in the world.
    engine::Animator* anim;
    engine::GameObject* p1;
    engine::GameObject* p2;
    LoadPers* loader;
};

struct ChoiceCase {
    const char* name;
    int stored;  // -1: no key
    // The states going in show what each choice touches. In "First" the second model goes in
    // active and comes out active, so choice 0 only switches the first one on. In "Second" the
    // first model goes in active and comes out inactive, so choice 1 switches one off and the
    // other on.
    bool p1Before, p2Before;
    const char* controller;
    const char* avatar;
    bool p1After, p2After;
};

class LoadPersTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LoadPersTest, AppliesTheStoredChoiceAsTheSceneIsBuilt) {
    const ChoiceCase& c = GetParam();
    TempWorld tw;
    // Must come before the Player is built, because building it applies the choice. A negative
    // value writes nothing, and the missing key then has to give the same result as a stored 0.
    if (c.stored >= 0) tw.world.Service<engine::PreferenceStore>().SetInt("Pers", c.stored);
    Player player(tw.world, c.p1Before, c.p2Before);
    // Applied on creation, before any frame runs.
    EXPECT_EQ(player.controller(), c.controller);
    EXPECT_EQ(player.avatar(), c.avatar);
    EXPECT_EQ(player.p1->activeSelf(), c.p1After);
    EXPECT_EQ(player.p2->activeSelf(), c.p2After);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LoadPersTest,
    ::testing::Values(ChoiceCase{"Missing", -1, false, false, "Pers1", "Avatar1", true, false},
                      ChoiceCase{"First", 0, false, true, "Pers1", "Avatar1", true, true},
                      ChoiceCase{"Second", 1, true, false, "Pers2", "Avatar2", false, true},
                      ChoiceCase{"Other", 2, false, false, "SceneController", "", false, false},
                      // Would wrap to 1 in a byte.
                      ChoiceCase{"Wrapping", 257, false, false, "SceneController", "", false,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangePerson, TheButtonsChoiceReachesTheNextLoad) {
    TempWorld tw;
    ChangePerson& buttons = tw.world.CreateObject("Menu").AddComponent<ChangePerson>();
    buttons.Person2();
    EXPECT_EQ(buttons.numPers, 1);
    // The temporary Player is built after the button press, as a newly loaded scene would be. The
    // later one is a second tree in the same world, and each reads its own animator.
    EXPECT_EQ(Player(tw.world, true, false).controller(), "Pers2");
    ASSERT_TRUE(buttons.Invoke("Person1"));
    EXPECT_EQ(buttons.numPers, 0);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(tw.world.Service<engine::PreferenceStore>().GetInt("Pers", -1), 0);
    EXPECT_EQ(Player(tw.world, false, false).controller(), "Pers1");
}

}  // namespace
}  // namespace game
