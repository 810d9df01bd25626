// Base of everything a Ref can point at: game objects and components.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/scene/object_storage.hpp"

namespace engine {

class World;

// Index plus generation into the World's handle table; reads dead once the object is gone.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    // One number per handle, for hashed sets of objects.
    uint64_t key() const { return uint64_t(index) << 32 | generation; }
    bool operator<(const Handle& o) const {
        return index != o.index ? index < o.index : generation < o.generation;
    }
};

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *world_; }
    Handle handle() const { return handle_; }
    // True from the call of Destroy on, though the memory lives to the end of the frame.
    bool destroyed() const { return destroyed_; }

    // Every game object and component lives in the object storage.
    static void* operator new(std::size_t size) { return AllocateObject(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { FreeObject(memory, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(memory, size, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

protected:
    Object() = default;

private:
    friend class World;
    World* world_ = nullptr;
    Handle handle_;
    bool destroyed_ = false;
};

}  // namespace engine
