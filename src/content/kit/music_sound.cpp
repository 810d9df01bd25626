// The switches read their keys each time they are shown and write them on every change.
#include "content/kit/music_sound.hpp"

#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "persistence/preference_keys.hpp"

namespace game {
namespace {

void ShowStored(engine::PreferenceStore& store, const char* key, engine::AudioSource* source,
                engine::Toggle* toggle) {
    bool muted = store.GetInt(key) > 0;
    if (source) source->SetEnabled(!muted);
    // Without notifying: a switch bound to SetMusic would only write back what was read.
    if (toggle) toggle->SetIsOnWithoutNotify(muted);
}

void Switch(engine::PreferenceStore& store, const char* key, engine::AudioSource* source,
            engine::Toggle* toggle, bool muted) {
    if (!source) return;
    source->SetEnabled(!muted);
    if (toggle) toggle->SetIsOnWithoutNotify(muted);
    store.SetInt(key, muted ? 1 : 0);
}

}  // namespace

void MusicSound::OnEnable() {
    auto& store = world().Service<engine::PreferenceStore>();
    ShowStored(store, prefs::kMusic, music.get(), toggleMusic.get());
    ShowStored(store, prefs::kSound, sound.get(), toggleSound.get());
}

void MusicSound::SetMusic(bool isMusic) {
    Switch(world().Service<engine::PreferenceStore>(), prefs::kMusic, music.get(),
           toggleMusic.get(), isMusic);
}

void MusicSound::SetSound(bool isSound) {
    Switch(world().Service<engine::PreferenceStore>(), prefs::kSound, sound.get(),
           toggleSound.get(), isSound);
}

}  // namespace game
