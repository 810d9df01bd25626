// A weighted group of meme templates and the draw over a list of groups that the spawner uses.
#pragma once
#include <vector>

#include "engine/scene/template.hpp"

namespace game {

struct SpawnGroup {
    // All equally likely once the group is chosen; an empty entry clones nothing.
    std::vector<engine::Template> templates;
    // Weight within its list; rewritten to a share of the total when the spawner starts.
    float spawnChance = 0.0f;
};

// Divides every chance by the list's total, in list order; a total of 0 or less leaves them.
void NormalizeGroupChances(std::vector<SpawnGroup>& groups);

// The first group whose running total of chances reaches r (ties go to the earlier group), or
// -1 when r lies beyond the total.
int ChooseGroup(const std::vector<SpawnGroup>& groups, float r);

}  // namespace game
