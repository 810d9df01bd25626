#include "engine/scene/object_storage.hpp"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

// Under the address sanitizer every object takes the general heap, which is what it watches.
#if defined(__SANITIZE_ADDRESS__)
#define MEMEROAD_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMEROAD_OBJECTS_ON_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;
// Larger objects are few: they take the general heap.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kSizes = kLargest / kGrain;
// Blocks come whole from the system, so where it can, it backs them with large pages: a crowd
// of hundreds of thousands of objects then costs few address-translation misses.
constexpr std::size_t kBlock = std::size_t(2) << 20;
// What one size takes from a block at a time.
constexpr std::size_t kRun = std::size_t(64) << 10;

struct FreeNode {
    FreeNode* next;
};

struct SizeList {
    FreeNode* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

// Per thread, so no lock: the scene lives on one thread, and memory freed on another simply
// joins that thread's lists. Blocks are never returned; freed objects are reused.
struct Storage {
    SizeList sizes[kSizes];
    char* blockNext = nullptr;
    char* blockEnd = nullptr;

    char* TakeRun() {
        if (blockNext == blockEnd) {
            void* block = std::aligned_alloc(kBlock, kBlock);
            if (!block) throw std::bad_alloc();
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
            madvise(block, kBlock, MADV_HUGEPAGE);
#endif
            blockNext = static_cast<char*>(block);
            blockEnd = blockNext + kBlock;
        }
        char* run = blockNext;
        blockNext += kRun;
        return run;
    }
};

constinit thread_local Storage storage;

std::size_t SizeIndex(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateObject(std::size_t size) {
#ifndef MEMEROAD_OBJECTS_ON_HEAP
    if (size != 0 && size <= kLargest) {
        std::size_t index = SizeIndex(size);
        SizeList& list = storage.sizes[index];
        if (FreeNode* node = list.free) {
            list.free = node->next;
            return node;
        }
        std::size_t rounded = (index + 1) * kGrain;
        if (std::size_t(list.end - list.next) < rounded) {
            list.next = storage.TakeRun();
            list.end = list.next + kRun;
        }
        void* memory = list.next;
        list.next += rounded;
        return memory;
    }
#endif
    return ::operator new(size);
}

void FreeObject(void* memory, std::size_t size) noexcept {
    if (!memory) return;
#ifndef MEMEROAD_OBJECTS_ON_HEAP
    if (size != 0 && size <= kLargest) {
        SizeList& list = storage.sizes[SizeIndex(size)];
        auto* node = static_cast<FreeNode*>(memory);
        node->next = list.free;
        list.free = node;
        return;
    }
#endif
    ::operator delete(memory, size);
}

}  // namespace engine
