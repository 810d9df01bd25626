// Tells the player on screen, once, when progress is not being kept: no data folder to keep it
// in, or a write that failed (a full disk, a read-only folder). The game plays on either way.
#pragma once
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

class SaveNotice : public engine::Behaviour {
public:
    static constexpr const char* kNoFolderText = "Progress is kept only until the game closes: no data folder";
    // Followed by the reason, e.g. "disk full".
    static constexpr const char* kFailedText = "Progress can't be saved: ";

    // Shown with the message, then hidden again.
    engine::Ref<engine::Text> text;
    float showSeconds = 6;

    void Start() override;
    void Update() override;
    // Shows `message`; the same message is never shown twice in a run.
    void Show(const std::string& message);

private:
    float left_ = 0;
    std::string shown_;
};

}  // namespace game
