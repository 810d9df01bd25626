// The scripted player's choices, apart from the scene: which passing meme to go for, which seated
// meme to sell for room, when a walk home to collect pays, and when to rebirth. Plain values in,
// a choice out, so that each rule can be tried on a handful of memes.
#pragma once
#include <string>
#include <vector>

namespace content::autoplay {

struct Meme {
    std::string rebirthName;
    float price = 0;
    float payout = 0;
    float perSecond = 0;
};

// The next rebirth, as its panel shows it.
struct Goal {
    std::string first, second;
    bool hasFirst = false, hasSecond = false;
    double cash = 0;
    // False after the last stage: nothing is left to work for.
    bool open = true;

    // A required meme that is not in the base yet.
    bool Needs(const std::string& rebirthName) const;
    bool MemesHeld() const { return hasFirst && hasSecond; }
    // How many of the two are not in the base yet.
    int Missing() const { return open ? (hasFirst ? 0 : 1) + (hasSecond ? 0 : 1) : 0; }
    // A seated meme that must stay for the rebirth.
    bool Keeps(const std::string& rebirthName) const;
};

struct Wallet {
    double money = 0;
    float multiplier = 1;
};

struct Base {
    int freeSlots = 0;
    std::vector<Meme> seated;
};

struct Pick {
    // Index into the offers, -1 for none.
    int offer = -1;
    // Index into the seated memes to sell first for room, -1 when a slot is free.
    int sell = -1;
};

// A sale for room must win at least this much income, or the walk and the half price lost on
// the sale are not worth it.
inline constexpr float kUpgradeFactor = 1.5f;

// The seated meme to sell to make room for `offer`: the weakest one whose name the rebirth does
// not ask for, if the offer earns clearly more or is a required meme. -1 when none will do.
int SaleFor(const Meme& offer, const Base& base, const Goal& goal);

// What the required memes not yet in the base cost at their cheapest in `known`.
double Reserve(const Goal& goal, const std::vector<Meme>& known);

// The best passing meme to buy now. A required meme comes first. Another is bought only when it
// leaves the reserve for the required memes untouched (once the wallet holds it), leaves a free
// slot for each of them, and pays for itself before the balance would reach the rebirth's cash
// anyway; among those, the one that adds most income.
Pick ChooseOffer(const std::vector<Meme>& offers, const Base& base, const Goal& goal,
                 const Wallet& wallet, double incomePerSecond, const std::vector<Meme>& known);

bool ShouldRebirth(const Goal& goal, double money);

// A walk home pays when the counters hold as much as the wallet, when they make `nextTarget`
// affordable, or when a third of them are (nearly) full and about to stop.
bool WorthCollecting(double pending, int fullCounters, int counters, double money,
                     double nextTarget);

}  // namespace content::autoplay
