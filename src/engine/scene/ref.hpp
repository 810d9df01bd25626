// Weak handle to a game object or component: empty once its target is destroyed.
#pragma once
#include <type_traits>

#include "engine/core/assert.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world_lookup.hpp"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && !target->destroyed()) {
            world_ = &target->world();
            handle_ = target->handle();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!world_) return nullptr;
        return static_cast<T*>(LookupObject(*world_, handle_));
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { world_ = nullptr; }
    Handle handle() const { return handle_; }

private:
    T* Checked() const {
        T* target = get();
        MEMEROAD_ASSERT(target, "empty or dead Ref dereferenced");
        return target;
    }
    World* world_ = nullptr;
    Handle handle_;
};

}  // namespace engine
