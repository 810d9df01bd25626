// What the scripted player's run shows about the economy's pace: when the first purchase, the
// first collected income and each rebirth came, money, income and seated memes over time,
// purchases by tier, what rivals took, and a chart of it all.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content::autoplay {

struct Sample {
    double time = 0;
    double money = 0;
    // What the seated memes earn together, multiplier included.
    double incomePerSecond = 0;
    int seated = 0;
    int stage = 0;
};

struct PacingLog {
    std::vector<Sample> samples;
    std::optional<double> firstPurchase;
    std::optional<double> firstIncome;
    // Game time of rebirth 1, 2, ...
    std::vector<double> rebirths;
    std::map<std::string, int> purchasesByTier;
    int purchases = 0;
    int sales = 0;
    // Memes of the player's base that rivals carried off for good, and what they had cost.
    int stolen = 0;
    double stolenValue = 0;
    double spent = 0;
    double collected = 0;

    // The longest time, within one rebirth stage, in which income did not reach a new high; a
    // stage's start counts as a rise, its end (or the run's) closes the last stretch.
    double LongestFlatStretch() const;
    std::optional<double> Rebirth(int n) const;
    // The human summary, then one line of figures for scripts, starting "pacing:".
    std::string Summary() const;
    std::string ScriptLine() const;
    // Money and income per second over the minutes, on log scales, rebirths marked.
    std::string Svg() const;
};

// "12.3" or "-" for none.
std::string SecondsText(const std::optional<double>& seconds);

}  // namespace content::autoplay
