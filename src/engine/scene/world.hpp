// One running game: the objects, time, randomness, log and the per-World services.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/locale.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/routine/scheduler.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/behaviour_lists.hpp"
#include "engine/scene/component_index.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/system.hpp"
#include "engine/scene/tag_index.hpp"

namespace engine {

class Template;

struct WorldSettings {
    std::string dataDir;  // empty: resolved by the platform layer before the World is made
    uint64_t seed = 0;
    bool headless = true;
    Locale locale;
};

class World {
public:
    explicit World(WorldSettings settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame of `dt` real seconds.
    void Step(double dt);
    // Steps `seconds` of real time in frames of `dt`.
    void Run(double seconds, double dt = 1.0 / 60.0);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Locale& locale() { return settings_.locale; }
    const WorldSettings& settings() const { return settings_; }
    const std::string& dataDir() const { return settings_.dataDir; }
    bool headless() const { return settings_.headless; }
    RoutineScheduler& routines() { return routines_; }

    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Object& object) { Destroy(&object); }
    // Kept across scene loads (the object's root).
    void DontDestroyOnLoad(GameObject& object);

    GameObject& Instantiate(const Template& tmpl, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // Defers Awake/OnEnable of everything created until the outermost EndBuild, so builders
    // configure components before they wake.
    void BeginBuild() { ++building_; }
    void EndBuild();

    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    // In object order, and on one object in component order, as a walk over the scene gives.
    template <class T>
    T* FindObjectOfType() const {
        return componentIndex_.First<T>();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        return componentIndex_.All<T>();
    }
    size_t objectCount() const { return aliveObjects_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Layers 0..31 with names; "Default" is 0.
    int NameToLayer(const std::string& name) const;
    const std::string& LayerToName(int layer) const { return layerNames_[layer & 31]; }
    void SetLayerName(int layer, std::string name) { layerNames_[layer & 31] = std::move(name); }
    uint32_t LayerMask(std::initializer_list<const char*> names) const;

    // Per-World single instance, made on first use. A System also joins the frame.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto owned = std::make_unique<Holder<T>>(*this);
        T& ref = owned->value;
        if constexpr (std::is_base_of_v<System, T>) AddSystem(&ref);
        // After the constructor, which may have made services of its own.
        size_t n = ServiceNumber<T>();
        if (n >= services_.size()) services_.resize(n + 1);
        services_[n] = std::move(owned);
        serviceOrder_.push_back(n);
        return ref;
    }
    template <class T>
    T* FindService() const {
        size_t n = ServiceNumber<T>();
        return n < services_.size() && services_[n] ? static_cast<T*>(services_[n]->get()) : nullptr;
    }

    // Scenes by number. Loading destroys every object not kept and builds the new scene.
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int number, std::string name, SceneBuilder builder);
    bool HasScene(int number) const { return scenes_.count(number) != 0; }
    void LoadScene(int number);
    int activeScene() const { return activeScene_; }
    std::string SceneName(int number) const;
    // Called after a scene is built and woken.
    std::vector<std::function<void(int)>> sceneLoaded;

    // Bumped by every transform change (of any World on this thread): an unchanged value means
    // nothing moved.
    uint64_t changeEpoch() const { return Transform::ChangeEpoch(); }
    // Bumped whenever a lookup by tag or activeness could answer differently: a tag set, an
    // object or component switched on or off, made or destroyed. Caches key on it.
    uint64_t lookupEpoch() const { return lookupEpoch_; }

    Object* Lookup(Handle h) const {
        return generations_.Live(h) ? slotObjects_[h.index] : nullptr;
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Tag;
    friend const HandleGenerations& GenerationsOf(const World& world);

    struct HolderBase {
        virtual ~HolderBase() = default;
        void* get() { return ptr; }
        void* ptr = nullptr;
    };
    template <class T>
    struct Holder : HolderBase {
        explicit Holder(World& w) : value(w) { ptr = &value; }
        T value;
    };
    // Services are looked up many times a frame: by a number per class, not by type name.
    static size_t NextServiceNumber();
    template <class T>
    static size_t ServiceNumber() {
        static const size_t n = NextServiceNumber();
        return n;
    }
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void Register(Object& object);
    void Unregister(Object& object);
    void UnregisterComponent(Component& c);
    void AddSystem(System* system);
    void MarkDestroyed(GameObject& object);
    void FlushDestroyed();
    void RefreshActive(GameObject& object);
    void SetEffective(Component& c, bool active);
    void StartPending();
    template <class F>
    void ForEachChild(Transform& t, F&& f);
    template <class F>
    void ForEachSystem(F&& f);
    void FixedSteps();
    void SyncTree(GameObject& object);
    void WakeWithBuild(GameObject& object);
    void DestroyNow(GameObject& object);
    void FinishComponent(Component& c);
    void LoadSceneNow(int number);
    void TagChanged(GameObject& object, const std::string& old);

    WorldSettings settings_;
    Time time_;
    Log log_;
    Random random_;
    RoutineScheduler routines_;
    double fixedAccumulator_ = 0.0;
    uint64_t lookupEpoch_ = 1;
    TagIndex tags_;
    ComponentIndex componentIndex_;
    int building_ = 0;
    bool inFrame_ = false;
    int pendingScene_ = -1;
    size_t aliveObjects_ = 0;

    // Handle slots: the object in each and its generation.
    std::vector<Object*> slotObjects_;
    HandleGenerations generations_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    BehaviourLists behaviourLists_;
    std::vector<Transform*> childScratch_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<GameObject*> builtRoots_;
    std::vector<GameObject*> spareRoots_;
    std::vector<System*> systems_;
    std::vector<System*> frameSystems_;  // systems_ as a phase began
    bool systemsChanged_ = false;
    std::vector<std::unique_ptr<HolderBase>> services_;  // by ServiceNumber
    std::vector<size_t> serviceOrder_;
    std::array<std::string, 32> layerNames_;
    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
};

}  // namespace engine
