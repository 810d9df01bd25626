// Hand-held items: what equipping each type does, putting an item away and showing it again,
// and the bat's swing: its cool-down, and the hit volume that the swing animation's events
// turn on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "action_scene.hpp"

using engine::Vec3;

namespace {

// Counts the weapon volumes that touch it.
class HitCounter : public engine::Behaviour {
  public:
    int hits = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.gameObject().GetComponent<game::BitaScoreStrong>()) ++hits;
    }
};

struct Items : ::testing::Test, actions::Scene {
    float RunSpeed() const { return animator.GetFloat("RunSpeed"); }
    bool Shown(size_t i) const { return tpc.objItems[i]->activeSelf(); }
    // A rival standing where the bat reaches when it swings.
    HitCounter& RivalInReach() {
        engine::GameObject& rivalBody = world.CreateObject("Rival");
        rivalBody.transform().SetPosition(player.transform().TransformPoint({0, 1, 1.3f}));
        rivalBody.AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        return rivalBody.AddComponent<HitCounter>();
    }
};

struct Equip {
    int item, type;
    float moveSpeed, jumpHeight, runSpeed;
    bool bat;
};

TEST_F(Items, EquippingAnItemRestoresTheBaseValuesThenAppliesItsType) {
    // In order, so each row starts from the one before: a bat after the speed and jump item
    // is back to the base speed and height.
    for (Equip e : {Equip{0, 0, 10, 1.2f, 1, true}, Equip{1, 1, 14, 1.2f, 1.5f, false},
                    Equip{2, 2, 10, 7, 1, false}, Equip{3, 3, 14, 7, 1.5f, false},
                    Equip{0, 0, 10, 1.2f, 1, true}}) {
        SCOPED_TRACE(e.type);
        tpc.SetHandSword(e.item, e.type);
        EXPECT_EQ(tpc.numTypeItem, e.type);
        EXPECT_EQ(tpc.MoveSpeed, e.moveSpeed);
        EXPECT_EQ(tpc.JumpHeight, e.jumpHeight);
        EXPECT_EQ(RunSpeed(), e.runSpeed);
        EXPECT_EQ(tpc.isHandSword, e.bat);
        for (size_t i = 0; i < tpc.objItems.size(); ++i)
            EXPECT_EQ(Shown(i), static_cast<int>(i) == e.item) << i;
    }
    EXPECT_EQ(tpc.colBat.get(), &batVolume);
}

TEST_F(Items, ASpeedOrJumpItemAfterABatLeavesNoAttack) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        tpc.SetHandSword(0, 0);
        tpc.SetHandSword(type, type);
        tpc.ButtonAttack();
        EXPECT_FALSE(tpc.isAttacking);
        EXPECT_FALSE(animator.GetBool("Attack"));
    }
}

TEST_F(Items, PuttingAnItemAwayRestoresTheBaseAndShowingItAgainReappliesIt) {
    tpc.SetHandSword(3, 3);
    tpc.ClearHandSword(3);
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(tpc.MoveSpeed, 10.0f);
    EXPECT_EQ(tpc.JumpHeight, 1.2f);
    EXPECT_EQ(RunSpeed(), 1.0f);
    tpc.TakeHandSword(3);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(tpc.MoveSpeed, 14.0f);
    EXPECT_EQ(tpc.JumpHeight, 7.0f);
    EXPECT_EQ(RunSpeed(), 1.5f);

    // The bat comes back with the same hit volume, and the attack with it.
    tpc.SetHandSword(0, 0);
    tpc.ClearHandSword(0);
    EXPECT_FALSE(tpc.isHandSword);
    tpc.ButtonAttack();
    EXPECT_FALSE(tpc.isAttacking);
    tpc.TakeHandSword(0);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(tpc.isHandSword);
    EXPECT_EQ(tpc.colBat.get(), &batVolume);
    tpc.ButtonAttack();
    EXPECT_TRUE(tpc.isAttacking);
}

TEST_F(Items, AnItemNumberOutsideTheListShowsNothingAndIsLogged) {
    tpc.SetHandSword(1, 1);
    tpc.SetHandSword(9, 0);
    for (size_t i = 0; i < tpc.objItems.size(); ++i) EXPECT_FALSE(Shown(i)) << i;
    EXPECT_FALSE(tpc.colBat);
    EXPECT_TRUE(std::any_of(world.log().Entries().begin(), world.log().Entries().end(),
                            [](const engine::LogEntry& e) {
                                return e.level == engine::LogLevel::Warning &&
                                       e.text.find("no hand-held item 9") != std::string::npos;
                            }));
}

