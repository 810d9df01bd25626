// The wallet, the income accumulator and the collecting volume, on a fresh data folder each.
#include <gtest/gtest.h>

#include <memory>

#include "economy/manager_ui.hpp"
#include "economy/sbor_money.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"
#include "road/collect_money.hpp"
#include "support/temp_world.hpp"

using namespace game;
using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Text;

namespace {

// The mixer counts plays by clip name, so the name is what the tests tell sounds apart by. The
// samples are constant filler.
engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(4410, 0.1f));
}

// The German locale writes a comma as its decimal separator, which makes any text or file that
// follows the device's locale visible.
engine::WorldSettings CommaDevice() {
    engine::WorldSettings s;
    s.locale = engine::Locale::FromName("de_DE.UTF-8");
    return s;
}

// A scene with the wallet, its money text and sound source, an accumulator with its text and
// trigger, and the collecting volume.
struct Wallet {
    // Construction makes only the world and its folder. Building the scene is a separate call, so
    // a test can first store "Money" or "Multi", which the wallet reads when it starts in Build's
    // step.
    explicit Wallet(engine::WorldSettings settings = {}) : t(std::move(settings)) {}
    void Build() {
        auto& ui = world().CreateObject("ManagerUI");
        wallet = &ui.AddComponent<ManagerUI>();
        money = &world().CreateObject("TextMoney").AddComponent<Text>();
        source = &world().CreateObject("Sound").AddComponent<AudioSource>();
        wallet->textMoney = money;
        wallet->sound = source;
        wallet->clipBuy = Clip("buy");

        auto& meme = world().CreateObject("Money");
        income = &meme.AddComponent<CollectMoney>();
        incomeText = &world().CreateObject("MoneyText").AddComponent<Text>();
        income->moneyText = incomeText;
        // The collider sits on the same object as the accumulator, because the collecting volume
        // is handed just a collider and has to get from it to the money.
        incomeCollider = &meme.AddComponent<engine::BoxCollider>();
        incomeCollider->isTrigger = true;

        auto& volume = world().CreateObject("Sbor");
        sbor = &volume.AddComponent<SborMoney>();
        sbor->managerUI = wallet;
        // The volume and the wallet share one sound source, so disabling it silences both the
        // "collect" and the "buy" clip.
        sbor->sound = source;
        sbor->clip = Clip("collect");
        vfx = &volume.AddComponent<engine::ParticleSystem>();
        sbor->vfx = vfx;
        world().Step(0.25);  // the wallet starts
    }
    engine::World& world() { return t.world; }
    size_t Plays(const char* clip) { return world().Service<AudioMixer>().CountPlays(clip); }
    // The default of -1 lies below the lowest balance the wallet accepts on loading, so a key that
    // was not saved stands out.
    double SavedMoney() { return JsonSaveSystem::GetDouble(world(), "Money", -1); }

    TempWorld t;
    ManagerUI* wallet = nullptr;
    Text* money = nullptr;
    AudioSource* source = nullptr;
    CollectMoney* income = nullptr;
    Text* incomeText = nullptr;
    engine::BoxCollider* incomeCollider = nullptr;
    SborMoney* sbor = nullptr;
    engine::ParticleSystem* vfx = nullptr;
};

// The suffix is chosen before rounding: 999.96 stays without one and shows "1000.0", and 999960
// shows "1000.0K" instead of "1.0M". Beyond a trillion the number just grows, negative amounts get
// no suffix, and -0.04 shows no minus sign.
TEST(WalletFormat, ShortMoneyTexts) {
    Wallet w;
    w.Build();
    const struct {
        double money;
        const char* text;
    } rows[] = {
        {0, "0.0"},
        {100, "100.0"},
        {0.05, "0.1"},
        {999.94, "999.9"},
        {999.96, "1000.0"},
        {1000, "1.0K"},
        {1500, "1.5K"},
        {1234.56, "1.2K"},
        {999960, "1000.0K"},
        {1000000, "1.0M"},
        {2000000, "2.0M"},
        {1e9, "1.0B"},
        {1e12, "1.0T"},
        {1e15, "1000.0T"},
        {-50, "-50.0"},
        {-5000, "-5000.0"},
        {-0.04, "0.0"},
    };
    for (const auto& row : rows) EXPECT_EQ(w.wallet->FormatMoney(row.money), row.text) << row.money;
}

