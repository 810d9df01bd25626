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

}  // namespace engine
