/*
 * Turns a spawn tier into its lowercase text, the spelling the meme tables use, with "?" for
 * values outside the enum.
 */
#include "content/catalogue/meme_kind.hpp"

namespace content {

const char* TierName(MemeTier tier) {
    switch (tier) {
        case MemeTier::Common:
            return "common";
        case MemeTier::Type5:
            return "type 5";
        case MemeTier::Type6:
            return "type 6";
        case MemeTier::Festival:
            return "festival";
    }
    return "?";
}

}  // namespace content
