#include <gtest/gtest.h>

#include <vector>

#include "support/road_labels.hpp"
#include "support/temp_world.hpp"

using engine::Quat;
using engine::Vec3;
using game::InfoDisplayManager;
using game::InfoObjectMeme;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LabelScene : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Transform& camera = support::MakeMainCamera(world);
    InfoDisplayManager& manager = support::MakeLabelManager(world);
};

TEST_F(LabelScene, FiftyFarLabelsAreHiddenTwentyPerFrameInRoundRobin) {
    std::vector<InfoObjectMeme*> labels;
    for (int i = 0; i < 50; ++i) labels.push_back(&support::MakeLabel(world, {100.0f + i, 0, 0}));
    // Labels register on their first Start, which the manager sees in the same frame's Update.
    world.Step(kFrame);
    ASSERT_EQ(manager.activeInfoObjects().size(), 50u);
    EXPECT_EQ(manager.currentIndex, 20);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(labels[i]->gameObject().activeSelf(), i >= 20) << i;

    world.Step(kFrame);
    EXPECT_EQ(manager.currentIndex, 40);
    // The third batch wraps from 50 to 0 in the middle.
    world.Step(kFrame);
    EXPECT_EQ(manager.currentIndex, 10);
    for (auto* l : labels) EXPECT_FALSE(l->gameObject().activeSelf());
}

TEST_F(LabelScene, ThreeLabelsTestedManyTimesInOneFrameGiveOneAnswer) {
    auto& nearLabel = support::MakeLabel(world, {5, 0, 0});
    auto& farLabel = support::MakeLabel(world, {50, 0, 0});
    auto& other = support::MakeLabel(world, {0, 0, 29});
    world.Step(kFrame);
    EXPECT_TRUE(nearLabel.gameObject().activeSelf());
    EXPECT_FALSE(farLabel.gameObject().activeSelf());
    EXPECT_TRUE(other.gameObject().activeSelf());
    EXPECT_EQ(manager.currentIndex, 2);  // 20 visits: six full rounds and two more
}

TEST_F(LabelScene, ShownUpToActivationDistanceInclusive) {
    auto& label = support::MakeLabel(world, {0, 0, 0});
    world.Step(kFrame);
    struct Row {
        float x;
        bool shown;
    };
    // Hidden labels stay registered and come back when the camera is near again.
    for (Row row :
         {Row{30.0f, true}, Row{30.001f, false}, Row{30.0f, true}, Row{-30.001f, false}}) {
        label.transform().SetPosition({row.x, 0, 0});
        world.Step(kFrame);
        EXPECT_EQ(label.gameObject().activeSelf(), row.shown) << row.x;
    }
}

