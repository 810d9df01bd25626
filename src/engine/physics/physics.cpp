// The Physics system: collider slots and the trigger step (broadphase pairs, filters, exact
// tests, diff, delivery).
#include "engine/physics/physics.hpp"

#include <algorithm>

#include "engine/physics/physics_impl.hpp"

namespace engine {
void Physics::Impl::RefreshBehaviours(uint32_t s, GameObject& go) {
    Listeners& sl = listeners[s];
    if (sl.known && sl.componentsVersion == go.componentsVersion()) return;
    sl.known = true;
    sl.componentsVersion = go.componentsVersion();
    sl.behaviours.clear();
    for (auto& c : go.components())
        if (c->isBehaviour()) sl.behaviours.push_back(static_cast<Behaviour*>(c.get()));
    sl.AskHearsStay();
    NoteHeard(s);
}

bool Physics::Impl::HearsStay(uint32_t s) {
    Slot& sl = slots[s];
    if (!sl.collider || sl.object->destroyed()) return false;
    RefreshBehaviours(s, *sl.object);
    return listeners[s].hearsStay;
}

void Physics::Impl::Deliver(Collider& self, Collider& other, TriggerPhase phase) {
    GameObject& go = self.gameObject();
    uint32_t s = self.slot_;
    if (go.destroyed() || s >= slots.size() || slots[s].collider != &self) return;
    RefreshBehaviours(s, go);
    for (size_t i = 0;; ++i) {
        // Looked up afresh each time: a callback may add colliders and move the slots.
        if (slots[s].collider != &self || i >= listeners[s].behaviours.size()) return;
        Behaviour* b = listeners[s].behaviours[i];
        if (b->destroyed() || go.destroyed() || !b->isActiveAndEnabled()) continue;
        if (phase == TriggerPhase::Stay && !b->hearsTriggerStay()) continue;
        switch (phase) {
            case TriggerPhase::Enter:
                b->OnTriggerEnter(other);
                break;
            case TriggerPhase::Stay:
                b->OnTriggerStay(other);
                if (!b->hearsTriggerStay()) {
                    // That one was the default: the list is asked again whether anyone listens.
                    if (slots[s].collider == &self) {
                        listeners[s].AskHearsStay();
                        NoteHeard(s);
                    }
                }
                break;
            case TriggerPhase::Exit:
                b->OnTriggerExit(other);
                break;
        }
    }
}

void Physics::Impl::Notify(Collider& a, Collider& b, TriggerPhase phase) {
    // Both stay in memory to the frame's end even if a callback destroys them; Deliver skips
    // the side that was.
    Deliver(a, b, phase);
    Deliver(b, a, phase);
}

Physics::Physics(World& world) : System(world), impl_(std::make_unique<Impl>(world)) {
    for (auto& m : layerMatrix_) m = kAllLayers;
}

Physics::~Physics() {
    for (auto& sl : impl_->slots)
        if (sl.collider) {
            sl.collider->physics_ = nullptr;
            if (sl.transform->watcher() == impl_.get()) sl.transform->SetWatcher(nullptr, 0);
        }
}

void Physics::Add(Collider& c) {
    Impl& im = *impl_;
    uint32_t s;
    if (!im.freeSlots.empty()) {
        s = im.freeSlots.back();
        im.freeSlots.pop_back();
    } else {
        s = uint32_t(im.slots.size());
        im.slots.emplace_back();
        im.listeners.emplace_back();
        im.touchedFlags.push_back(0);
        im.deaf.push_back(0);
        im.quietAt.push_back(0);
        im.pairKeys.emplace_back();
        im.idle.push_back(0);
        im.nextOnTransform.push_back(Impl::kNoSlot);
    }
    Impl::Slot& sl = im.slots[s];
    sl = {};
    im.listeners[s] = {};
    im.quietAt[s] = 0;
    im.deaf[s] = 0;
    im.idle[s] = 0;
    // Counts as a switch: a trigger step under way looks at its pairs again.
    ++im.refreshes;
    sl.collider = &c;
    sl.kind = c.shape();
    sl.handle = c.handle();
    sl.object = &c.gameObject();
    sl.transform = &c.transform();
    im.pairKeys[s] = {sl.handle, sl.object->handle().index, 0};
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        sl.isController = true;
        im.controllers.push_back(cc);
        ++im.bodyEpoch;
    }
    c.slot_ = s;
    im.Watch(s);
    im.Touch(s);
}

