// Every meme kind is told apart by its outline alone, and its figure sits and walks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_figure_pose.hpp"
#include "content/catalogue/meme_template.hpp"
#include "content/catalogue/road_memes.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render/contact_shadow.hpp"
#include "road/leg_swing.hpp"
#include "road/moving_object.hpp"
#include "silhouette_mask.hpp"
#include "support/temp_world.hpp"

namespace {

// The same three-quarter view from the front for every kind, far enough for the tallest.
engine::Mat4 FigureView(engine::World& world) {
    engine::GameObject& go = world.CreateObject("Camera");
    go.transform().SetPosition({6.0f, 2.6f, 8.0f});
    go.transform().LookAt({0, 1.6f, 0});
    auto& camera = go.AddComponent<engine::Camera>();
    // Square, whatever the World's screen, to match the square mask.
    return engine::Mat4::Perspective(30, 1, 0.3f, 100) * camera.worldToCameraMatrix();
}

std::vector<content::MemeKind> EveryKind() {
    std::vector<content::MemeKind> kinds = content::GameMemes();
    for (const auto& road : content::RoadMemes())
        if (!content::FindGameMeme(road.name)) kinds.push_back(road);
    return kinds;
}

}  // namespace

TEST(MemeFigures, NoTwoKindsShareAnOutline) {
    TempWorld t;
    engine::Mat4 view = FigureView(t.world);
    std::vector<content::MemeKind> kinds = EveryKind();
    std::vector<SilhouetteMask> masks;
    for (const auto& kind : kinds) {
        engine::Template tmpl = content::MakeMemeTemplate(kind);
        engine::GameObject& meme = t.world.Instantiate(tmpl, {}, engine::Quat::Identity());
        masks.push_back(RenderSilhouette(meme.transform(), view, 160));
        // Each kind shows in the view, large enough to compare.
        EXPECT_GT(masks.back().Area(), 160 * 160 / 100) << kind.name;
        t.world.Destroy(meme);
        t.world.Step(0.02f);
    }
    float worst = 0;
    std::string pair;
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j) {
            float iou = SilhouetteMask::IoU(masks[i], masks[j]);
            EXPECT_LE(iou, 0.8f) << kinds[i].name << " and " << kinds[j].name;
            if (iou > worst) {
                worst = iou;
                pair = kinds[i].name + " / " + kinds[j].name;
            }
        }
    std::printf("largest outline overlap %.3f (%s)\n", worst, pair.c_str());
}

// A meme walking the road bobs on straight legs; seated on a slot it sinks onto the seat with
// its legs out in front; lifted by a thief its legs hang again.
TEST(MemeFigures, SitsOnItsSlotAndStandsWhenCarried) {
    TempWorld t;
    engine::Template tmpl = content::MakeMemeTemplate(*content::FindGameMeme("Boneca"));
    engine::GameObject& meme = t.world.Instantiate(tmpl, {}, engine::Quat::Identity());
    auto& unit = *meme.GetComponent<game::MovingObject>();
    auto& pose = *meme.GetComponent<content::MemeFigurePose>();
    engine::Transform& frame = *pose.frame;
    engine::Transform& thigh = *pose.thighs.at(0);
    auto legForward = [&] { return (thigh.rotation() * engine::Vec3::Down()).z; };
    t.world.Step(0.1f);
    EXPECT_GE(frame.localPosition().y, 0.0f);
    EXPECT_NEAR(legForward(), 0.0f, 0.6f);

    engine::GameObject& house = t.world.CreateObject("House");
    engine::GameObject& slot = t.world.CreateObject("Slot", &house.transform());
    meme.transform().SetParent(&slot.transform());
    unit.pointHouse = &slot.transform();
    unit.ResetMeme(&house.transform(), 2);
    t.world.Step(0.1f);
    EXPECT_LT(frame.localPosition().y, -0.3f);
    EXPECT_GT(legForward(), 0.7f);

    // What a thief's pick-up leaves: still "reached", but carried.
    unit.isPingSteal = true;
    meme.tag = game::MovingObject::kTagTransit;
    t.world.Step(0.1f);
    EXPECT_FLOAT_EQ(frame.localPosition().y, 0.0f);
    EXPECT_NEAR(legForward(), 0.0f, 0.6f);
}

