// Every tap on an action button gets an answer through the real input path: the refusals that
// used to pass in silence say why, a done trade shows a short pop-up at the button, and a tap
// that lands just after the button walked on or hid still reaches its meme.
#include <gtest/gtest.h>

#include <functional>

#include "action_scene.hpp"
#include "engine/render/text_mesh.hpp"
#include "player/tap_popup.hpp"

using engine::Vec2;
using engine::Vec3;

namespace {

// Members are built in the order written, so a parent must stand above its child: refusal before
// refusalText, popup before popupLabel. The constructor body can then wire them together, because
// every reference is already bound.
struct AnswerScene : actions::Scene {
    engine::GameObject& refusal = world.CreateObject("Refusal");
    engine::Text& refusalText = world.CreateObject("Text", &refusal.transform()).AddComponent<engine::Text>();
    game::TapPopup& popup = world.CreateObject("Popup").AddComponent<game::TapPopup>();
    engine::TextMesh& popupLabel =
        world.CreateObject("PopupLabel", &popup.transform()).AddComponent<engine::TextMesh>();
    game::ActionTapGrace& grace = holder.AddComponent<game::ActionTapGrace>();

    AnswerScene() {
        // Both the refusal and the pop-up label start hidden, so a test that later finds one
        // showing knows that the tap brought it up.
        refusal.SetActive(false);
        tpc.txtObjRefusal = refusal;
        popup.label = popupLabel;
        popupLabel.gameObject().SetActive(false);
        tpc.tradePopup = popup;
        for (engine::GameObject* b : {&buy, &sell, &steal}) grace.buttons.emplace_back(b->GetComponent<game::ActionButton>());
        // One frame runs with the wiring complete, before any test body arranges its case.
        Frames(1);
    }
    // From beside the road, so a meme walking it crosses the screen.
    void SideView() {
        camera.transform().SetPosition({-10, 4, -38.5f});
        camera.transform().LookAt({0, 1, -38.5f});
    }
    // Text left over from an earlier refusal reads as empty once the object is hidden, so a test
    // can compare with "" to mean that nothing is being said.
    std::string Said() const { return refusal.activeSelf() ? refusalText.text : ""; }
    Vec2 ScreenOf(const engine::GameObject& o) const {
        Vec3 s = view.WorldToScreenPoint(o.transform().position());
        return {s.x, s.y};
    }
    // A finger at `at`, held for `holdFrames`, then lifted.
    void TapAt(Vec2 at, int holdFrames = 6) {
        // The touch goes in through the input service, not a method of the character, so the whole
        // path from finger to answer is exercised. Six frames are 0.1 s, and the extra frame after
        // the lift lets the release be processed.
        auto& input = world.Service<engine::Input>();
        input.SetTouch(0, at);
        Frames(holdFrames);
        input.EndTouch(0);
        Frames(1);
    }
};

// Tests that loop over cases build their own AnswerScene for each one, so money, knockback or a
// shown refusal cannot leak from case to case.
struct Answers : ::testing::Test, AnswerScene {};

TEST_F(Answers, EachRefusalThatUsedToBeSilentSaysWhy) {
    // Each arrange function must leave its button showing and return it; what blocks the action is
    // added only after the offer is up.
    struct Case {
        const char* what;
        std::function<engine::GameObject&(AnswerScene&)> arrange;
        const char* said;
    };
    const Case cases[] = {
        {"buy while knocked down",
         [](AnswerScene& s) -> engine::GameObject& {
             s.RoadMeme({0, 0, -37});
             s.Stand({0, 0, -38.5f});
             s.LookAt({0, 0, -38});
             s.Frames(2);
             // With no direction and no force the character is knocked down without being pushed,
             // so it stays within reach of the meme and its button.
             s.tpc.StartKnockback({}, 0, 3);
             return s.buy;
         },
         "You are knocked down!"},
        {"sell while knocked down",
         [](AnswerScene& s) -> engine::GameObject& {
             game::MovingObject& unit = s.Seat(s.base, 0);
             s.StandBy(unit);
             s.LookAt(unit.transform().position());
             s.Frames(2);
             s.tpc.StartKnockback({}, 0, 3);
             return s.sell;
         },
         "You are knocked down!"},
        {"steal with a wall in the way",
         [](AnswerScene& s) -> engine::GameObject& {
             game::MovingObject& unit = s.Seat(s.rival, 0);
             s.StandBy(unit);
             s.LookAt(unit.transform().position());
             s.Frames(2);
             engine::GameObject& wall = s.world.CreateObject("Wall");
             // 0.75 is midway between the two ends of the sight line, 1 above the feet and 0.5
             // above the meme, so the line meets the middle of the wall.
             wall.transform().SetPosition(unit.transform().position() + Vec3{0, 0.75f, -0.75f});
             wall.AddComponent<engine::BoxCollider>().size = {2, 2, 0.1f};
             s.Frames(1);
             return s.steal;
         },
         "You can't see it from here!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerScene s;
        engine::GameObject& button = c.arrange(s);
        // Without a visible button the tap would prove nothing about the refusal.
        ASSERT_TRUE(button.activeSelf());
        s.Tap(button);
        EXPECT_EQ(s.Said(), c.said);
        EXPECT_DOUBLE_EQ(s.wallet.currentMoney, 100);
        EXPECT_FALSE(s.tpc.isSteal);
        EXPECT_FALSE(s.popup.showing());
        s.Seconds(2.1);
        EXPECT_EQ(s.Said(), "");
    }
}

TEST_F(Answers, ADoneTradeShowsWhatItDidAtTheButton) {
    wallet.multiMoneyX = 2;
    RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    LookAt({0, 0, -38});
    Frames(2);
    // Taken before the tap, so the distance check below compares with where the buttons stood when
    // the deal was made.
    Vec3 at = holder.transform().position();
    Tap(buy);
    ASSERT_DOUBLE_EQ(wallet.currentMoney, 90);
    EXPECT_EQ(popupLabel.text, "-$10");
    ASSERT_TRUE(popup.showing());
    EXPECT_EQ(popupLabel.text, "-$10");
    EXPECT_TRUE(popupLabel.gameObject().activeSelf());
    EXPECT_LT((popupLabel.transform().position() - at).Magnitude(), 3.0f);
    // The purchase pop-up has to be gone before the sale, or the later check could be met by the
    // old one.
    Seconds(1.5);
    EXPECT_FALSE(popup.showing());
    EXPECT_FALSE(popupLabel.gameObject().activeSelf());

    game::MovingObject& own = Seat(base, 2);
    StandBy(own);
    LookAt(own.transform().position());
    Frames(4);
    ASSERT_TRUE(sell.activeSelf());
    Tap(sell);
    // 90 + 30 = 120. The purchase took a plain 10 although the multiplier was 2, while the sale's
    // payout includes it.
    ASSERT_DOUBLE_EQ(wallet.currentMoney, 120);
    ASSERT_TRUE(popup.showing());
    // The payout as it reached the wallet, multiplier and all.
    EXPECT_EQ(popupLabel.text, "+$30");
}

// The two cases bracket how long a left place still counts. At 6 m/s the meme walks 1.2 units in
// 12 frames and 2.4 in 24.
TEST_F(Answers, ATapWhereTheButtonWasAMomentAgoReachesItsMeme) {
    struct Case {
        const char* what;
        int framesLate;
        bool bought;
    };
    // The meme walks 6 m/s, so its button is a body's width further on after a few frames.
    for (Case c : {Case{"0.2 s late", 12, true}, Case{"0.4 s late", 24, false}}) {
        SCOPED_TRACE(c.what);
        AnswerScene s;
        game::MovingObject& unit = s.RoadMeme({0, 0, -40}, 6);
        s.Stand({0, 0, -38.5f});
        s.SideView();
        s.Frames(3);
        ASSERT_TRUE(s.buy.activeSelf());
        // The place is remembered before the meme walks on, as a player aims at what was on screen
        // a moment ago.
        Vec2 seen = s.ScreenOf(s.buy);
        s.Frames(c.framesLate);
        // Nothing is under the finger any more; only where the button was seen.
        auto hit = s.world.Service<engine::EventSystem>().Raycast(seen);
        // Guards the test itself: if the finger still met the button, an ordinary tap would buy
        // the meme and the late case would go unproven.
        ASSERT_TRUE(!hit || hit->gameObject != &s.buy);
        s.TapAt(seen);
        EXPECT_EQ(unit.tag(), c.bought ? "MemeSteal" : "Meme");
        EXPECT_DOUBLE_EQ(s.wallet.currentMoney, c.bought ? 90 : 100);
        EXPECT_EQ(s.Said(), "");
    }
}

TEST_F(Answers, ALateTapOnAMemeThatLeftTheReachSaysItIsTooFar) {
    game::MovingObject& unit = RoadMeme({0, 0, -40}, 8);
    Stand({0, 0, -38.5f});
    SideView();
    Frames(3);
    ASSERT_EQ(tpc.objMeme.get(), &unit);
    Vec2 seen = ScreenOf(buy);
    for (int i = 0; i < 120 && tpc.objMeme; ++i) {
        // Updated before each frame, so when the offer drops this holds the button's place from
        // just before that frame.
        seen = ScreenOf(buy);
        Frames(1);
    }
    // The loop also ends after 120 frames, so this tells a meme that left from one that never did.
    ASSERT_FALSE(tpc.objMeme);
    ASSERT_FALSE(buy.activeSelf());
    TapAt(seen, 4);
    EXPECT_EQ(Said(), "Too far away!");
    EXPECT_EQ(unit.tag(), "Meme");
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 100);
}

}  // namespace
