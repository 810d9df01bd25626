/*
 * Reports a failed check on stderr as file, line and text, then aborts the process.
 */
#include "engine/core/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine misuse: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
