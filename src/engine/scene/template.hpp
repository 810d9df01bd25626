// A named factory for an object tree. The World instantiates by building a fresh tree, so
// inner references always point into the clone. One inactive prototype can be read.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Template {
public:
    using Builder = std::function<GameObject&(World&)>;
    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

    // The inactive prototype in `world`, built on first use and kept across scene loads.
    GameObject& Prototype(World& world) const;
    template <class T>
    T* Read(World& world) const {
        return Prototype(world).GetComponentInChildren<T>(true);
    }

private:
    friend class World;
    std::string name_;
    Builder builder_;
    mutable Ref<GameObject> prototype_;
};

}  // namespace engine
