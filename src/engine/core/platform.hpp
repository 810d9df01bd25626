// What the build's platform offers, fixed at compile time.
#pragma once

namespace engine {

// The browser build runs on the page's one thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// A desktop window can be closed by the game; a page cannot close itself.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kWindowCanQuit = false;
#else
inline constexpr bool kWindowCanQuit = true;
#endif

}  // namespace engine
