// The menu character's random outfit, the spinning decorations and the shared-material split.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "content/kit/color_change.hpp"
#include "content/kit/rotate.hpp"
#include "content/loading/menu_player.hpp"
#include "content/main_level/wheel_rotate.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

// The length of one step, a sixtieth of a second; the outfit tests take a single one.
constexpr double kFrame = 1.0 / 60.0;

// Builds a menu character whose wardrobe is filled with plain boxes. The dressing itself happens
// in the first world step after construction, so a test may still change the lists in between, as
// the empty-list test does.
struct Outfit {
    explicit Outfit(engine::World& w) {
        // Each part starts switched off, so anything active after the step was switched on by the
        // character. A part made without a material, such as a shoe, keeps a null one until
        // something assigns it.
        auto part = [&](const char* name, engine::MaterialRef material = nullptr) {
            engine::GameObject& o = w.CreateObject(name);
            o.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box, std::move(material));
            o.SetActive(false);
            return engine::Ref<engine::GameObject>(o);
        };
        // Every copy gets a material of its own, so colouring one part cannot show up on its
        // neighbours.
        auto parts = [&](const char* name, int n) {
            std::vector<engine::Ref<engine::GameObject>> out;
            for (int i = 0; i < n; ++i) out.push_back(part(name, engine::MakeMaterial({})));
            return out;
        };
        w.BeginBuild();
        menu = &w.CreateObject("MenuPlayer").AddComponent<menuPlayer>();
        menu->colRan = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue()};
        menu->crocs = {part("Croc"), part("Croc")};
        menu->matCrocs = {engine::MakeMaterial({}, "A"), engine::MakeMaterial({}, "B")};
        menu->wings = part("Wings", engine::MakeMaterial({}));
        menu->mask = parts("Mask", 3);
        menu->headSkin = parts("HeadSkin", 2);
        menu->glass = parts("Glass", 2);
        menu->beard = part("Beard", engine::MakeMaterial({}));
        menu->us = parts("Us", 2);
        menu->duck = part("Duck");
        menu->meshBody = engine::MakeMaterial({});
        menu->meshFoot = engine::MakeMaterial({});
        w.EndBuild();
    }
    // Adds the flags as 0 or 1, so an empty list gives 0.
    static int Active(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf();
        return n;
    }
    // The match is exact, with no tolerance, because a dressed part should carry a palette entry
    // unaltered. An empty palette matches nothing.
    bool FromPalette(const engine::Color& c) const {
        for (const auto& p : menu->colRan)
            if (p == c) return true;
        return false;
    }
    // Points into the world passed to the constructor, so it is good only while that world lives.
    menuPlayer* menu;
};

// Every seed gives a consistent outfit; over many seeds every branch shows up.
TEST(MenuPlayer, OutfitsFollowTheDressingRules) {
    std::set<int> masks, headSkins;
    int wings = 0, glasses = 0, beards = 0, ducks = 0, moustaches = 0;
    constexpr int kSeeds = 200;
    // Each seed gets a fresh world, so no outfit can inherit parts left on by the one before.
    for (int seed = 1; seed <= kSeeds; ++seed) {
        TempWorld tw({.seed = static_cast<uint64_t>(seed)});
        Outfit o(tw.world);
        tw.world.Step(kFrame);
        menuPlayer& m = *o.menu;
        SCOPED_TRACE(seed);

        ASSERT_TRUE(m.crocs[0]->activeSelf() && m.crocs[1]->activeSelf());
        auto* left = m.crocs[0]->GetComponent<engine::MeshRenderer>();
        auto* right = m.crocs[1]->GetComponent<engine::MeshRenderer>();
        // The shoes must match each other as well as come from the list: A with A or B with B,
        // never A with B.
        EXPECT_EQ(left->sharedMaterial, right->sharedMaterial);
        EXPECT_TRUE(left->sharedMaterial == m.matCrocs[0] || left->sharedMaterial == m.matCrocs[1]);
        EXPECT_TRUE(o.FromPalette(m.meshBody->color));
        EXPECT_TRUE(o.FromPalette(m.meshFoot->color));

        int mask = Outfit::Active(m.mask), head = Outfit::Active(m.headSkin);
        // Exactly one head covering is worn, a mask or a head skin. The branch below relies on
        // this: no mask means one of the skins is on.
        ASSERT_EQ(mask + head, 1);
        int extras = Outfit::Active(m.glass) + m.beard->activeSelf() + m.duck->activeSelf() +
                     Outfit::Active(m.us);
        if (mask) {
            // A mask rules out glasses, beard, duck and moustache. With a head skin they are
            // independent, so several may be worn at once.
            EXPECT_EQ(extras, 0);
            // Records which mask came up, not how often; the set reaches size 3 only if each was
            // picked at least once.
            for (int i = 0; i < 3; ++i)
                if (m.mask[i]->activeSelf()) masks.insert(i);
        } else {
            for (int i = 0; i < 2; ++i)
                if (m.headSkin[i]->activeSelf()) headSkins.insert(i);
        }
        EXPECT_LE(Outfit::Active(m.glass), 1);
        EXPECT_LE(Outfit::Active(m.us), 1);
        if (m.wings->activeSelf()) {
            ++wings;
            EXPECT_TRUE(o.FromPalette(
                m.wings->GetComponent<engine::MeshRenderer>()->sharedMaterial->color));
        }
        // With at most one pair active per outfit, this sum counts outfits with glasses rather
        // than objects.
        glasses += Outfit::Active(m.glass);
        beards += m.beard->activeSelf();
        ducks += m.duck->activeSelf();
        moustaches += Outfit::Active(m.us);
        for (const auto& u : m.us) {
            if (u->activeSelf()) {
                EXPECT_TRUE(
                    o.FromPalette(u->GetComponent<engine::MeshRenderer>()->sharedMaterial->color));
            }
        }
    }
    EXPECT_EQ(masks.size(), 3u);
    EXPECT_EQ(headSkins.size(), 2u);
    // Five in nine: about 111 of 200 wings; each extra needs the head skin first (about 62).
    EXPECT_GT(wings, 80);
    EXPECT_LT(wings, 140);
    // Two draws at five in nine give 200 × 5/9 × 5/9, about 61.7. The bounds lie roughly four
    // standard deviations either side, and the seeds are fixed, so the counts repeat from run to
    // run.
    for (int n : {glasses, beards, ducks, moustaches}) {
        EXPECT_GT(n, 35);
        EXPECT_LT(n, 90);
    }
}

