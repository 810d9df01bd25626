/*
 * Owns the scene's objects and drives them from creation through frames to destruction. Creating
 * or re-parenting leads to RefreshActive, and SyncTree and SetEffective turn the new state into
 * Awake, OnEnable and OnDisable, at once or, during a build, when the outermost build ends.
 * Destroy only marks and queues; FlushDestroyed later runs the last callbacks and frees the
 * memory. Step fixes the order of phases in a frame, and a scene load asked for inside one waits
 * until it is over. Handles pair a slot index with a generation that rises on destruction, so old
 * handles stop matching.
 */
#include "engine/scene/world.hpp"

#include <algorithm>

#include "engine/scene/template.hpp"

namespace engine {

const HandleGenerations& GenerationsOf(const World& world) { return world.generations_; }

World::World(WorldSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed), routines_(time_, log_) {
    // Indices 3 and 6 onward get no name here, and NameToLayer never matches an empty name.
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    // Index 0 is never a live object, so a default Handle is empty.
    slotObjects_.push_back(nullptr);
    generations_.of.push_back(1);
}

World::~World() {
    routines_.StopEverything();
    // An OnDestroy may create objects: a few rounds catch them while the services still live.
    for (int round = 0; round < 4 && !objects_.empty(); ++round) {
        // Roots are enough, since Destroy marks the whole subtree with them.
        for (size_t i = 0; i < objects_.size(); ++i)
            if (!objects_[i]->destroyed() && !objects_[i]->transform().parent()) Destroy(objects_[i].get());
        FlushDestroyed();
    }
    // Torn down from the back of the list, so a service goes before those listed ahead of it.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
}

size_t World::NextServiceNumber() {
    static size_t next = 0;
    return next++;
}

// A reused slot keeps the generation that Unregister raised: after {7, 1} is destroyed, the next
// object in slot 7 gets {7, 2}, and the old handle no longer fits.
void World::Register(Object& object) {
    object.world_ = this;
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slotObjects_.size());
        slotObjects_.push_back(nullptr);
        generations_.of.push_back(1);
    }
    slotObjects_[index] = &object;
    object.handle_ = {index, generations_.of[index]};
}

// The slot isn't offered for reuse yet; that waits until the object's memory goes. The check on
// the pointer keeps a repeated call from raising the generation twice.
void World::Unregister(Object& object) {
    uint32_t index = object.handle_.index;
    if (slotObjects_[index] == &object) {
        slotObjects_[index] = nullptr;
        ++generations_.of[index];
    }
    object.destroyed_ = true;
}

void World::UnregisterComponent(Component& c) {
    Unregister(c);
    if (c.isBehaviour()) behaviourLists_.Refresh(static_cast<Behaviour&>(c));
}

void World::AddSystem(System* system) {
    systems_.push_back(system);
    // Stable, so systems of equal order run in the order they were added.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](System* a, System* b) { return a->order() < b->order(); });
    systemsChanged_ = true;
}

template <class F>
void World::ForEachChild(Transform& t, F&& f) {
    // A snapshot, as callbacks may re-parent; kept in one buffer that nested walks share.
    size_t from = childScratch_.size();
    childScratch_.insert(childScratch_.end(), t.children_.begin(), t.children_.end());
    size_t to = childScratch_.size();
    // By index, because a nested walk appends past `to` and may move the buffer. With three
    // children here, the nested walk uses entries from 3 on and cuts the buffer back to 3 when
    // done.
    for (size_t i = from; i < to; ++i) f(*childScratch_[i]);
    childScratch_.resize(from);
}

template <class F>
void World::ForEachSystem(F&& f) {
    // A handler called from a phase may create a new service (a System): it joins the next phase.
    if (systemsChanged_) {
        // AddSystem changes only systems_, so the loop below keeps a steady list while one is
        // added.
        frameSystems_ = systems_;
        systemsChanged_ = false;
    }
    for (System* s : frameSystems_) f(*s);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>();
    GameObject& go = *owned;
    go.name = std::move(name);
    // Most objects get a few components: one allocation for the list, not one per growth.
    go.components_.reserve(4);
    Register(go);
    // The object's index in objects_; DestroyNow relies on it to remove without a search.
    go.slot_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++aliveObjects_;
    // The Transform joins directly: there is nothing to wake before the object exists.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = &go;
    transform->transform_ = transform.get();
    Register(*transform);
    transform->attached_ = true;
    go.transform_ = transform.get();
    componentIndex_.Add(*transform);
    go.components_.push_back(std::move(transform));
    if (parent) {
        // Linked directly, not through SetParent: there is no world pose to keep, and the
        // RefreshActive below settles activity.
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        go.transform_->MarkChanged();
    }
    RefreshActive(go);
    return go;
}

