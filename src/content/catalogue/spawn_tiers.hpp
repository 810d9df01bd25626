// Turns a meme catalogue into templates and into the spawner's four tiers of weighted groups,
// one group per meme.
#pragma once
#include <vector>

#include "content/catalogue/meme_kind.hpp"
#include "engine/scene/template.hpp"
#include "road/spawn_group.hpp"

namespace game {
class RandomSpawner;
}

namespace content {

std::vector<engine::Template> MemeTemplates(const std::vector<MemeKind>& kinds);

// `templates[i]` is the template of `kinds[i]`.
std::vector<game::SpawnGroup> GroupsOf(MemeTier tier, const std::vector<MemeKind>& kinds,
                                       const std::vector<engine::Template>& templates);

void FillTiers(game::RandomSpawner& spawner, const std::vector<MemeKind>& kinds,
               const std::vector<engine::Template>& templates);

}  // namespace content
