// What a meme template is made from: its names, the spawn tier and weight it joins, its price,
// payout and income figures, and how it looks. Shared by every scene that puts memes on a road.
#pragma once
#include <string>

#include "engine/core/color.hpp"

namespace content {

enum class MemeTier { Common, Type5, Type6, Festival };

const char* TierName(MemeTier tier);

struct MemeKind {
    std::string name;
    std::string rebirthName;
    // Shown on the label under the name.
    std::string rank = "Common";
    MemeTier tier = MemeTier::Common;
    // Weight of its own group within the tier.
    float weight = 1;
    float price = 0;
    float payout = 0;
    float perSecond = 0;
    float limit = 0;
    float moveSpeed = 5;
    engine::Color body{0.9f, 0.6f, 0.3f, 1};
    engine::Color accent{0.3f, 0.3f, 0.35f, 1};
    // Height of the body relative to the common one.
    float size = 1;
    // Rare kinds wear a crown.
    bool crown = false;
};

}  // namespace content