// An object is active when its own flag is set, it isn't destroyed and its parent, if any, is
// active. Children are visited only if the result changed, as theirs depends on nothing else up
// the tree. Outside a build each child is synced before its parent, whose own SyncTree then meets
// them again and passes over components already in the right state.
void World::RefreshActive(GameObject& go) {
    Transform* parent = go.transform_->parent();
    bool now = go.activeSelf_ && !go.destroyed() && (!parent || parent->gameObject().activeInHierarchy_);
    bool changed = now != go.activeInHierarchy_;
    go.activeInHierarchy_ = now;
    if (changed) ++lookupEpoch_;
    if (changed) ForEachChild(*go.transform_, [this](Transform& c) { RefreshActive(c.gameObject()); });
    if (building_ > 0) {
        WakeWithBuild(go);
        return;
    }
    SyncTree(go);
}

void World::SyncTree(GameObject& go) {
    if (go.destroyed()) return;
    bool active = go.activeInHierarchy_;
    // Index loop: a callback may add components.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        // Growing the list moves the owning pointers, not the components, so this raw pointer
        // survives an added one.
        Component* c = go.components_[i].get();
        if (c->destroyed()) continue;
        auto* b = c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
        if (b && active && !b->awoken_) {
            // Set before the call, so a nested walk can't wake it twice. Awake runs on an active
            // object even if the behaviour is disabled; OnEnable needs both.
            b->awoken_ = true;
            b->Awake();
            // Awake may have destroyed or switched off its own object, so `active` can no longer
            // be relied on.
            if (go.destroyed() || !go.activeInHierarchy_) return;
        }
        // Routines stop when the object goes inactive, but not when only the behaviour is
        // disabled.
        if (b && !active) routines_.StopAll(b->handle());
        SetEffective(*c, active && (!b || b->enabled_));
        if (go.destroyed()) return;
    }
    ForEachChild(*go.transform_, [this](Transform& c) { SyncTree(c.gameObject()); });
}

void World::SetEffective(Component& c, bool active) {
    if (c.effectiveActive_ == active || c.destroyed()) return;
    if (building_ > 0) {
        WakeWithBuild(c.gameObject());
        return;
    }
    // Set before any callback, so a nested call with the same state returns at the top.
    c.effectiveActive_ = active;
    if (c.isBehaviour()) behaviourLists_.Refresh(static_cast<Behaviour&>(c));
    ++lookupEpoch_;
    c.OnActiveChanged(active);
    if (!c.isBehaviour()) return;
    auto* b = static_cast<Behaviour*>(&c);
    if (active) {
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // The callbacks above may have switched it off or destroyed it, and then OnEnable must not
        // follow.
        if (!b->effectiveActive_ || b->destroyed()) return;
        // Remembers that an OnDisable is owed, so the two calls stay paired.
        b->enabledCalled_ = true;
        b->OnEnable();
        // Start comes once in a lifetime: switching off and on again before it runs must not queue
        // it twice.
        if (!b->started_ && !b->queued_) {
            b->queued_ = true;
            pendingStart_.push_back(b);
        }
    } else if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
    }
}

// Holds the object for EndBuild. Only the last entry is compared, so A, A, B, A is kept as A, B,
// A.
void World::WakeWithBuild(GameObject& go) {
    // The same object twice in a row would be synced twice with nothing run between: once does.
    if (builtRoots_.empty() || builtRoots_.back() != &go) builtRoots_.push_back(&go);
}

