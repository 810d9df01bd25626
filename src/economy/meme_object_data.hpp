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
    // Added after the documented members; files without them still load. The slot's index in
    // the house's slot list, and the income not yet collected.
    std::optional<int> slot;
    std::optional<float> collectMoney;
};

struct MemeObjectDataWrapper {
    std::vector<MemeObjectData> objects;
    // When the file was written, by the device's calendar clock (seconds since 1970).
    std::optional<double> savedAt;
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
