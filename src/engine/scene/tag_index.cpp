/*
 * Tag assignment reports changes for registered objects, and the index keeps a list of objects for
 * each tag except the default one.
 */
#include "engine/scene/tag_index.hpp"

#include "engine/core/slot_list.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Tag& Tag::operator=(std::string value) {
    if (value == value_) return *this;
    // The old text must outlive the assignment: the object is filed under it, while its tag
    // already reads as the new one.
    std::string old = std::move(value_);
    value_ = std::move(value);
    // Before the object joins a World there is no index to tell.
    if (owner_.registered()) owner_.world().TagChanged(owner_, old);
    return *this;
}

bool TagIndex::Indexed(const std::string& tag) {
    return tag != Tag::kUntagged;
}

void TagIndex::Add(GameObject& go) {
    if (!Indexed(go.tag)) return;
    AddTo(byTag_[go.tag], go, &GameObject::tagSlot_);
}

void TagIndex::Remove(GameObject& go, const std::string& tag) {
    if (!Indexed(tag)) return;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return;
    RemoveFrom(it->second, go, &GameObject::tagSlot_);
}

// Null if the tag has no list. Remove leaves the map entry in place, so the list may also be
// empty.
const std::vector<GameObject*>* TagIndex::Of(const std::string& tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second;
}

}  // namespace engine