TEST_F(Items, TheSwingTurnsTheBatsVolumeOnOnlyBetweenItsEventsAndHitsTheRivalOnce) {
    tpc.SetHandSword(0, 0);
    HitCounter& rivalBody = RivalInReach();
    Frames(2);
    EXPECT_TRUE(tpc.Invoke("ButtonAttack"));
    EXPECT_TRUE(tpc.isAttacking);
    EXPECT_FALSE(batVolume.enabled());

    Seconds(actions::kBatOnAt + 0.05);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Attack"));
    EXPECT_TRUE(batVolume.enabled());
    EXPECT_TRUE(vfxBat.activeSelf());
    EXPECT_EQ(Plays("Slap"), 1u);
    EXPECT_EQ(rivalBody.hits, 1);
    // The character's own trigger is never touched by its own bat.
    EXPECT_FALSE(tpc.isKnockbackActive);

    Seconds(actions::kBatOffAt - actions::kBatOnAt);
    EXPECT_FALSE(batVolume.enabled());
    EXPECT_FALSE(vfxBat.activeSelf());
    EXPECT_EQ(rivalBody.hits, 1);
}

TEST_F(Items, AnInterruptedSwingLeavesTheBatsVolumeOff) {
    enum class Cut { KnockedDown, PutAway, AnimationStopped };
    for (Cut cut : {Cut::KnockedDown, Cut::PutAway, Cut::AnimationStopped}) {
        SCOPED_TRACE(static_cast<int>(cut));
        animator.SetEnabled(true);
        tpc.SetHandSword(0, 0);
        Seconds(tpc.attackCooldown + 0.1);
        tpc.ButtonAttack();
        Seconds(actions::kBatOnAt + 0.05);
        ASSERT_TRUE(batVolume.enabled());
        switch (cut) {
            case Cut::KnockedDown: tpc.StartKnockback({}, 0, 0.5f); break;
            case Cut::PutAway: tpc.ClearHandSword(0); break;
            // Its off event never comes; the swing still ends with the cool-down.
            case Cut::AnimationStopped: animator.SetEnabled(false); break;
        }
        if (cut == Cut::AnimationStopped) {
            EXPECT_TRUE(batVolume.enabled());
            Seconds(tpc.attackCooldown);
        } else {
            Frames(1);
        }
        EXPECT_FALSE(batVolume.enabled());
        EXPECT_FALSE(vfxBat.activeSelf());
        Seconds(4);
    }
}

TEST_F(Items, TheCoolDownRefusesSwingsForItsTimeFromTheStartOfTheSwing) {
    tpc.SetHandSword(0, 0);
    Frames(1);
    tpc.ButtonAttack();
    Seconds(0.6);
    // Tapped again during the cool-down: the animation does not start again.
    tpc.ButtonAttack();
    EXPECT_FALSE(animator.GetBool("Attack"));
    Seconds(0.55);
    EXPECT_TRUE(tpc.isAttacking);
    EXPECT_EQ(Plays("Slap"), 1u);
    Seconds(0.1);
    EXPECT_FALSE(tpc.isAttacking);
    EXPECT_FALSE(tpc.hasAttackCooldown());
    tpc.ButtonAttack();
    Seconds(0.5);
    EXPECT_EQ(Plays("Slap"), 2u);
}

TEST_F(Items, NoSwingWhileKnockedBackOrWithoutABat) {
    tpc.ButtonAttack();
    EXPECT_FALSE(tpc.isAttacking);
    tpc.SetHandSword(0, 0);
    tpc.StartKnockback({}, 0, 3);
    tpc.ButtonAttack();
    EXPECT_FALSE(tpc.isAttacking);
    EXPECT_FALSE(animator.GetBool("Attack"));
}

TEST_F(Items, ASwingEventWithoutABatVolumeStillSoundsWhileTheSourceIsOn) {
    ASSERT_FALSE(tpc.colBat);
    tpc.BatAttackColliderON();
    EXPECT_EQ(Plays("Slap"), 1u);
    EXPECT_FALSE(vfxBat.activeSelf());
    tpc.BatAttackColliderOFF();
    sound.SetEnabled(false);
    tpc.BatAttackColliderON();
    EXPECT_EQ(Plays("Slap"), 1u);
}

}  // namespace
