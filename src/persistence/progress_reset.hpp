// Resetting the whole game: every progress file and the obstacle-course keys go in one
// all-or-nothing write, and the running scene starts over as at a first start. Done between two
// scenes, when no component runs any more that could write the old progress back.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/system.hpp"

namespace game {

class ProgressReset : public engine::System {
public:
    using System::System;

    // The data folder's files to delete besides "save.json" (the meme file).
    std::vector<std::string> files;

    // Resets once the frame is over by reloading the active scene; with no scene, at once.
    void Request(std::vector<std::string> alsoDelete);
    bool pending() const { return pending_; }

    void OnSceneUnload() override;

private:
    void ResetNow();
    bool pending_ = false;
};

}  // namespace game
