// The scripted player's choices on a handful of memes: the best affordable offer, the money
// kept back for a rebirth's meme, sales for room, when to collect and when to rebirth.
#include <gtest/gtest.h>

#include "tools/autoplayer_plan.hpp"

using namespace content::autoplay;

namespace {

Meme M(const char* name, float price, float perSecond) {
    return {name, price, price / 2, perSecond};
}

const std::vector<Meme> kKnown = {M("Tung", 25, 1), M("TripiTropa", 60, 2.4f),
                                  M("Boneca", 150, 6), M("Brr", 400, 16)};

Goal StageZero() {
    Goal g;
    g.first = "Tung";
    g.second = "TripiTropa";
    g.cash = 1e6;
    return g;
}

Goal Held() {
    Goal g = StageZero();
    g.hasFirst = g.hasSecond = true;
    return g;
}

}  // namespace

TEST(AutoplayerChoice, BuysTheBestOfferItCanAfford) {
    struct Case {
        const char* what;
        double money;
        std::vector<Meme> offers;
        int expected;
    };
    const Case cases[] = {
        {"the dearest that fits", 500, {M("Boneca", 150, 6), M("Brr", 400, 16), M("X", 900, 40)}, 1},
        {"at an exact balance", 400, {M("Boneca", 150, 6), M("Brr", 400, 16)}, 1},
        {"a cent short", 399.99, {M("Brr", 400, 16)}, -1},
        {"nothing passing", 500, {}, -1},
    };
    Base base{.freeSlots = 3};
    for (const Case& c : cases) {
        Pick p = ChooseOffer(c.offers, base, Held(), {c.money, 1}, 0, kKnown);
        EXPECT_EQ(p.offer, c.expected) << c.what;
        EXPECT_EQ(p.sell, -1) << c.what;
    }
}

TEST(AutoplayerChoice, KeepsMoneyForAMissingRequiredMeme) {
    Base base{.freeSlots = 3};
    // TripiTropa (60) is still missing: $100 buys no $50 meme that would leave less than that.
    std::vector<Meme> offers = {M("Other", 50, 5)};
    Goal goal = StageZero();
    goal.hasFirst = true;
    EXPECT_EQ(ChooseOffer(offers, base, goal, {100, 1}, 0, kKnown).offer, -1);
    // A cheaper one leaves the reserve whole.
    offers.push_back(M("Cheap", 40, 2));
    EXPECT_EQ(ChooseOffer(offers, base, goal, {100, 1}, 0, kKnown).offer, 1);
    // The required meme itself is bought first, whatever earns more.
    offers.push_back(M("TripiTropa", 60, 2.4f));
    EXPECT_EQ(ChooseOffer(offers, base, goal, {100, 1}, 0, kKnown).offer, 2);
    // Once it is there, a second copy is not bought: it could never be sold again.
    Goal both = Held();
    EXPECT_EQ(ChooseOffer({M("TripiTropa", 60, 2.4f)}, base, both, {100, 1}, 0, kKnown).offer, -1);
    // Below the reserve the wallet grows income instead of waiting.
    EXPECT_EQ(ChooseOffer({M("Other", 50, 5)}, base, goal, {55, 1}, 0, kKnown).offer, 0);
}

TEST(AutoplayerChoice, SpendsOnlyWhatPaysBackBeforeTheRebirth) {
    Base base{.freeSlots = 3};
    // 1,000 to go at 10/s is 100 s: a meme paying back in 50 s is worth it, one in 200 s not.
    Goal goal = Held();
    goal.cash = 2000;
    EXPECT_EQ(ChooseOffer({M("Quick", 500, 10)}, base, goal, {1000, 1}, 10, kKnown).offer, 0);
    EXPECT_EQ(ChooseOffer({M("Slow", 500, 2.5f)}, base, goal, {1000, 1}, 10, kKnown).offer, -1);
    // With the cash already there, only the surplus beyond it is spent.
    EXPECT_EQ(ChooseOffer({M("Quick", 500, 10)}, base, goal, {2400, 1}, 10, kKnown).offer, -1);
    EXPECT_EQ(ChooseOffer({M("Quick", 500, 10)}, base, goal, {2600, 1}, 10, kKnown).offer, 0);
}

TEST(AutoplayerChoice, AFullBaseSellsItsWeakestMemeOnlyForAClearlyBetterOne) {
    Base base{.freeSlots = 0,
              .seated = {M("Tung", 25, 1), M("Boneca", 150, 6), M("TripiTropa", 60, 2.4f),
                         M("Boneca", 150, 6)}};
    Goal goal = Held();
    // Tung and TripiTropa are the rebirth's: a Boneca goes, and its payout helps pay.
    Pick p = ChooseOffer({M("Brr", 400, 16)}, base, goal, {350, 1}, 0, kKnown);
    EXPECT_EQ(p.offer, 0);
    EXPECT_EQ(p.sell, 1);
    // 8/s is not half as much again as 6/s.
    EXPECT_EQ(ChooseOffer({M("Meh", 200, 8)}, base, goal, {1000, 1}, 0, kKnown).offer, -1);
    // Nothing to sell when only the rebirth's memes sit there.
    Base kept{.freeSlots = 0, .seated = {M("Tung", 25, 1), M("TripiTropa", 60, 2.4f)}};
    EXPECT_EQ(SaleFor(M("Brr", 400, 16), kept, goal), -1);
    // Not even a second copy: selling it would strike the name off the base's list.
    kept.seated.push_back(M("Tung", 25, 1));
    EXPECT_EQ(SaleFor(M("Brr", 400, 16), kept, goal), -1);
}

TEST(AutoplayerChoice, RebirthsWhenTheMemesAndTheCashAreThere) {
    struct Case {
        bool first, second;
        double money;
        bool open;
        bool expected;
    };
    const Case cases[] = {
        {true, true, 1e6, true, true},      {true, true, 999999.99, true, false},
        {true, false, 5e6, true, false},    {false, true, 5e6, true, false},
        {true, true, 5e6, false, false},
    };
    for (const Case& c : cases) {
        Goal g = StageZero();
        g.hasFirst = c.first;
        g.hasSecond = c.second;
        g.open = c.open;
        EXPECT_EQ(ShouldRebirth(g, c.money), c.expected)
            << c.first << c.second << " " << c.money << " " << c.open;
    }
}

TEST(AutoplayerChoice, CollectsWhenTheWalkPays) {
    struct Case {
        const char* what;
        double pending;
        int full, counters;
        double money, target;
        bool expected;
    };
    const Case cases[] = {
        {"empty counters", 0, 3, 3, 0, 100, false},
        {"little next to the wallet", 10, 0, 4, 100, 0, false},
        {"as much as the wallet", 100, 0, 4, 100, 0, true},
        {"a third of the counters stopped", 10, 2, 6, 100, 0, true},
        {"fewer stopped", 10, 1, 4, 100, 0, false},
        {"makes the next meme affordable", 30, 0, 4, 100, 120, true},
        {"still short of it", 10, 0, 4, 100, 120, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorthCollecting(c.pending, c.full, c.counters, c.money, c.target), c.expected)
            << c.what;
}
