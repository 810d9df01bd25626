// The fixed rebirth tables: what the panel promises at each stage, and what the rebirth into
// each stage grants. The scene supplies only the required balances, texts and pictures.
#pragma once

namespace game {

// The next rebirth's multiplier and cash gift as the panel shows them at the current stage.
struct RebirthPanelRow {
    float multiX;
    // In thousands or millions, by `suffix`.
    float cash;
    const char* suffix;
};

// What the rebirth that reaches a stage grants.
struct RebirthReward {
    double cost;
    // Paid at the multiplier in force before the rebirth.
    double gift;
    float multi;
    float lockTime;
    int cover1;
    int cover2;
    int rebith;
    const char* giftText;
};

// Stages 0 to 12; null for any other.
const RebirthPanelRow* RebirthPanelRowOf(int stage);
// New stages 1 to 11; null for any other (the last two rebirths have no reward).
const RebirthReward* RebirthRewardOf(int newStage);

}  // namespace game
