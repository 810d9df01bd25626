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
    // The last two rebirths cost the balance their stage asks for (`costIsRequiredCash`).
    double cost;
    // Paid at the multiplier in force before the rebirth.
    double gift;
    float multi;
    float lockTime;
    // No cover for the last two: the shop has 22 places, all open after eleven rebirths.
    int cover1;
    int cover2;
    // -1: "Rebith" is left as it is.
    int rebith;
    const char* giftText;
    bool costIsRequiredCash = false;
};

// Stages 0 to 12; null for any other.
const RebirthPanelRow* RebirthPanelRowOf(int stage);
// New stages 1 to 13; null for any other.
const RebirthReward* RebirthRewardOf(int newStage);

}  // namespace game
