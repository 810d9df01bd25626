// The World's objects by tag, untagged ones left out. Lists are unordered; an object knows
// its place in its list, so joining and leaving cost the same in a crowd of ten thousand.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
public:
    // Under the object's current tag.
    void Add(GameObject& go);
    void Remove(GameObject& go, const std::string& tag);
    // Null when nothing carries the tag; never for the untagged, which are not kept.
    const std::vector<GameObject*>* Of(const std::string& tag) const;
    static bool Indexed(const std::string& tag);

private:
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
};

}  // namespace engine
