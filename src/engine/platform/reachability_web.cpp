// The browser's online flag. Outside a page (the headless run under node) there is no flag to
// ask, and the network counts as there.
#include <emscripten.h>

#include "engine/platform/reachability.hpp"

namespace engine {

NetworkReachability PlatformReachability() {
    int online = EM_ASM_INT({ return (typeof navigator === 'undefined' || navigator.onLine !== false) ? 1 : 0; });
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
