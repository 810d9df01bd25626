// Checks for engine misuse. On in debug builds (and wherever MEMEROAD_ASSERTS is defined):
// a failed check names the mistake and aborts, so a death test or a debugger sees it where
// it happened instead of as a crash frames later.
#pragma once

namespace engine {

#if !defined(NDEBUG) || defined(MEMEROAD_ASSERTS)
inline constexpr bool kAssertsOn = true;
#else
inline constexpr bool kAssertsOn = false;
#endif

[[noreturn]] void AssertFailed(const char* what, const char* file, int line);

}  // namespace engine

#define MEMEROAD_ASSERT(condition, what)                                                  \
    do {                                                                                  \
        if constexpr (::engine::kAssertsOn)                                               \
            if (!(condition)) ::engine::AssertFailed(what, __FILE__, __LINE__);           \
    } while (false)