// The main camera at the origin looking along +z: a figure ahead swings every frame, one ahead
// but past the labels' reach every few frames, one behind not at all; turned to face the
// camera, each is posed at once where its swing would be had it been watched all along.
TEST(MemeFigures, UnseenFiguresRestAndCatchUpWhenSeen) {
    constexpr float kFrame = 1.0f / 60;
    struct Case {
        const char* where;
        engine::Vec3 at;
        int posedOf12;  // frames out of 12 in which the hips turned
    };
    for (const Case& c : {Case{"near, ahead", {0, 0, 8}, 12}, Case{"far, ahead", {0, 0, 80}, 3},
                          Case{"behind", {0, 0, -8}, 0}, Case{"off to the side", {40, 0, 4}, 0}}) {
        TempWorld t;
        engine::GameObject& cam = t.world.CreateObject("Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<engine::Camera>();
        engine::Template tmpl = content::MakeMemeTemplate(*content::FindGameMeme("Boneca"));
        engine::GameObject& meme = t.world.Instantiate(tmpl, c.at, engine::Quat::Identity());
        // Seated, so it stays where it was put.
        meme.GetComponent<game::MovingObject>()->hasReachedTarget = true;
        engine::Transform& hip = *meme.GetComponent<content::MemeFigurePose>()->leftHip;
        t.world.Step(kFrame);  // every figure is posed once as it starts
        int posed = 0;
        for (int i = 0; i < 12; ++i) {
            engine::Quat before = hip.localRotation();
            t.world.Step(kFrame);
            posed += hip.localRotation() != before;
        }
        EXPECT_EQ(posed, c.posedOf12) << c.where;

        cam.transform().SetPosition(c.at + engine::Vec3{0, 1, -6});
        t.world.Step(kFrame);
        float expected = game::LegSwing::PitchAt(14 * kFrame, 1.0f);
        EXPECT_NEAR(hip.localEulerAngles().x > 180 ? hip.localEulerAngles().x - 360
                                                   : hip.localEulerAngles().x,
                    expected, 0.05f)
            << c.where;
    }
}

// Switched off and on again, a figure picks its swing up where it left it, and a shadow that
// was hidden while it was carried comes back when it is set down.
TEST(MemeFigures, SwitchedOffAndOnKeepsItsSwingAndItsShadow) {
    constexpr float kFrame = 1.0f / 60;
    TempWorld t;
    engine::Template tmpl = content::MakeMemeTemplate(*content::FindGameMeme("Boneca"));
    engine::GameObject& meme = t.world.Instantiate(tmpl, {}, engine::Quat::Identity());
    auto& unit = *meme.GetComponent<game::MovingObject>();
    auto& pose = *meme.GetComponent<content::MemeFigurePose>();
    engine::Transform& hip = *pose.leftHip;
    const float strength = pose.contact->strength;
    ASSERT_GT(strength, 0);
    for (int i = 0; i < 10; ++i) t.world.Step(kFrame);
    unit.isPingSteal = true;
    t.world.Step(kFrame);
    EXPECT_EQ(pose.contact->strength, 0);

    meme.SetActive(false);
    for (int i = 0; i < 20; ++i) t.world.Step(kFrame);
    meme.SetActive(true);
    unit.isPingSteal = false;
    t.world.Step(kFrame);
    float pitch = hip.localEulerAngles().x;
    if (pitch > 180) pitch -= 360;
    EXPECT_NEAR(pitch, game::LegSwing::PitchAt(12 * kFrame, 1.0f), 0.05f);
    EXPECT_FLOAT_EQ(pose.contact->strength, strength);
}
