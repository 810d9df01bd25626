// In the browser, a few facts of the running game for the page's scripts and the browser check:
// where the player stands, whether the shop is open and where its button is, the balance and a
// preference, whether saves are still on their way to the page's storage, plus two small
// actions on them that save at once. Nothing on the desktop.
#pragma once

namespace engine {
class World;
}

namespace app {

#ifdef __EMSCRIPTEN__
void ExposeToPage(engine::World& world);
#else
inline void ExposeToPage(engine::World&) {}
#endif

}  // namespace app
