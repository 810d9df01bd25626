/*
 * Scales a tier's weights to sum to 1, then picks the first group whose running sum reaches r.
 */
#include "road/spawn_group.hpp"

namespace game {

void NormalizeGroupChances(std::vector<SpawnGroup>& groups) {
    float total = 0.0f;
    for (const SpawnGroup& g : groups) total += g.spawnChance;
    if (total <= 0.0f) return;
    for (SpawnGroup& g : groups) g.spawnChance /= total;
}

int ChooseGroup(const std::vector<SpawnGroup>& groups, float r) {
    float running = 0.0f;
    for (size_t i = 0; i < groups.size(); ++i) {
        running += groups[i].spawnChance;
        if (r <= running) return static_cast<int>(i);
    }
    // No groups, or rounding left the sum just under r.
    return -1;
}

}  // namespace game