void World::EndBuild() {
    // Builds nest: a template instantiated inside a scene builder brings the count from 2 to 1 and
    // wakes nothing. It must reach 0 before the walk, or SetEffective would queue the objects
    // again.
    if (--building_ > 0) return;
    // A wake-up may build again: walk a list of our own, and keep its memory for the next build.
    std::vector<GameObject*> roots = std::move(spareRoots_);
    roots.clear();
    roots.swap(builtRoots_);
    // An earlier wake-up may have destroyed a later entry; Destroy only marks it, so the flag can
    // still be read.
    for (GameObject* go : roots)
        if (!go->destroyed()) SyncTree(*go);
    roots.clear();
    spareRoots_ = std::move(roots);
}

// Null and already destroyed objects are ignored, so nothing is queued twice. Handles stop
// matching at once, while OnDisable and OnDestroy wait for the flush.
void World::Destroy(Object* object) {
    if (!object || object->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkDestroyed(*go);
        pendingDestroy_.push_back(go);
        return;
    }
    auto* c = static_cast<Component*>(object);
    // Refused because the object's place in the tree hangs on its Transform, which the World uses
    // without a null check.
    if (c == c->gameObject().transform_) {
        log_.Error("Cannot destroy the Transform of '" + c->gameObject().name + "'");
        return;
    }
    UnregisterComponent(*c);
    ++lookupEpoch_;
    pendingComponentDestroy_.push_back(c);
}

void World::MarkDestroyed(GameObject& go) {
    tags_.Remove(go, go.tag);
    ++lookupEpoch_;
    Unregister(go);
    --aliveObjects_;
    for (auto& c : go.components_)
        if (!c->destroyed()) UnregisterComponent(*c);
    for (Transform* t : go.transform_->children()) MarkDestroyed(t->gameObject());
}

void World::FinishComponent(Component& c) {
    if (!c.attached_) return;  // refused on a dying object: it never joined
    componentIndex_.Remove(c);
    // Frames go before the behaviour's memory does: their locals may still point into it.
    routines_.DestroyAll(c.handle());
    if (c.isBehaviour()) {
        auto* b = static_cast<Behaviour*>(&c);
        // OnDisable comes before OnDestroy, and each only if its counterpart ran: a behaviour that
        // never woke gets neither.
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
        if (b->awoken_) b->OnDestroy();
        behaviourLists_.Remove(*b);
        // From the back: what waits for its Start was mostly made this frame.
        if (b->queued_)
            if (auto it = std::find(pendingStart_.rbegin(), pendingStart_.rend(), b); it != pendingStart_.rend())
                *it = nullptr;
    }
    // Still set if the component was active when destroyed, so it hears of the change before it
    // detaches.
    if (c.effectiveActive_) {
        c.effectiveActive_ = false;
        c.OnActiveChanged(false);
    }
    c.OnDetach();
}

void World::DestroyNow(GameObject& go) {
    // Children go first, so their OnDestroy runs while the parent's components are still there.
    ForEachChild(*go.transform_, [this](Transform& t) { DestroyNow(t.gameObject()); });
    // Index loop: an OnDestroy may add a component (refused, but kept in the list).
    for (size_t i = 0; i < go.components_.size(); ++i) FinishComponent(*go.components_[i]);
    // Unlinked after the callbacks, which can therefore still reach the parent.
    if (Transform* p = go.transform_->parent()) {
        p->children_.erase(go.transform_);
        go.transform_->parent_ = nullptr;
    }
    // Slots become free only now, as the memory goes; until here the handles' indexes are still in
    // use.
    freeSlots_.push_back(go.handle_.index);
    for (auto& c : go.components_) freeSlots_.push_back(c->handle_.index);
    size_t slot = go.slot_;
    // The last object fills the gap, so removal needs no shifting: taking slot 1 of five moves the
    // object in slot 4 to slot 1. The order of objects_ is therefore not the order of creation.
    std::swap(objects_[slot], objects_.back());
    objects_[slot]->slot_ = slot;
    objects_.pop_back();
}

