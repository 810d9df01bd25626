// Base of everything a Ref can point at: game objects and components.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class World;

// Index plus generation into the World's handle table; reads dead once the object is gone.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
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

protected:
    Object() = default;

private:
    friend class World;
    World* world_ = nullptr;
    Handle handle_;
    bool destroyed_ = false;
};

}  // namespace engine
