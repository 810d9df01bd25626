// Weak handle to a game object or component: empty once its target is destroyed.
#pragma once
#include <type_traits>

#include "engine/core/assert.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world_lookup.hpp"

namespace engine {

// Holds a raw pointer beside the handle; get() hands the pointer out only while the generation
// table says the handle is live.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && !target->destroyed()) {
            generations_ = &GenerationsOf(target->world());
            handle_ = target->handle();
            target_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    // Goes through get(), so copying from a dead Ref gives an empty one.
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return generations_ && generations_->Live(handle_) ? target_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    // Compares live targets, so two Refs whose different targets have both died are equal, and
    // both equal null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    // Dropping the table pointer alone makes get() return null; handle() still returns the old
    // handle.
    void reset() { generations_ = nullptr; }
    Handle handle() const { return handle_; }

private:
    T* Checked() const {
        T* target = get();
        MEMEROAD_ASSERT(target, "empty or dead Ref dereferenced");
        return target;
    }
    const HandleGenerations* generations_ = nullptr;
    Handle handle_;
    T* target_ = nullptr;
};

}  // namespace engine
