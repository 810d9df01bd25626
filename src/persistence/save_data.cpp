// Ordered storage of the save store's values.
#include "persistence/save_data.hpp"

namespace game {

// A new key takes the slot freed last. With a, b, c stored and b then a removed, a new d goes into
// slot 0 and the next key into slot 1, so d is enumerated first.
void SaveData::Set(const std::string& key, SaveValue value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        slots_[it->second]->second = std::move(value);
        return;
    }
    size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        slots_[slot].emplace(key, std::move(value));
    } else {
        slot = slots_.size();
        slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, slot);
}

const SaveValue* SaveData::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
}

bool SaveData::Remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // The slot is emptied rather than erased, since erasing would shift the positions that index_
    // holds.
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
}

}  // namespace game
