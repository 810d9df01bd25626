// The records of "memeObjects.json": one per meme of the player's house, and their strict
// reading and indented writing.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MemeObjectData {
    struct Position {
        float x = 0, y = 0, z = 0;
    };
    struct Rotation {
        float x = 0, y = 0, z = 0, w = 1;
    };
    std::string prefabName;
    Position position;
    Rotation rotation;
};

struct MemeObjectDataWrapper {
    std::vector<MemeObjectData> objects;
};

// Indented JSON, members in the documented order.
std::string WriteMemeObjects(const MemeObjectDataWrapper& wrapper);

// The records of a file of the documented form; otherwise nothing, with the reason in `error`.
// Unknown members are ignored; a record without "prefabName" (or with a member of a wrong type)
// is left out with its reason in `dropped`.
std::optional<MemeObjectDataWrapper> ReadMemeObjects(const std::string& text,
                                                     std::string* error = nullptr,
                                                     std::vector<std::string>* dropped = nullptr);

}  // namespace game
