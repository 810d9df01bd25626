// The rebirth through the real engine: the panel for the current stage and its ticks, the flag
// and its refusals, the rebirth that empties the base and pays its reward, every reward row,
// and memes that share a rebirth name.
#include <gtest/gtest.h>

#include "economy/rebirth_scene.hpp"

namespace game {
namespace {

using namespace rebirth_test;

// Rebirth happens in two steps that these tests keep apart: MemeSearch compares the base and the
// balance with the current stage, sets the ticks and the isRebirth flag, and Rebirth later acts on
// that flag without searching again. Tests therefore seed a RebirthScene, search, and then call
// Rebirth where they need it. Results are checked in the live objects and in storage, since both
// must agree. Cases run in a loop get their own world, so no save leaks between them.
TEST_F(Rebirth, PanelShowsTheCurrentStageAndTicksEachRequiredMemePresent) {
    RebirthScene s(world, tw.dir, {.money = 2'500'000, .memes = {"Boneca", "Tung"}});
    s.house().MemeSearch();

    // The panel shows what the next rebirth will give, not what the player has: at multiplier 1 it
    // reads "X2" with the $5K gift.
    EXPECT_EQ(s.multiText->text, "X2");
    EXPECT_EQ(s.cashText->text, "$5K");
    // The balance is formatted by the game; "req0" is the scene's label for stage 0.
    EXPECT_EQ(s.currentCash->text, "$2.5M/req0");
    EXPECT_FLOAT_EQ(s.slider->maxValue, 1e6f);
    // The balance is past the maximum: the slider shows it full.
    EXPECT_FLOAT_EQ(s.slider->value(), 1e6f);
    EXPECT_EQ(s.picture1->sprite, "first0");
    EXPECT_EQ(s.picture2->sprite, "second0");
    EXPECT_EQ(s.name1->text, "First 0");
    EXPECT_EQ(s.name2->text, "Second 0");
    EXPECT_EQ(s.bonus->sprite, "bonus0");
    EXPECT_EQ(s.slap->sprite, "slap0");
    // "Tung" is there, "TripiTropa" is not: one tick, and no rebirth whatever the balance.
    EXPECT_TRUE(s.tick1->activeSelf());
    EXPECT_FALSE(s.tick2->activeSelf());
    EXPECT_FALSE(s.house().isRebirth);

    // Takes slot 2 and is still walking, with no frame run: being bought is enough for the tick.
    s.BuyWalking("TripiTropa");
    s.house().MemeSearch();
    EXPECT_TRUE(s.tick1->activeSelf());
    EXPECT_TRUE(s.tick2->activeSelf());
    EXPECT_TRUE(s.house().isRebirth);

    // The meme that brought the first tick leaves: it goes off again at the next refresh.
    s.On(1)->MemeSell();
    s.house().MemeSearch();
    EXPECT_FALSE(s.tick1->activeSelf());
    EXPECT_TRUE(s.tick2->activeSelf());
    EXPECT_FALSE(s.house().isRebirth);
}

// The bound is inclusive: 999,999 is refused and exactly 1,000,000 passes.
TEST_F(Rebirth, BalanceMustReachTheRequiredCash) {
    struct Case {
        double money;
        bool flag;
    };
    for (Case c : {Case{999'999, false}, Case{1'000'000, true}, Case{1'000'000.5, true}}) {
        TempWorld t;
        RebirthScene s(t.world, t.dir, {.money = c.money, .memes = {"Tung", "TripiTropa"}});
        s.house().MemeSearch();
        // The ticks speak for the memes alone, so they show even where the balance is short.
        EXPECT_TRUE(s.tick1->activeSelf() && s.tick2->activeSelf()) << c.money;
        EXPECT_EQ(s.house().isRebirth, c.flag) << c.money;
    }
}

TEST(RebirthPanel, EveryStageShowsTheNextRebirthsMultiplierAndGift) {
    struct Row {
        int stage;
        const char* multi;
        const char* cash;
    };
    // Each row is the reward for leaving its stage: stage 3 shows "X4" and "$50K", which is what
    // reaching stage 4 pays. From stage 10 on the gift stays at 45M while the multiplier still
    // grows.
    const Row rows[] = {{0, "X2", "$5K"},     {1, "X2.5", "$10K"},  {2, "X3", "$25K"},
                        {3, "X4", "$50K"},    {4, "X4.5", "$100K"}, {5, "X5", "$250K"},
                        {6, "X5.5", "$500K"}, {7, "X6", "$1M"},     {8, "X6.5", "$5M"},
                        {9, "X7", "$25M"},    {10, "X7.5", "$45M"}, {11, "X8", "$45M"},
                        {12, "X8.5", "$45M"}};
    TempWorld t;
    RebirthScene s(t.world, t.dir, {});
    for (const Row& r : rows) {
        // The stage is set directly and the panel redrawn, so one scene serves all rows without
        // paying for thirteen rebirths.
        s.house().rebirthStages = r.stage;
        s.house().DisplayRebith();
        EXPECT_EQ(s.multiText->text, r.multi) << r.stage;
        EXPECT_EQ(s.cashText->text, r.cash) << r.stage;
        EXPECT_EQ(s.name2->text, "Second " + std::to_string(r.stage));
        EXPECT_EQ(s.currentCash->text, "$100.0/req" + std::to_string(r.stage));
    }
}

// Covers both number forms on the panel: the multiplier 2.5 and the balance 100.0 take a comma,
// while the whole "$10K" has no separator to change.
TEST(RebirthPanel, NumbersUseTheDevicesDecimalSeparator) {
    engine::WorldSettings comma;
    comma.locale = engine::Locale::FromName("de_DE.UTF-8");
    TempWorld t(comma);
    RebirthScene s(t.world, t.dir, {.stage = 1});
    s.house().MemeSearch();
    EXPECT_EQ(s.multiText->text, "X2,5");
    EXPECT_EQ(s.cashText->text, "$10K");
    EXPECT_EQ(s.currentCash->text, "$100,0/req1");
}

TEST_F(Rebirth, EmptiesTheBaseTakesTheCostPaysTheGiftAndOpensTheWindow) {
    RebirthScene s(world, tw.dir, {.money = 1'200'000, .memes = {"Tung", "Boneca", "TripiTropa"}});
    // The three saved memes hold slots 0 to 2, so this one reserves slot 3. The Ref turns false
    // once its object is destroyed, which is checked after the frame below.
    Ref<MovingObject> walking = &s.BuyWalking("Brr");
    s.house().MemeSearch();
    ASSERT_TRUE(s.house().isRebirth);
    s.wallet->OpenPanelRebith();
    // The open panel stops the camera rig; without this check, finding the rig enabled later would
    // prove nothing.
    ASSERT_FALSE(s.rig->enabled());
    // Forgets the sounds made so far, so the counts below belong to the rebirth alone.
    world.Service<engine::AudioMixer>().ClearPlays();

    // Called by name instead of directly, so the name's binding is tested too.
    s.house().Invoke("Rebirth");
    EXPECT_EQ(s.house().rebirthStages, 1);
    EXPECT_FALSE(s.house().isRebirth);
    EXPECT_TRUE(s.house().objectsMeme.empty());
    EXPECT_TRUE(s.house().memesObj.empty());
    // The slots are emptied, not closed: all five stay available for new memes.
    EXPECT_EQ(s.house().activeCount(), 5);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(s.house().IsOccupied(s.base.slot(i))) << i;
        EXPECT_EQ(s.house().OccupantOf(s.base.slot(i)), nullptr) << i;
    }
    // Zero and not -1: the file was rewritten as a valid empty list.
    EXPECT_EQ(s.FileRecords(tw.dir), 0);
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebirth", -1), 1);

    // 1.2M - 1M + 5K at the old multiplier 1.
    EXPECT_DOUBLE_EQ(s.wallet->currentMoney, 205'000);
    // The multiplier rises after the gift is paid; with the new one the gift would have been
    // 10,000 and the balance 210,000.
    EXPECT_FLOAT_EQ(s.wallet->multiMoneyX, 2);
    EXPECT_EQ(s.money->text, "$205.0K");
    EXPECT_DOUBLE_EQ(JsonSaveSystem::GetDouble(world, "Money", -1), 205'000);
    EXPECT_FLOAT_EQ(JsonSaveSystem::GetFloat(world, "Multi", -1), 2);
    EXPECT_EQ(s.multi3d->text, "X2");
    EXPECT_FLOAT_EQ(s.door->countdownTime, 70);
    EXPECT_FALSE(s.covers[0]->activeSelf());
    EXPECT_FALSE(s.covers[1]->activeSelf());
    EXPECT_TRUE(s.covers[2]->activeSelf());
    EXPECT_EQ(s.wallet->numRebith, 1);
    // "Rebith" and "Rebirth" are two separate keys: this one goes with the wallet's numRebith, the
    // other with the house's stage. They agree here but not at every stage, so neither can replace
    // the other.
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebith", -1), 1);

    EXPECT_TRUE(s.giftWindow->activeSelf());
    EXPECT_EQ(s.giftText->text, "+5K");
    EXPECT_EQ(s.house().strCashGift, "+5K");
    EXPECT_TRUE(s.vfx->isPlaying());
    EXPECT_EQ(s.Plays("win"), 1u);
    // The panel closed with its button sound, the camera rig following again.
    EXPECT_FALSE(s.panel->activeSelf());
    EXPECT_TRUE(s.rig->enabled());
    EXPECT_EQ(s.Plays("button"), 1u);
    // The panel already stands at the next stage, whose price is 3e6.
    EXPECT_FLOAT_EQ(s.slider->maxValue, 3e6f);

    // The seated memes and the one still walking home are gone by the end of the frame.
    world.Step(kFrame);
    // Destruction takes effect with the frame, which is why the count comes after a step.
    EXPECT_EQ(s.Memes(), 0);
    EXPECT_FALSE(walking);

    // The lock is lengthened from the next close on (whose countdown takes its first frame now).
    s.door->CloseDoor();
    // One frame of countdown may already be gone, hence a tolerance of a frame plus a little
    // rounding.
    EXPECT_NEAR(s.door->currentTime, 70, kFrame + 1e-4);

    s.house().Invoke("ClosePanelGift");
    EXPECT_FALSE(s.giftWindow->activeSelf());
    EXPECT_FALSE(s.vfx->isPlaying());

    // Started again: stage 1, an empty base, the new balance and multiplier.
    engine::WorldSettings again;
    again.dataDir = tw.dir;
    // A second world on the same folder shares nothing with the first but the files, so what it
    // finds was really saved.
    engine::World next(again);
    next.log().Capture();
    support::Base restarted = support::BuildBase(next, {.person = 1, .templates = Catalogue()});
    next.Step(kFrame);
    EXPECT_EQ(restarted->rebirthStages, 1);
    EXPECT_TRUE(restarted->objectsMeme.empty());
    // This world has no wallet, so balance and multiplier are read straight from storage.
    EXPECT_DOUBLE_EQ(JsonSaveSystem::GetDouble(next, "Money", -1), 205'000);
    EXPECT_FLOAT_EQ(JsonSaveSystem::GetFloat(next, "Multi", -1), 2);
    EXPECT_EQ(JsonSaveSystem::GetInt(next, "Rebith", -1), 1);
}

TEST(RebirthReward, EveryRewardRowGrantsItsCostGiftMultiplierLockCoversAndText) {
    struct Row {
        int stage;  // reached
        double cost, gift;
        float oldMulti, multi, lock;
        int cover;  // the first of two
        const char* text;
    };
    // The pattern behind the rows: the lock is 60 plus 10 per stage, and the first cover is twice
    // the stage before. Stage 4 gives 60 + 40 = 100 and 2 * 3 = 6.
    const Row rows[] = {
        {1, 1e6, 5e3, 1, 2, 70, 0, "+5K"},          {2, 3e6, 1e4, 2, 2.5f, 80, 2, "+10K"},
        {3, 12.5e6, 25e3, 2.5f, 3, 90, 4, "+25K"},  {4, 35e6, 5e4, 3, 4, 100, 6, "+50K"},
        {5, 1e8, 1e5, 4, 4.5f, 110, 8, "+100K"},    {6, 3.5e8, 25e4, 4.5f, 5, 120, 10, "+250K"},
        {7, 1e9, 5e5, 5, 5.5f, 130, 12, "+500K"},   {8, 5e9, 1e6, 5.5f, 6, 140, 14, "+1M"},
        {9, 25e9, 5e6, 6, 6.5f, 150, 16, "+5M"},    {10, 250e9, 25e6, 6.5f, 7, 160, 18, "+25M"},
        {11, 1e12, 45e6, 7, 7.5f, 170, 20, "+45M"},
    };
    const auto required = TargetPointManager::DefaultRequiredMemes();
    for (const Row& r : rows) {
        TempWorld t;
        // The required pairs are indexed by the stage being left, so the row for stage 1 reads
        // entry 0.
        const auto& [first, second] = required.at(r.stage - 1);
        // Starts one stage below the row with that stage's multiplier, so each reward is tested
        // without the rebirths before it.
        RebirthScene s(
            t.world, t.dir,
            {.stage = r.stage - 1, .multi = r.oldMulti, .money = kRich, .memes = {first, second}});
        s.house().MemeSearch();
        ASSERT_TRUE(s.house().isRebirth) << r.stage;
        s.house().Rebirth();
        EXPECT_EQ(s.house().rebirthStages, r.stage);
        // The gift is multiplied by the old multiplier, the cost is not. For stage 2: 2e12 -
        // 3,000,000 + 2 * 10,000 = 1,999,997,020,000.
        EXPECT_DOUBLE_EQ(s.wallet->currentMoney,
                         kRich - r.cost + static_cast<double>(r.oldMulti) * r.gift)
            << r.stage;
        EXPECT_FLOAT_EQ(s.wallet->multiMoneyX, r.multi) << r.stage;
        EXPECT_FLOAT_EQ(s.door->countdownTime, r.lock) << r.stage;
        // Covers of earlier stages stay up too, as this scene did not go through those rebirths: a
        // rebirth opens its own pair and no others.
        for (int c = 0; c < 22; ++c)
            EXPECT_EQ(s.covers[static_cast<size_t>(c)]->activeSelf(),
                      c != r.cover && c != r.cover + 1)
                << r.stage << " cover " << c;
        // The scene stored no "Rebith" beforehand, so a row such as stage 5 shows that the value
        // is set from the stage reached and not counted up by one.
        EXPECT_EQ(JsonSaveSystem::GetInt(t.world, "Rebith", -1), r.stage);
        EXPECT_EQ(JsonSaveSystem::GetInt(t.world, "Rebirth", -1), r.stage);
        EXPECT_EQ(s.giftText->text, r.text);
    }
}

TEST_F(Rebirth, RefusedWithoutTheFlagShowsAndChangesNothing) {
    struct Case {
        const char* what;
        Saved saved;
        bool search;
    };
    // Three separate ways to lack the flag. In the first, two "Tung" do not make up for the absent
    // "TripiTropa"; in the last, memes and cash are all there but no search has set the flag.
    const Case cases[] = {
        {"one required meme", {.money = kRich, .memes = {"Tung", "Tung", "Boneca"}}, true},
        {"balance short", {.money = 999'999, .memes = {"Tung", "TripiTropa"}}, true},
        {"never searched", {.money = kRich, .memes = {"Tung", "TripiTropa"}}, false},
    };
    for (const Case& c : cases) {
        TempWorld t;
        RebirthScene s(t.world, t.dir, c.saved);
        if (c.search) s.house().MemeSearch();
        const double before = s.wallet->currentMoney;
        const size_t held = s.house().objectsMeme.size();
        s.house().Rebirth();
        // A meme wrongly destroyed would still be counted until the frame ends, so the step has to
        // come before the checks.
        t.world.Step(kFrame);
        EXPECT_EQ(s.house().rebirthStages, 0) << c.what;
        EXPECT_EQ(s.house().objectsMeme.size(), held) << c.what;
        EXPECT_EQ(s.Memes(), static_cast<int>(held)) << c.what;
        EXPECT_EQ(s.FileRecords(t.dir), static_cast<int>(held)) << c.what;
        EXPECT_DOUBLE_EQ(s.wallet->currentMoney, before) << c.what;
        // The key must be absent, not zero: a refused rebirth writes nothing for it.
        EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "Rebith")) << c.what;
        EXPECT_FALSE(s.giftWindow->activeSelf()) << c.what;
        EXPECT_EQ(s.Plays("win") + s.Plays("button"), 0u) << c.what;
        EXPECT_FLOAT_EQ(s.door->countdownTime, 60) << c.what;
    }
}

// The flag is a snapshot: selling a meme does not take it back, and Rebirth does not look at the
// memes again. A new MemeSearch is what would clear it.
TEST_F(Rebirth, TheFlagOfTheLastSearchHoldsEvenAfterARequiredMemeIsSold) {
    RebirthScene s(world, tw.dir, {.money = 1'000'000, .memes = {"Tung", "TripiTropa"}});
    s.house().MemeSearch();
    s.On(0)->MemeSell();
    s.house().Rebirth();
    EXPECT_EQ(s.house().rebirthStages, 1);
    // 1,000,000 - 1,000,000 + 5,000 at multiplier 1. The sale itself adds nothing to the balance.
    EXPECT_DOUBLE_EQ(s.wallet->currentMoney, 5'000);
}

TEST_F(Rebirth, MemesSharingARebirthName) {
    // Both twins count as one "Tung" and both go with the rebirth.
    {
        TempWorld t;
        RebirthScene s(t.world, t.dir,
                       {.money = kRich, .memes = {"Tung", "TungGold", "TripiTropa"}});
        s.house().MemeSearch();
        // Names are listed once each: three memes give "Tung" and "TripiTropa".
        EXPECT_EQ(s.house().memesObj.size(), 2u);
        ASSERT_TRUE(s.house().isRebirth);
        s.house().Rebirth();
        t.world.Step(kFrame);
        EXPECT_EQ(s.Memes(), 0);
    }
    // Selling one twin leaves the other counting: the stage's first meme is still there.
    {
        TempWorld t;
        RebirthScene s(t.world, t.dir,
                       {.money = kRich, .memes = {"Tung", "TungGold", "TripiTropa"}});
        s.On(1)->MemeSell();
        s.house().MemeSearch();
        EXPECT_TRUE(s.tick1->activeSelf());
        EXPECT_TRUE(s.house().isRebirth);
        // The last meme with this rebirth name goes, and now the name goes too, taking the tick
        // and the flag at the next search.
        s.On(0)->MemeSell();
        s.house().MemeSearch();
        EXPECT_FALSE(s.tick1->activeSelf());
        EXPECT_FALSE(s.house().isRebirth);
    }
    // A twin left after the search: the one still seated, its name no longer listed, is
    // destroyed all the same, so no meme stays on a slot the base counts as free.
    {
        TempWorld t;
        RebirthScene s(t.world, t.dir,
                       {.money = kRich, .memes = {"Tung", "TungGold", "TripiTropa"}});
        s.house().MemeSearch();
        // "TungGold" in slot 1, held by a Ref so that its destruction can be seen after its slot
        // is emptied.
        Ref<MovingObject> twin = s.On(1);
        s.On(0)->MemeSell();
        // Goes ahead on the flag of the search made before the sale.
        s.house().Rebirth();
        t.world.Step(kFrame);
        EXPECT_FALSE(twin);
        EXPECT_EQ(s.Memes(), 0);
        int free = 0;
        EXPECT_TRUE(s.house().HasFreePoints(free));
        // All five slots are free again, matching the count of zero memes above.
        EXPECT_EQ(free, 5);
    }
}

}  // namespace
}  // namespace game
