// The player's base on disk ("memeObjects.json"), the income earned while the game was closed
// and the progress reset dialog. The operations are TargetPointManager's.
#pragma once
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

struct BaseSaveFile {
    static constexpr const char* kMemeFileName = "memeObjects.json";
    static constexpr float kWelcomeSeconds = 5;
    static constexpr float kIncomeSaveSeconds = 2;

    std::string savePath;
    // The "reset everything?" dialog; hidden until RESET PROGRESS is tapped.
    engine::Ref<engine::GameObject> panelConfirmReset;
    // May be absent; the "Welcome back: +$X" line after a start that found income earned while
    // the game was closed. Hidden otherwise.
    engine::Ref<engine::Text> txtWelcomeBack;
};

}  // namespace game
