// Memory for game objects and components. Each size keeps its own free list, filled from large
// blocks: the objects of one class sit side by side in the order they were made, so a frame's
// walk over a crowd reads memory nearly in order, and building or freeing an object tree makes
// no trip through the general heap.
#pragma once
#include <cstddef>

namespace engine {

void* AllocateObject(std::size_t size);
// `size` as given when the memory was allocated.
void FreeObject(void* memory, std::size_t size) noexcept;

// For the small lists an object keeps, so they sit with the other objects' lists.
template <class T>
struct ObjectStorageAllocator {
    using value_type = T;
    ObjectStorageAllocator() = default;
    template <class U>
    ObjectStorageAllocator(const ObjectStorageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObject(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObject(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectStorageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
