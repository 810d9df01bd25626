// Where the advertising key comes from; warnings name the source, never the value.
#include "monetisation/ads_app_key.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// Only the ends are stripped; blanks inside stay, and text of nothing but blanks gives an empty
// string. For " ab\n" begin is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2.
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}

bool Accept(engine::World& world, const std::string& key, const std::string& source) {
    if (IsWellFormedAdsAppKey(key)) return true;
    world.log().Warning("Ads application key from " + source +
                        " is not 48 lowercase hexadecimal characters; ignored");
    return false;
}

}  // namespace

bool IsWellFormedAdsAppKey(const std::string& key) {
    // The length is tested first, so an empty key fails here instead of passing as a run with no
    // bad character.
    return key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string ResolveAdsAppKey(engine::World& world, const std::string& fallback) {
    // An empty variable counts as unset and gives no warning; one holding only blanks is trimmed
    // to nothing and does warn.
    if (const char* env = std::getenv(kAdsAppKeyVariable); env && *env) {
        std::string key = Trim(env);
        if (Accept(world, key, std::string("$") + kAdsAppKeyVariable)) return key;
    }
    if (!world.dataDir().empty()) {
        std::string path = (std::filesystem::path(world.dataDir()) / kAdsAppKeyFileName).string();
        if (engine::FileExists(path)) {
            engine::FileResult read = engine::ReadFile(path);
            if (!read.ok)
                world.log().Warning("Ads application key file not read: " + read.message);
            else if (std::string key = Trim(read.value); Accept(world, key, path))
                return key;
        }
    }
    // The fallback is returned as given, without the format check.
    return fallback;
}

}  // namespace game