void World::FlushDestroyed() {
    bool removed = false;
    // Callbacks may destroy more, so this repeats until both queues are empty. Each batch is
    // swapped out first, which leaves the queues free to grow meanwhile.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        // Components come before whole objects: one destroyed ahead of its object is finished and
        // erased here, so DestroyNow doesn't finish it a second time.
        for (Component* c : comps) {
            GameObject& go = c->gameObject();
            if (std::find_if(go.components_.begin(), go.components_.end(),
                             [c](auto& p) { return p.get() == c; }) == go.components_.end())
                continue;
            FinishComponent(*c);
            freeSlots_.push_back(c->handle_.index);
            std::erase_if(go.components_, [c](auto& p) { return p.get() == c; });
            ++go.componentsVersion_;
            removed = true;
        }
        std::vector<GameObject*> roots;
        roots.swap(pendingDestroy_);
        for (GameObject* go : roots) {
            // A child whose parent is also going is handled with the parent.
            Transform* p = go->transform_->parent();
            // Looking at the direct parent is enough. A child queued before its grandparent stands
            // earlier in the list and has unlinked itself by then; one destroyed after it was
            // already marked and never queued.
            if (p && p->gameObject().destroyed() &&
                std::find(roots.begin(), roots.end(), &p->gameObject()) != roots.end())
                continue;
            DestroyNow(*go);
            removed = true;
        }
    }
    if (removed) {
        behaviourLists_.CompactIfSparse();
        std::erase(pendingStart_, nullptr);
    }
}

// The mark goes on the root, since LoadSceneNow looks at roots only and a kept root keeps its
// whole tree.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().keepOnLoad_ = true; }

GameObject& World::Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent) {
    // The build holds back wake-ups until parent and pose are set, so Awake already sees the final
    // place.
    BeginBuild();
    GameObject& root = tmpl.builder_(*this);
    if (parent) root.transform().SetParent(parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
    EndBuild();
    return root;
}

GameObject& World::Instantiate(const Template& tmpl, Transform* parent) {
    BeginBuild();
    GameObject& root = tmpl.builder_(*this);
    // Without a position, the pose the builder gave is kept and read relative to the new parent.
    if (parent) root.transform().SetParent(parent, false);
    EndBuild();
    return root;
}

GameObject& Template::Prototype(World& world) const {
    if (GameObject* p = prototype_.get(); p && &p->world() == &world) return *p;
    world.BeginBuild();
    GameObject& root = builder_(world);
    // Switched off before EndBuild, so the wake-up that follows finds the tree inactive.
    root.SetActive(false);
    // A scene object like any other: the next scene load releases it, and the stale Ref
    // rebuilds it on the next read. Kept across loads, every load would add another set.
    world.EndBuild();
    prototype_ = Ref<GameObject>(root);
    return root;
}

GameObject* World::Find(const std::string& name) const {
    // Inactive objects are passed over, and among equal names the lowest slot wins.
    for (const auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    if (!TagIndex::Indexed(tag)) {
        for (const auto& o : objects_)
            if (!o->destroyed() && o->activeInHierarchy() && o->tag == tag) return o.get();
        return nullptr;
    }
    // The one earliest in the object list, as a walk over the scene would find it.
    GameObject* best = nullptr;
    if (const auto* list = tags_.Of(tag))
        for (GameObject* o : *list)
            if (!o->destroyed() && o->activeInHierarchy() && (!best || o->slot_ < best->slot_)) best = o;
    return best;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (!TagIndex::Indexed(tag)) {
        for (const auto& o : objects_)
            if (!o->destroyed() && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
        return out;
    }
    if (const auto* list = tags_.Of(tag))
        for (GameObject* o : *list)
            if (!o->destroyed() && o->activeInHierarchy()) out.push_back(o);
    // Tag lists are unordered; sorting by slot gives the same order as the full walk above.
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->slot_ < b->slot_; });
    return out;
}

void World::TagChanged(GameObject& go, const std::string& old) {
    if (go.destroyed()) return;
    // The object already carries its new tag, so the old one has to be passed in. A destroyed
    // object left the index in MarkDestroyed and must not rejoin.
    tags_.Remove(go, old);
    tags_.Add(go);
    ++lookupEpoch_;
}

int World::NameToLayer(const std::string& name) const {
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && layerNames_[i] == name) return i;
    return -1;
}