void Physics::Remove(Collider& c) {
    Impl& im = *impl_;
    uint32_t s = c.slot_;
    if (s >= im.slots.size() || im.slots[s].collider != &c) return;
    Impl::Slot& sl = im.slots[s];
    if (sl.inWorld) --im.live;
    im.backend.SetTree(s, TreeKind::None);
    sl.inWorld = false;
    if (sl.isController) {
        std::erase(im.controllers, static_cast<CharacterController*>(&c));
        ++im.bodyEpoch;
    }
    // Its pairs end now, while both colliders are still in memory to be named.
    auto pairs = im.tracker.PairsOf(s);
    std::vector<uint32_t> ending(pairs.begin(), pairs.end());
    for (uint32_t k : ending) {
        if (im.tracker.dropped(k)) continue;
        im.tracker.Drop(k);
        TriggerPair p = im.tracker.pair(k);
        Collider* a = im.slots[p.slotA].collider;
        Collider* b = im.slots[p.slotB].collider;
        if (a && b) im.Notify(*a, *b, TriggerPhase::Exit);
    }
    im.backend.Release(s);
    im.Unwatch(s);
    im.nextOnTransform[s] = Impl::kNoSlot;
    im.slots[s] = {};
    im.listeners[s] = {};
    im.quietAt[s] = 0;
    im.pairKeys[s] = {};
    im.deaf[s] = 0;
    im.idle[s] = 1;
    ++im.refreshes;
    im.pendingFree.push_back(s);
    c.slot_ = UINT32_MAX;
}

void Physics::Refresh(Collider& c, bool rebuild) {
    Impl& im = *impl_;
    if (c.slot_ >= im.slots.size()) return;
    if (rebuild) im.slots[c.slot_].built = false;
    im.slots[c.slot_].asleep = false;
    im.idle[c.slot_] = 0;
    ++im.refreshes;
    im.Touch(c.slot_);
}

Bounds Physics::BoundsOf(const Collider& c) {
    Impl& im = *impl_;
    if (c.slot_ >= im.slots.size()) return {};
    im.Pose(c.slot_);
    return im.backend.bounds(c.slot_);
}

void Physics::SyncTransforms() {
    impl_->SyncFor(kAllLayers, true);
}

void Physics::SyncFor(uint32_t layerMask, bool triggers) {
    impl_->SyncFor(layerMask, triggers);
}

size_t Physics::colliderCount() const {
    return impl_->live;
}

