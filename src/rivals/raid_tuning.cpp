/*
 * Raises both raid probabilities linearly with the rebirth stage up to their caps.
 */
#include "rivals/raid_tuning.hpp"

#include <algorithm>

namespace game {

float RaidTuning::RaidChance(int rebirthStage) const {
    // By default stage 5 gives 0.55, and from stage 7 the 0.6 cap holds.
    return std::min(raidChanceMax, raidChance + raidChancePerStage * static_cast<float>(rebirthStage));
}

float RaidTuning::PlayerShare(int rebirthStage) const {
    return std::min(playerShareMax,
                    playerShare + playerSharePerStage * static_cast<float>(rebirthStage));
}

const RaidTuning& DefaultRaidTuning() {
    static const RaidTuning tuning;
    return tuning;
}

}  // namespace game