// The accumulator formats by rules of its own: whole numbers below 1000, with 24.5 rounded up to
// 25, and M as its largest suffix, so 2.5e9 reads "2500.0M".
TEST(WalletFormat, AccumulatorTexts) {
    Wallet w;
    w.Build();
    const struct {
        float amount;
        const char* text;
    } rows[] = {
        {0, "0"},       {10, "10"},         {24.5f, "25"},      {999.4f, "999"},    {999.6f, "1000"},
        {1000, "1.0K"}, {1500, "1.5K"},     {999960, "1000.0K"}, {1e6f, "1.0M"},    {2.5e9f, "2500.0M"},
        {-3, "-3"},
    };
    for (const auto& row : rows) EXPECT_EQ(w.income->FormatMoney(row.amount), row.text) << row.amount;
    w.income->currentCollectMoney = 1500;
    w.income->limitMoney = 1000000;
    w.income->UpdateMoneyText();
    EXPECT_EQ(w.incomeText->text, "1.5K/1.0M");
}

TEST(WalletFormat, ADecimalCommaDeviceShowsCommasButSavesPoints) {
    Wallet w(CommaDevice());
    w.Build();
    EXPECT_EQ(w.money->text, "$100,0");
    EXPECT_EQ(w.wallet->FormatMoney(1500), "1,5K");
    EXPECT_EQ(w.wallet->FormatMoney(999.96), "1000,0");
    EXPECT_EQ(w.income->FormatMoney(2500), "2,5K");
    w.wallet->BuyMoneyPlus(0.5);
    EXPECT_EQ(w.money->text, "$100,5");
    // The locale must not reach the file. A balance saved with a comma could be misread on a
    // device that uses a point.
    EXPECT_NE(engine::ReadFile(w.t.dir + "/save.json").value.find("\"100.5\""), std::string::npos);
}

TEST(WalletStart, AFirstStartShowsTheDefaultBalance) {
    Wallet w;
    w.Build();
    EXPECT_EQ(w.wallet->currentMoney, 100);
    EXPECT_EQ(w.wallet->multiMoneyX, 1);
    EXPECT_EQ(w.money->text, "$100.0");
    EXPECT_FALSE(engine::FileExists(w.t.dir + "/save.json"));  // reading writes nothing
}

TEST(WalletStart, LoadsTheSavedBalanceAndMultiplier) {
    Wallet w;
    JsonSaveSystem::SetDouble(w.world(), "Money", 2500000);
    JsonSaveSystem::SetFloat(w.world(), "Multi", 2.5f);
    w.Build();
    EXPECT_EQ(w.wallet->currentMoney, 2500000);
    EXPECT_EQ(w.wallet->multiMoneyX, 2.5f);
    EXPECT_EQ(w.money->text, "$2.5M");
}

// The typed getters do not convert: 5000 stored as an int is not found as a double, so the wallet
// starts with its default of 100.
TEST(WalletStart, AMoneyValueOfAnotherTypeReadsAsTheDefault) {
    Wallet w;
    JsonSaveSystem::SetInt(w.world(), "Money", 5000);
    w.Build();
    EXPECT_EQ(w.wallet->currentMoney, 100);
}

// A balance may not fall below 0, and the multiplier must lie in 1..8.5. Each corrected value
// gives one warning, so the first row counts 2, while 8.5 itself is allowed and gives none.
TEST(WalletStart, NonsenseBalancesAndMultipliersAreClampedWithTheKeyNamed) {
    const struct {
        double money;
        float multi;
        double shownMoney;
        float shownMulti;
        size_t warnings;
    } rows[] = {
        {-5, -3, 0, 1, 2},
        {250, 40, 250, 8.5f, 1},
        {1e6, 0.5f, 1e6, 1, 1},
        {42, 8.5f, 42, 8.5f, 0},
    };
    for (const auto& row : rows) {
        Wallet w;
        JsonSaveSystem::SetDouble(w.world(), "Money", row.money);
        JsonSaveSystem::SetFloat(w.world(), "Multi", row.multi);
        w.Build();
        EXPECT_EQ(w.wallet->currentMoney, row.shownMoney) << row.money;
        EXPECT_EQ(w.wallet->multiMoneyX, row.shownMulti) << row.multi;
        // Only warnings that name one of the two keys count, so an unrelated warning from the
        // scene cannot disturb the result.
        size_t warnings = 0;
        for (const auto& e : w.world().log().Entries())
            if (e.level == engine::LogLevel::Warning && (e.text.find("\"Money\"") != std::string::npos ||
                                                         e.text.find("\"Multi\"") != std::string::npos))
                ++warnings;
        EXPECT_EQ(warnings, row.warnings) << row.money << " " << row.multi;
    }
}