void Physics::FixedStep() {
    Impl& im = *impl_;
    // Every slot, moved or not: shape fields and layers change without telling anyone.
    im.SyncAll();
    im.backend.Optimize();

    im.candidates.clear();
    im.backend.CandidatePairs(layerMatrix_, im.candidates);
    im.current.clear();
    // The slots of a pair are scattered: asked for a few pairs ahead.
    constexpr size_t kAhead = 8;
    const size_t pairs = im.candidates.size();
    for (size_t i = 0; i < pairs; ++i) {
        if (i + kAhead < pairs) {
            uint64_t next = im.candidates[i + kAhead];
            const uint32_t na = uint32_t(next >> 32),
                           nb = uint32_t(next & ~CollisionBackend::kTouching);
            __builtin_prefetch(&im.pairKeys[na]);
            __builtin_prefetch(&im.pairKeys[nb]);
            if (!(next & CollisionBackend::kTouching)) {
                im.backend.Prefetch(na);
                im.backend.Prefetch(nb);
            }
        }
        const uint64_t key = im.candidates[i];
        bool touching = key & CollisionBackend::kTouching;
        uint32_t a = uint32_t(key >> 32), b = uint32_t(key & ~CollisionBackend::kTouching);
        const Impl::PairKey& ka = im.pairKeys[a];
        const Impl::PairKey& kb = im.pairKeys[b];
        if (ka.object == kb.object || (ka.body && ka.body == kb.body)) continue;
        if (!touching && !im.backend.Touching(a, b)) continue;
        if (kb.handle < ka.handle)
            im.current.push_back({kb.handle, ka.handle, b, a});
        else
            im.current.push_back({ka.handle, kb.handle, a, b});
    }
    im.tracker.Update(im.current, im.events);
    im.freeSlots.insert(im.freeSlots.end(), im.pendingFree.begin(), im.pendingFree.end());
    im.pendingFree.clear();

    // Delivered only now, from a list of their own: callbacks may add, move and destroy.
    std::vector<TriggerEvent> events;
    events.swap(im.events);
    // Every collider in a pair was live at the sync. Until a callback switches or destroys
    // something, which shows in the world's lookup epoch or in a Refresh, an event reads only
    // its slots, objects and listeners. All asked for ahead, the slots further: asking for the
    // rest reads them.
    const uint64_t lookupAtSync = world_.lookupEpoch(), refreshesAtSync = im.refreshes;
    auto switchedSinceSync = [&] {
        return world_.lookupEpoch() != lookupAtSync || im.refreshes != refreshesAtSync;
    };
    auto ask = [&im, &switchedSinceSync](uint32_t s) {
        const Impl::Slot& sl = im.slots[s];
        if (!sl.collider) return;
        if (switchedSinceSync()) {
            const char* c = reinterpret_cast<const char*>(sl.collider);
            __builtin_prefetch(c);
            __builtin_prefetch(c + sizeof(Collider) - 8);
        }
        __builtin_prefetch(sl.object);
        sl.object->PrefetchComponentsVersion();
        __builtin_prefetch(&im.listeners[s]);
    };
    // A Stay between two deaf slots, while nothing was switched: the slots are as the sync left
    // them, live, and neither side listens, so it is passed over unread.
    auto unheard = [&im](const TriggerEvent& ev) {
        return ev.phase == TriggerPhase::Stay && im.deaf[ev.pair.slotA] && im.deaf[ev.pair.slotB];
    };
    for (size_t i = 0; i < events.size(); ++i) {
        // Little work per event: asked for far ahead, unless it will be passed over.
        constexpr size_t kEventAhead = 16;
        if (i + 2 * kEventAhead < events.size() && !unheard(events[i + 2 * kEventAhead])) {
            __builtin_prefetch(&im.slots[events[i + 2 * kEventAhead].pair.slotA]);
            __builtin_prefetch(&im.slots[events[i + 2 * kEventAhead].pair.slotB]);
        }
        if (i + kEventAhead < events.size() && !unheard(events[i + kEventAhead])) {
            ask(events[i + kEventAhead].pair.slotA);
            ask(events[i + kEventAhead].pair.slotB);
        }
        const TriggerEvent& ev = events[i];
        if (unheard(ev) && !switchedSinceSync()) continue;
        const Impl::Slot& sa = im.slots[ev.pair.slotA];
        const Impl::Slot& sb = im.slots[ev.pair.slotB];
        Collider* a = sa.collider;
        Collider* b = sb.collider;
        // A slot keeps its collider's handle: the same as asking the collider.
        if (!a || !b || sa.handle != ev.pair.a || sb.handle != ev.pair.b) continue;
        if (ev.phase != TriggerPhase::Exit && switchedSinceSync() &&
            !(a->isLive() && b->isLive())) {
            // An earlier callback switched one side off: it never entered, or it leaves now.
            bool wasIn = ev.phase == TriggerPhase::Stay;
            im.tracker.Drop(ev.tracked);
            if (wasIn) im.Notify(*a, *b, TriggerPhase::Exit);
            continue;
        }
        if (ev.phase == TriggerPhase::Stay && !im.HearsStay(ev.pair.slotA) &&
            !im.HearsStay(ev.pair.slotB))
            continue;
        im.Notify(*a, *b, ev.phase);
    }
    events.clear();
    if (im.events.empty()) im.events.swap(events);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    uint32_t a = uint32_t(layer1 & 31), b = uint32_t(layer2 & 31);
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !((layerMatrix_[layer1 & 31] >> (layer2 & 31)) & 1u);
}

}  // namespace engine
