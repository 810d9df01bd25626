// The save store's map of typed values, enumerated like a hash map with a free list: in the
// order keys were first set, a new key taking the place of the last one removed.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using SaveValue = std::variant<int, float, double, bool, std::string>;

class SaveData {
public:
    // Replaces value and type; a key already present keeps its place.
    void Set(const std::string& key, SaveValue value);
    const SaveValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    bool Remove(const std::string& key);
    size_t size() const { return index_.size(); }

    template <class F>
    void ForEach(F&& f) const {
        for (const auto& slot : slots_)
            if (slot) f(slot->first, slot->second);
    }

private:
    std::vector<std::optional<std::pair<std::string, SaveValue>>> slots_;
    std::vector<size_t> free_;  // most recently freed last
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace game