// Income is multiplied and spending is not: 100 + 2 * 50 = 200, then 200 - 50 = 150. Each change
// is saved at once and plays the same clip.
TEST(WalletChanges, TheMultiplierAppliesToIncomeButNotToSpending) {
    Wallet w;
    JsonSaveSystem::SetFloat(w.world(), "Multi", 2);
    w.Build();
    w.wallet->BuyMoneyPlus(50);  // a sale at 50
    EXPECT_EQ(w.wallet->currentMoney, 200);
    EXPECT_EQ(w.SavedMoney(), 200);
    w.wallet->BuyMoneyMinus(50);  // a purchase at 50
    EXPECT_EQ(w.wallet->currentMoney, 150);
    EXPECT_EQ(w.SavedMoney(), 150);
    EXPECT_EQ(w.money->text, "$150.0");
    EXPECT_EQ(w.Plays("buy"), 2u);
}

// 1.1f is slightly more than 1.1. A product in float would round to 11 and give exactly 111, while
// the double product keeps the small excess, so the exact comparison tells them apart.
TEST(WalletChanges, TheIncomeIsComputedInDouble) {
    Wallet w;
    JsonSaveSystem::SetFloat(w.world(), "Multi", 1.1f);
    w.Build();
    w.wallet->BuyMoneyPlus(10);
    EXPECT_EQ(w.wallet->currentMoney, 100 + static_cast<double>(1.1f) * 10);
}

TEST(WalletChanges, ADisabledSoundSourcePlaysNothing) {
    Wallet w;
    w.Build();
    w.source->SetEnabled(false);
    w.wallet->BuyMoneyMinus(10);
    w.wallet->BuyMoneyPlus(10);
    EXPECT_EQ(w.Plays("buy"), 0u);
    EXPECT_EQ(w.SavedMoney(), 100);
    // No text or sound configured: the balance still changes and is saved.
    w.wallet->textMoney = nullptr;
    w.wallet->sound = nullptr;
    w.wallet->BuyMoneyMinus(40);
    EXPECT_EQ(w.SavedMoney(), 60);
}

// The order inside the gift decides the sum: 1000 - 500 + 2 * 5000 = 10500. Had the new multiplier
// of 2.5 been set first, the result would be 13000.
TEST(WalletChanges, RebirthGiftPaysAtTheOldMultiplierAndSetsTheNewOne) {
    Wallet w;
    JsonSaveSystem::SetDouble(w.world(), "Money", 1000);
    JsonSaveSystem::SetFloat(w.world(), "Multi", 2);
    w.Build();
    w.wallet->RebithAddGift(500, 5000, 2.5f);
    EXPECT_EQ(w.wallet->currentMoney, 1000 - 500 + 2 * 5000);
    EXPECT_EQ(w.wallet->multiMoneyX, 2.5f);
    EXPECT_EQ(w.SavedMoney(), 10500);
    EXPECT_EQ(JsonSaveSystem::GetFloat(w.world(), "Multi", 0), 2.5f);
    EXPECT_EQ(w.money->text, "$10.5K");
    EXPECT_EQ(w.Plays("buy"), 0u);
}

// The last step is cut to the limit: 0, 10, 20, then 25 instead of 30. Reaching the limit also
// ends the collecting.
TEST(Accumulator, StepsEachFullSecondUpToItsLimit) {
    Wallet w;
    w.Build();
    w.income->moneyPerSecond = 10;
    w.income->limitMoney = 25;
    // Frames of 0.25 are exact in binary, so four of them make precisely one second and no step
    // slips into the next frame.
    w.world().Run(2.0, 0.25);
    EXPECT_EQ(w.income->currentCollectMoney, 0);  // nothing before Collect
    w.income->Collect();
    EXPECT_EQ(w.incomeText->text, "0/25");
    const char* expected[] = {"10/25", "20/25", "25/25"};
    for (const char* text : expected) {
        w.world().Run(1.0, 0.25);
        EXPECT_EQ(w.incomeText->text, text);
    }
    EXPECT_FALSE(w.income->isCollecting);
    w.world().Run(5.0, 0.25);
    EXPECT_EQ(w.income->currentCollectMoney, 25);
    EXPECT_EQ(w.income->timer, 0);  // a full accumulator no longer ticks
}

// The timer restarts at zero after a step and drops the remainder. Frames add up to 0.4, 0.8 and
// 1.2, which pays once and loses the 0.2. If it were carried over, the second step would come
// around the fifth frame and not at the sixth.
TEST(Accumulator, FramesOfFourTenthsStepEveryThirdFrame) {
    Wallet w;
    w.Build();
    w.income->moneyPerSecond = 1;
    w.income->limitMoney = 100;
    w.income->Collect();
    const float expected[] = {0, 0, 1, 1, 1, 2, 2, 2, 3};
    for (float amount : expected) {
        w.world().Step(0.4);
        EXPECT_EQ(w.income->currentCollectMoney, amount) << "frame " << w.world().time().frameCount;
    }
}

