// The single music object per World, held by a per-World slot.
#include "content/kit/music_background.hpp"

#include "engine/scene/ref.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

struct MusicBackgroundSlot {
    explicit MusicBackgroundSlot(engine::World&) {}
    engine::Ref<MusicBackground> instance;
};

}  // namespace

// FindService does not make the slot, so asking before any music object woke gives null and leaves
// the World as it was.
MusicBackground* MusicBackground::instance(engine::World& world) {
    auto* slot = world.FindService<MusicBackgroundSlot>();
    return slot ? slot->instance.get() : nullptr;
}

void MusicBackground::Awake() {
    auto& slot = world().Service<MusicBackgroundSlot>();
    // Awake puts its own object in the slot when it is empty. A second one finds the first there
    // and returns early, so it neither replaces the entry nor is kept across scene loads.
    if (slot.instance && slot.instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    slot.instance = this;
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace game
