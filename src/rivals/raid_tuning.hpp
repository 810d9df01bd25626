// How hard the rivals press: the numbers behind a bot's choice to raid another house and to hit
// the player. Data, kept apart from the brain that reads it, so balancing never touches code.
#pragma once

namespace game {

struct RaidTuning {
    // Chance that a bot's next roaming target is a seated meme in another house whose door is
    // open, instead of a waypoint; it grows with the player's rebirth stage up to the cap.
    float raidChance = 0.35f;
    float raidChancePerStage = 0.04f;
    float raidChanceMax = 0.6f;
    // Share of raids aimed at the player's base rather than another rival's, and its growth
    // per rebirth stage: a richer player draws more thieves.
    float playerShare = 0.65f;
    float playerSharePerStage = 0.05f;
    float playerShareMax = 0.9f;
    // A bot swings at the player at most this often while he carries one of its memes or
    // stands in its house within its reach, and chases him that far.
    float playerSwingSeconds = 1.5f;
    float chaseDistance = 9.0f;

    float RaidChance(int rebirthStage) const;
    float PlayerShare(int rebirthStage) const;
};

// The rivals of the main level.
const RaidTuning& DefaultRaidTuning();

}  // namespace game