TEST_F(LabelScene, TurnsToFaceTheCameraFlatOnlyEveryInterval) {
    camera.SetPosition({0, 5, 0});
    auto& side = support::MakeLabel(world, {10, 0, 0});
    auto& above = support::MakeLabel(world, {0, 20, 0});
    Quat tilted = Quat::Euler(0, 40, 0);
    above.transform().SetRotation(tilted);
    world.Step(kFrame);
    // Nothing turns before a full interval of 0.2 s has gathered.
    EXPECT_EQ(side.transform().rotation(), Quat::Identity());
    world.Run(0.2, kFrame);
    // Forward points horizontally at the camera (-x), whatever the height difference.
    EXPECT_EQ(side.transform().forward(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(above.transform().rotation(), tilted);
}

// The turning pass walks only the labels that may be shown: one hidden by distance, or by other
// code, must still turn again once the distance pass shows it.
TEST_F(LabelScene, LabelsHiddenAndShownAgainTurnOnlyWhileShown) {
    auto& label = support::MakeLabel(world, {10, 0, 0});
    auto& parked = support::MakeLabel(world, {0, 0, 10});
    world.Run(0.25, kFrame);
    EXPECT_EQ(label.transform().forward(), (Vec3{-1, 0, 0}));
    label.transform().SetPosition({100, 0, 0});
    parked.gameObject().SetActive(false);
    parked.transform().SetPosition({-10, 0, 0});
    world.Run(0.25, kFrame);
    EXPECT_FALSE(label.gameObject().activeSelf());
    // Back near, from the other side: it is shown and turned toward the camera again.
    label.transform().SetPosition({0, 0, 10});
    world.Run(0.45, kFrame);
    ASSERT_TRUE(label.gameObject().activeSelf());
    EXPECT_EQ(label.transform().forward(), (Vec3{0, 0, -1}));
    // Hidden by other code while near, it is shown by the distance pass and turned.
    EXPECT_TRUE(parked.gameObject().activeSelf());
    EXPECT_EQ(parked.transform().forward(), (Vec3{1, 0, 0}));
}

TEST_F(LabelScene, PartialTurnFactorClosesThatShareOfTheAngle) {
    manager.rotationSpeed = 2.5f;  // 2.5 × 0.2 = one half per pass
    auto& label = support::MakeLabel(world, {10, 0, 0});
    world.Run(0.2 + kFrame / 2, kFrame);
    EXPECT_NEAR(label.transform().eulerAngles().y, 360.0f - 45.0f, 0.01f);
}

TEST_F(LabelScene, EmptyListFreezesTheTurningTimer) {
    manager.rotationTimer = 0.1f;
    world.Run(1.0, kFrame);
    EXPECT_FLOAT_EQ(manager.rotationTimer, 0.1f);
}

TEST_F(LabelScene, DestroyedLabelIsUnregistered) {
    auto& keep = support::MakeLabel(world, {1, 0, 0});
    auto& gone = support::MakeLabel(world, {2, 0, 0});
    world.Step(kFrame);
    world.Destroy(gone.gameObject());
    world.Step(kFrame);
    ASSERT_EQ(manager.activeInfoObjects().size(), 1u);
    EXPECT_EQ(manager.activeInfoObjects()[0].get(), &keep);
}

// Several leaving in one frame, one of them registered twice: the others keep their order and
// the round robin its place, as if each had been taken out on its own.
TEST_F(LabelScene, LabelsDestroyedTogetherLeaveTheOthersInOrder) {
    std::vector<InfoObjectMeme*> labels;
    for (int i = 0; i < 8; ++i) labels.push_back(&support::MakeLabel(world, {float(i), 0, 0}));
    world.Step(kFrame);
    manager.RegisterInfoObject(labels[5]);
    const int at = manager.currentIndex;
    for (int i : {6, 1, 5, 3}) world.Destroy(labels[size_t(i)]->gameObject());
    manager.updatesPerFrame = 0;
    world.Step(kFrame);
    std::vector<InfoObjectMeme*> left;
    for (const auto& r : manager.activeInfoObjects()) left.push_back(r.get());
    // The second registration of the fifth is left, gone with it.
    EXPECT_EQ(left, (std::vector<InfoObjectMeme*>{labels[0], labels[2], labels[4], labels[7], nullptr}));
    EXPECT_EQ(manager.currentIndex, at);
}

TEST_F(LabelScene, SecondManagerRemovesOnlyItsComponent) {
    engine::GameObject& second = world.CreateObject("Second");
    second.AddComponent<InfoDisplayManager>();
    world.Step(kFrame);
    EXPECT_EQ(second.GetComponent<InfoDisplayManager>(), nullptr);
    EXPECT_FALSE(second.destroyed());
    EXPECT_EQ(InfoDisplayManager::Instance(world), &manager);
}

TEST(LabelsWithoutManager, StayUnregisteredAndUntouched) {
    TempWorld tw;
    support::MakeMainCamera(tw.world);
    auto& label = support::MakeLabel(tw.world, {100, 0, 0});
    tw.world.Run(1.0, kFrame);
    EXPECT_TRUE(label.gameObject().activeSelf());
}

}  // namespace