// Neither pause is made up for later: after three seconds at time scale 0 and three more while
// hidden, one normal second gives exactly one step of 10. Hiding does not end the collecting
// either.
TEST(Accumulator, PausesWhileHiddenAndAtTimeScaleZero) {
    Wallet w;
    w.Build();
    w.income->moneyPerSecond = 10;
    w.income->limitMoney = 100;
    w.income->Collect();
    w.world().time().timeScale = 0;
    w.world().Run(3.0, 0.25);
    EXPECT_EQ(w.income->currentCollectMoney, 0);
    w.world().time().timeScale = 1;
    w.income->gameObject().SetActive(false);
    w.world().Run(3.0, 0.25);
    EXPECT_EQ(w.income->currentCollectMoney, 0);
    w.income->gameObject().SetActive(true);
    w.world().Run(1.0, 0.25);
    EXPECT_EQ(w.income->currentCollectMoney, 10);
}

// Four seconds are enough to fill up, since 10, 20, 25 takes three. The payout is 25 * 2 = 50 on
// top of the 100.
TEST(Collection, PaysTheLimitTimesTheMultiplierAndRestartsAtZero) {
    Wallet w;
    JsonSaveSystem::SetFloat(w.world(), "Multi", 2);
    w.Build();
    w.income->moneyPerSecond = 10;
    w.income->limitMoney = 25;
    w.income->Collect();
    w.world().Run(4.0, 0.25);
    ASSERT_FALSE(w.income->isCollecting);
    // The handler is called directly, so this test does not depend on the physics world to report
    // the contact.
    w.sbor->OnTriggerEnter(*w.incomeCollider);
    EXPECT_EQ(w.wallet->currentMoney, 100 + 25 * 2);
    EXPECT_EQ(w.SavedMoney(), 150);
    EXPECT_EQ(w.income->currentCollectMoney, 0);
    EXPECT_TRUE(w.income->isCollecting);
    EXPECT_EQ(w.incomeText->text, "0/25");
    EXPECT_EQ(w.Plays("collect"), 1u);
    EXPECT_EQ(w.Plays("buy"), 1u);  // the wallet's own income sound
    EXPECT_TRUE(w.vfx->isPlaying());
    w.world().Run(1.0, 0.25);
    EXPECT_EQ(w.incomeText->text, "10/25");
}

// Collect was not called before, so the contact itself sets an idle accumulator going, even when
// there is nothing to pay out.
TEST(Collection, AnEmptyAccumulatorAddsNothingButStillPlays) {
    Wallet w;
    w.Build();
    w.income->limitMoney = 25;
    w.sbor->OnTriggerEnter(*w.incomeCollider);
    EXPECT_EQ(w.wallet->currentMoney, 100);
    EXPECT_TRUE(w.income->isCollecting);
    EXPECT_EQ(w.Plays("collect"), 1u);
    EXPECT_TRUE(w.vfx->isPlaying());
}

// The handler must give up before any side effect when the collider's object has no accumulator:
// no sound, no particles, and no save file, which even an income of zero might write.
TEST(Collection, AColliderWithoutAnAccumulatorChangesNothing) {
    Wallet w;
    w.Build();
    auto& stranger = w.world().CreateObject("Player").AddComponent<engine::SphereCollider>();
    w.sbor->OnTriggerEnter(stranger);
    EXPECT_EQ(w.wallet->currentMoney, 100);
    EXPECT_EQ(w.money->text, "$100.0");
    EXPECT_FALSE(engine::FileExists(w.t.dir + "/save.json"));
    EXPECT_EQ(w.world().Service<AudioMixer>().plays().size(), 0u);
    EXPECT_FALSE(w.vfx->isPlaying());
}

TEST(Collection, ADisabledSourceStillCollectsSilently) {
    Wallet w;
    w.Build();
    // The amount is set directly, without running the accumulator. With the multiplier at 1 the 7
    // is paid as it is, and the particles do not depend on the sound.
    w.income->currentCollectMoney = 7;
    w.source->SetEnabled(false);
    w.sbor->OnTriggerEnter(*w.incomeCollider);
    EXPECT_EQ(w.wallet->currentMoney, 107);
    EXPECT_EQ(w.world().Service<AudioMixer>().plays().size(), 0u);
    EXPECT_TRUE(w.vfx->isPlaying());
}

}  // namespace
