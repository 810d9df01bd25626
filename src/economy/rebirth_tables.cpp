// The rebirth tables' figures.
#include "economy/rebirth_tables.hpp"

#include <array>
#include <cstddef>

namespace game {
namespace {

// Indexed by the current stage, while kRewards is indexed by the new stage less one, so equal
// positions describe the same rebirth and must agree. Row 0 shows x2 and 5 "K"; kRewards[0] grants
// multiplier 2 and a gift of 5'000.
constexpr std::array<RebirthPanelRow, 13> kPanel{{
    {2, 5, "K"},
    {2.5f, 10, "K"},
    {3, 25, "K"},
    {4, 50, "K"},
    {4.5f, 100, "K"},
    {5, 250, "K"},
    {5.5f, 500, "K"},
    {6, 1, "M"},
    {6.5f, 5, "M"},
    {7, 25, "M"},
    {7.5f, 45, "M"},
    {8, 45, "M"},
    {8.5f, 45, "M"},
}};

// Index 0 is the rebirth into stage 1.
constexpr std::array<RebirthReward, 13> kRewards{{
    {1'000'000, 5'000, 2, 70, 0, 1, 1, "+5K"},
    {3'000'000, 10'000, 2.5f, 80, 2, 3, 2, "+10K"},
    {12'500'000, 25'000, 3, 90, 4, 5, 3, "+25K"},
    {35'000'000, 50'000, 4, 100, 6, 7, 4, "+50K"},
    {100'000'000, 100'000, 4.5f, 110, 8, 9, 5, "+100K"},
    {350'000'000, 250'000, 5, 120, 10, 11, 6, "+250K"},
    {1'000'000'000, 500'000, 5.5f, 130, 12, 13, 7, "+500K"},
    {5'000'000'000, 1'000'000, 6, 140, 14, 15, 8, "+1M"},
    {25'000'000'000, 5'000'000, 6.5f, 150, 16, 17, 9, "+5M"},
    {250'000'000'000, 25'000'000, 7, 160, 18, 19, 10, "+25M"},
    {1'000'000'000'000, 45'000'000, 7.5f, 170, 20, 21, 11, "+45M"},
    // What the panel promises at stages 11 and 12.
    {0, 45'000'000, 8, 180, -1, -1, -1, "+45M", true},
    {0, 45'000'000, 8.5f, 190, -1, -1, -1, "+45M", true},
}};

}  // namespace

// Stage 13, reached by the last rebirth, has no row because nothing follows it, so callers must
// handle null.
const RebirthPanelRow* RebirthPanelRowOf(int stage) {
    if (stage < 0 || stage >= static_cast<int>(kPanel.size())) return nullptr;
    return &kPanel[static_cast<size_t>(stage)];
}

// Stage 1 reads entry 0 and stage 13 entry 12. Stage 0 gives null, since no rebirth leads into it.
const RebirthReward* RebirthRewardOf(int newStage) {
    if (newStage < 1 || newStage > static_cast<int>(kRewards.size())) return nullptr;
    return &kRewards[static_cast<size_t>(newStage - 1)];
}

}  // namespace game
