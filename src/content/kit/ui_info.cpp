// The info panel's per-World instance.
#include "content/kit/ui_info.hpp"

#include "engine/scene/ref.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

struct UiInfoSlot {
    explicit UiInfoSlot(engine::World&) {}
    engine::Ref<UiInfo> instance;
};

}  // namespace

// Looks the slot up without making it, so the answer is null until a panel has started.
UiInfo* UiInfo::Instance(engine::World& world) {
    auto* slot = world.FindService<UiInfoSlot>();
    return slot ? slot->instance.get() : nullptr;
}

// Overwrites whatever was registered, so a later panel takes over and the earlier object stays
// alive.
void UiInfo::Start() {
    world().Service<UiInfoSlot>().instance = this;
}

}  // namespace game
