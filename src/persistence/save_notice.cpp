/*
 * Start reports a missing folder or a failure that has already happened, then subscribes to the
 * writer for a later one; Show starts the countdown that Update runs down to hide the text.
 */
#include "persistence/save_notice.hpp"

#include "engine/platform/file_writer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

namespace game {

void SaveNotice::Start() {
    if (engine::Text* t = text.get()) t->gameObject().SetActive(false);
    auto& writer = world().Service<engine::FileWriter>();
    if (world().dataDir().empty()) Show(kNoFolderText);
    else if (!writer.firstFailure().empty()) Show(kFailedText + writer.firstFailure());
    // The callback holds a Ref instead of this, so it does nothing once the notice is gone.
    engine::Ref<SaveNotice> self(this);
    writer.onFirstFailure = [self](const std::string& reason) {
        if (SaveNotice* notice = self.get()) notice->Show(kFailedText + reason);
    };
}

void SaveNotice::Show(const std::string& message) {
    if (message == shown_) return;
    shown_ = message;
    left_ = showSeconds;
    if (engine::Text* t = text.get()) {
        t->text = message;
        t->gameObject().SetActive(true);
    }
    world().log().Warning(message);
}

void SaveNotice::Update() {
    // Zero or less means that no countdown is running, so the text is not hidden again every
    // frame.
    if (left_ <= 0) return;
    // Real time: the message also goes away while the game is paused.
    left_ -= world().time().unscaledDeltaTime;
    if (left_ <= 0)
        if (engine::Text* t = text.get()) t->gameObject().SetActive(false);
}

}  // namespace game
