// Label layout on real meme labels seen by a camera: the nearest is drawn in full, one that
// would cover it keeps only its name or goes, one far enough apart stays full, and one behind
// a wall is not drawn.
#include "road/label_layout.hpp"

#include <gtest/gtest.h>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_template.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "support/road_labels.hpp"
#include "support/temp_world.hpp"

namespace {

using game::LabelLayout;

constexpr double kFrame = 1.0 / 60.0;

struct Shown {
    bool canvas;
    int rows;
};

// What of a meme's label is drawn: whether its canvas is, and how many rows.
Shown What(engine::GameObject& meme) {
    auto* info = meme.GetComponentInChildren<game::InfoObjectMeme>();
    engine::GameObject& canvas = info->canvasTransform->gameObject();
    int rows = 0;
    for (engine::Transform* row : canvas.transform().children()) rows += row->gameObject().activeSelf();
    return {canvas.activeSelf(), rows};
}

struct LabelLayoutTest : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Transform& camera = support::MakeMainCamera(world, {0, 2, -12});
    game::InfoDisplayManager& manager = support::MakeLabelManager(world);
    LabelLayout& layout = manager.gameObject().AddComponent<LabelLayout>();
    engine::Template meme = content::MakeMemeTemplate(content::GameMemes().at(0));

    engine::GameObject& Meme(engine::Vec3 at) {
        return world.Instantiate(meme, at, engine::Quat::Identity());
    }
};

TEST_F(LabelLayoutTest, NearerLabelsWinAndCoveringOnesShrinkOrGo) {
    // Three memes side by side in a base, one behind another, one well apart.
    engine::GameObject& front = Meme({0, 0, 0});
    engine::GameObject& beside = Meme({0.6f, 0, 1.5f});
    engine::GameObject& behind = Meme({0, 0, 4});
    engine::GameObject& apart = Meme({9, 0, 0});
    world.Step(kFrame);
    layout.Layout();
    int rows = What(front).rows;
    ASSERT_GT(rows, 1);
    EXPECT_EQ(What(front).canvas, true);
    EXPECT_EQ(What(front).rows, rows);
    EXPECT_EQ(What(apart).rows, rows);
    // Covered: at most its name, and never both of the covered ones in full.
    EXPECT_TRUE(!What(beside).canvas || What(beside).rows == 1);
    EXPECT_TRUE(!What(behind).canvas || What(behind).rows == 1);
    EXPECT_FALSE(What(beside).canvas && What(behind).canvas);

    // Once the front one walks off, the next nearest is shown in full again.
    world.Destroy(front);
    world.Step(kFrame);
    layout.Layout();
    EXPECT_TRUE(What(beside).canvas);
    EXPECT_EQ(What(beside).rows, rows);
}

TEST_F(LabelLayoutTest, ALabelBehindAWallIsNotDrawn) {
    engine::GameObject& hidden = Meme({0, 0, 0});
    engine::GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0, 3, -6});
    wall.AddComponent<engine::BoxCollider>().size = {6, 8, 0.5f};
    world.Step(kFrame);
    layout.Layout();
    EXPECT_FALSE(What(hidden).canvas);
    world.Destroy(wall);
    world.Step(kFrame);
    layout.Layout();
    EXPECT_TRUE(What(hidden).canvas);
}

TEST_F(LabelLayoutTest, ALabelBehindAWallTakesNoRoomFromTheOnesItWouldCover) {
    engine::GameObject& walled = Meme({0, 0, 0});
    engine::GameObject& behind = Meme({0.6f, 0, 4});
    world.Step(kFrame);
    layout.Layout();
    const int rows = What(walled).rows;
    ASSERT_TRUE(What(walled).canvas);
    ASSERT_FALSE(What(behind).canvas && What(behind).rows == rows);

    // A small wall right in front of the nearer label hides it alone.
    engine::Vec3 centre = walled.GetComponentInChildren<game::InfoObjectMeme>()->canvasTransform->position();
    engine::GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition(centre + engine::Vec3{0, 0, -0.3f});
    wall.AddComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.1f};
    world.Step(kFrame);
    layout.Layout();
    EXPECT_FALSE(What(walled).canvas);
    EXPECT_TRUE(What(behind).canvas);
    EXPECT_EQ(What(behind).rows, rows);
}

