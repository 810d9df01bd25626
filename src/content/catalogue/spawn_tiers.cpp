/*
 * Makes one template per meme kind, then sorts the kinds by tier into the spawner's four group
 * lists. Kinds and templates are matched by position, so FillTiers needs the list MemeTemplates
 * made from the same kinds in the same order.
 */
#include "content/catalogue/spawn_tiers.hpp"

#include "content/catalogue/meme_template.hpp"
#include "road/random_spawner.hpp"

namespace content {

std::vector<engine::Template> MemeTemplates(const std::vector<MemeKind>& kinds) {
    std::vector<engine::Template> templates;
    templates.reserve(kinds.size());
    for (const MemeKind& kind : kinds) templates.push_back(MakeMemeTemplate(kind));
    return templates;
}

std::vector<game::SpawnGroup> GroupsOf(MemeTier tier, const std::vector<MemeKind>& kinds,
                                       const std::vector<engine::Template>& templates) {
    std::vector<game::SpawnGroup> groups;
    // Stops at the shorter list, so a kind without a template is left out instead of being read
    // past the end.
    for (size_t i = 0; i < kinds.size() && i < templates.size(); ++i)
        if (kinds[i].tier == tier) groups.push_back({{templates[i]}, kinds[i].weight});
    return groups;
}

void FillTiers(game::RandomSpawner& spawner, const std::vector<MemeKind>& kinds,
               const std::vector<engine::Template>& templates) {
    // Assignment replaces earlier groups, so filling again adds no duplicates.
    spawner.commonGroups = GroupsOf(MemeTier::Common, kinds, templates);
    spawner.type5Groups = GroupsOf(MemeTier::Type5, kinds, templates);
    spawner.type6Groups = GroupsOf(MemeTier::Type6, kinds, templates);
    spawner.type7Groups = GroupsOf(MemeTier::Festival, kinds, templates);
}

}  // namespace content