// Unknown names are skipped without an error. "Water" and "UI" are layers 4 and 5, giving 16 + 32
// = 48.
uint32_t World::LayerMask(std::initializer_list<const char*> names) const {
    uint32_t mask = 0;
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void World::StartPending() {
    std::vector<Behaviour*> batch;
    // Behaviours enabled by a Start in this batch go into the fresh list and wait for the next
    // frame.
    batch.swap(pendingStart_);
    for (Behaviour* b : batch) {
        if (!b || b->destroyed()) continue;
        if (!b->effectiveActive_) {
            // Switched off before its turn, it waits on with queued_ still set, so enabling it
            // again adds no second entry.
            pendingStart_.push_back(b);
            continue;
        }
        b->queued_ = false;
        b->started_ = true;
        behaviourLists_.Refresh(*b);
        b->Start();
    }
}

// Time left over carries into the next frame: a frame of 0.05 with steps of 0.02 runs two steps
// and keeps 0.01.
void World::FixedSteps() {
    constexpr int kMaxSteps = 25;
    fixedAccumulator_ += static_cast<double>(time_.deltaTime);
    float frameDelta = time_.deltaTime;
    int steps = 0;
    // A tiny tolerance keeps 50 steps per second from drifting into 49.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < kMaxSteps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code run in a step reads the step's length as deltaTime; the frame's own value is put
        // back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        behaviourLists_.ForEach(kFixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
        ForEachSystem([](System& s) { s.FixedStep(); });
        ++steps;
    }
    // Drops the backlog after a stall, or long frames would cause ever more steps. A 1 second
    // frame at 0.02 runs 25 steps, and the 0.5 left is cut to 0.02.
    if (steps == kMaxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, double(time_.fixedDeltaTime));
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void World::Step(double dt) {
    inFrame_ = true;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    // At time scale 0 the frame adds nothing to the fixed steps, yet Update still runs, with a
    // deltaTime of 0.
    double scaled = dt * static_cast<double>(time_.timeScale);
    time_.deltaTime = static_cast<float>(scaled);
    time_.unscaledTime += dt;
    time_.time += scaled;

    ForEachSystem([](System& s) { s.BeginFrame(); });
    // Ahead of the fixed steps and Update, so a behaviour waiting since the last frame gets its
    // Start before them.
    StartPending();
    FixedSteps();
    behaviourLists_.ForEach(kUpdate, [](Behaviour& b) { b.Update(); });
    routines_.Resume([this](Handle owner) { return Lookup(owner) != nullptr; });
    ForEachSystem([](System& s) { s.Animate(); });
    behaviourLists_.ForEach(kLateUpdate, [](Behaviour& b) { b.LateUpdate(); });
    ForEachSystem([](System& s) { s.Render(); });
    // Objects destroyed in any phase above keep their memory until here, after rendering.
    FlushDestroyed();
    ForEachSystem([](System& s) { s.EndFrame(); });
    inFrame_ = false;
    if (pendingScene_ >= 0) {
        // Cleared before loading, so the request isn't served again next frame. Of several
        // requests in one frame, the last wins.
        int n = std::exchange(pendingScene_, -1);
        LoadSceneNow(n);
    }
}

void World::Run(double seconds, double dt) {
    // Rounds to the nearest whole frame: 1 second at 0.3 is 3 frames. dt must not be zero.
    long frames = static_cast<long>(seconds / dt + 0.5);
    for (long i = 0; i < frames; ++i) Step(dt);
}

void World::RegisterScene(int number, std::string name, SceneBuilder builder) {
    // Registering a number again replaces its scene.
    scenes_[number] = {std::move(name), std::move(builder)};
}

std::string World::SceneName(int number) const {
    auto it = scenes_.find(number);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void World::LoadScene(int number) {
    if (!HasScene(number)) {
        log_.Error("Scene " + std::to_string(number) + " is not in the scene list");
        return;
    }
    // Inside a frame the caller may be one of the objects about to go: load after the frame.
    if (inFrame_)
        pendingScene_ = number;
    else
        LoadSceneNow(number);
}

void World::LoadSceneNow(int number) {
    for (System* s : systems_) s->OnSceneUnload();
    for (auto& o : objects_)
        if (!o->destroyed() && !o->transform().parent() && !o->keepOnLoad_) Destroy(o.get());
    // The old objects are gone, callbacks included, before the builder makes new ones.
    FlushDestroyed();
    activeScene_ = number;
    BeginBuild();
    scenes_.at(number).builder(*this);
    EndBuild();
    // Runs over a copy, as a callback may change the list. The new objects are awake by now, but
    // their Start waits for the next Step.
    for (auto& cb : std::vector(sceneLoaded)) cb(number);
}

}  // namespace engine