TEST_F(LabelLayoutTest, ALabelPastTheManagersDistanceIsNotDrawnBeforeTheManagerComesToIt) {
    manager.updatesPerFrame = 0;
    engine::GameObject& near = Meme({0, 0, 0});
    engine::GameObject& far = Meme({2, 0, manager.activationDistance + 1});
    world.Step(kFrame);
    layout.Layout();
    EXPECT_TRUE(What(near).canvas);
    EXPECT_TRUE(far.GetComponentInChildren<game::InfoObjectMeme>()->gameObject().activeSelf());
    EXPECT_FALSE(What(far).canvas);
    // Come near, it is drawn again at the next pass.
    far.transform().SetPosition({6, 0, 10});
    world.Step(kFrame);
    layout.Layout();
    EXPECT_TRUE(What(far).canvas);
}

// A label the manager hid is no longer looked at, and one it brings back near is laid out
// again: hidden with its rows when it covers a nearer one, and back in full once clear.
TEST_F(LabelLayoutTest, ALabelTheManagerHidAndBroughtBackIsLaidOutAgain) {
    engine::GameObject& front = Meme({0, 0, 0});
    engine::GameObject& away = Meme({0.6f, 0, manager.activationDistance + 5});
    auto* info = away.GetComponentInChildren<game::InfoObjectMeme>();
    // Past the distance pass and a turning pass, which forgets the hidden.
    world.Run(0.5, kFrame);
    ASSERT_FALSE(info->gameObject().activeSelf());
    layout.Layout();
    EXPECT_FALSE(info->gameObject().activeInHierarchy());

    const int rows = What(front).rows;
    away.transform().SetPosition({0.6f, 0, 1.5f});
    world.Run(0.1, kFrame);
    ASSERT_TRUE(info->gameObject().activeSelf());
    layout.Layout();
    EXPECT_TRUE(!What(away).canvas || What(away).rows == 1);
    world.Destroy(front);
    world.Step(kFrame);
    layout.Layout();
    EXPECT_TRUE(What(away).canvas);
    EXPECT_EQ(What(away).rows, rows);
}

// The turning pass leaves a label the layout hid as it is; shown again, it faces the camera.
TEST_F(LabelLayoutTest, AHiddenLabelIsNotTurnedAndFacesTheCameraWhenShown) {
    engine::GameObject& meme = Meme({0, 0, 0});
    engine::Transform& label = meme.GetComponentInChildren<game::InfoObjectMeme>()->transform();
    auto facing = [&] {
        engine::Vec3 to = camera.position() - label.position();
        to.y = 0;
        return engine::Vec3::Dot(label.forward(), to.Normalized());
    };
    engine::GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0, 3, -6});
    wall.AddComponent<engine::BoxCollider>().size = {6, 8, 0.5f};
    world.Step(kFrame);
    layout.Layout();
    ASSERT_FALSE(What(meme).canvas);
    const engine::Quat held = label.rotation();
    camera.SetPosition({2, 2, -12});
    world.Run(0.5, kFrame);
    EXPECT_EQ(label.rotation(), held);

    world.Destroy(wall);
    world.Step(kFrame);
    layout.Layout();
    ASSERT_TRUE(What(meme).canvas);
    EXPECT_GT(facing(), 0.999f);
}

TEST_F(LabelLayoutTest, LabelsReachingPastTheScreensEdgeStillClash) {
    // The farther label straddles the right edge; the nearer one, which covers it, lies past
    // the edge altogether.
    auto* cam = engine::Camera::Main(world);
    const float edge = cam->pixelSize().x;
    float x = 0;
    while (cam->WorldToScreenPoint({x + 0.6f, 3, 1.5f}).x < edge + 20 && x < 100) x += 0.05f;
    ASSERT_LT(x, 100);
    engine::GameObject& front = Meme({x, 0, 0});
    engine::GameObject& beside = Meme({x + 0.6f, 0, 1.5f});
    world.Step(kFrame);
    layout.Layout();
    const int rows = What(front).rows;
    ASSERT_GT(rows, 1);
    EXPECT_TRUE(What(front).canvas);
    EXPECT_TRUE(!What(beside).canvas || What(beside).rows == 1);
}

}  // namespace