TEST(MenuPlayer, TheSameSeedDressesTheSame) {
    // The world dies when the lambda returns, so the result holds copied values: twelve flags in a
    // fixed order, and numRan.
    auto dress = [](uint64_t seed) {
        TempWorld tw({.seed = seed});
        Outfit o(tw.world);
        tw.world.Step(kFrame);
        std::vector<bool> shown;
        for (const auto* list : {&o.menu->mask, &o.menu->headSkin, &o.menu->glass, &o.menu->us})
            for (const auto& obj : *list) shown.push_back(obj->activeSelf());
        shown.push_back(o.menu->wings->activeSelf());
        shown.push_back(o.menu->beard->activeSelf());
        shown.push_back(o.menu->duck->activeSelf());
        return std::pair(shown, o.menu->numRan);
    };
    EXPECT_EQ(dress(42), dress(42));
}

TEST(MenuPlayer, EmptyListsAreSkippedAndTheRestIsStillDressed) {
    TempWorld tw;
    Outfit o(tw.world);
    auto* shoe = o.menu->crocs[0]->GetComponent<engine::MeshRenderer>();
    // Cleared after the build but before the first step, so the character meets the empty lists
    // when it dresses.
    o.menu->matCrocs.clear();
    o.menu->colRan.clear();
    o.menu->mask.clear();
    o.menu->headSkin.clear();
    // Black is not among the fixture's palette colours, so any recolouring of the body would be
    // noticed.
    o.menu->meshBody->color = engine::Color::Black();
    tw.world.Step(kFrame);
    EXPECT_TRUE(o.menu->crocs[0]->activeSelf());
    // The shoe is still shown, but with no material to choose from it keeps the null one it was
    // built with.
    EXPECT_EQ(shoe->sharedMaterial, nullptr);
    EXPECT_EQ(o.menu->meshBody->color, engine::Color::Black());
}

TEST(Rotate, SpinsWithGameTimeAndStandsStillWhilePaused) {
    TempWorld tw;
    Rotate& spin = tw.world.CreateObject("Fan").AddComponent<Rotate>();
    spin.speed = 2;
    spin.rotY = 45;
    tw.world.Run(0.5);
    // Speed times rotY is 90 degrees a second, so half a second gives 45.
    EXPECT_NEAR(spin.transform().localEulerAngles().y, 45, 1e-2);
    tw.world.time().timeScale = 0;
    tw.world.Run(1.0);
    // Had it followed real time, another second would have brought it to 135.
    EXPECT_NEAR(spin.transform().localEulerAngles().y, 45, 1e-2);
}

TEST(WheelRotate, TurnsBackFourDegreesASecondOfGameTime) {
    TempWorld tw;
    WheelRotate& wheel = tw.world.CreateObject("Wheel").AddComponent<WheelRotate>();
    tw.world.Run(1.0);
    // Minus four degrees reads back as 356, since the angle is reported within a full turn.
    EXPECT_NEAR(wheel.transform().localEulerAngles().x, 356, 1e-2);
    tw.world.time().timeScale = 0;
    tw.world.Run(1.0);
    EXPECT_NEAR(wheel.transform().localEulerAngles().x, 356, 1e-2);
}

TEST(ColorChange, TheSharedMaterialChangesTheFirstObjectOnly) {
    TempWorld tw;
    engine::World& w = tw.world;
    auto shared = engine::MakeMaterial(engine::Color::White(), "Paint");
    auto& one = w.CreateObject("One");
    one.AddComponent<engine::MeshRenderer>();
    auto& two = w.CreateObject("Two");
    two.AddComponent<engine::MeshRenderer>();
    ColorChange& change = w.CreateObject("Change").AddComponent<ColorChange>();
    change.object1 = one;
    change.object2 = two;
    change.sharedMaterial = shared;
    // The split happens in this step. The colour must change only afterwards, or the second
    // object's copy would be taken from a red material and the test could not tell the two apart.
    w.Step(kFrame);
    shared->color = engine::Color::Red();
    EXPECT_EQ(one.GetComponent<engine::MeshRenderer>()->sharedMaterial->color,
              engine::Color::Red());
    EXPECT_EQ(two.GetComponent<engine::MeshRenderer>()->sharedMaterial->color,
              engine::Color::White());
    // The name shows that the second material was copied from the shared one, and is not merely
    // some other white material.
    EXPECT_EQ(two.GetComponent<engine::MeshRenderer>()->sharedMaterial->name, "Paint");
}

}  // namespace
}  // namespace game
