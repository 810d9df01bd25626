// The advertising application key as a setting: the built-in default, overridden by the
// environment or by a file in the data folder. The key itself is never logged.
#pragma once
#include <string>

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kAdsAppKeyVariable = "MEMEROAD_ADS_APP_KEY";
inline constexpr const char* kAdsAppKeyFileName = "ads_app_key.txt";

// 48 lowercase hexadecimal characters.
bool IsWellFormedAdsAppKey(const std::string& key);

// The first well-formed key of: $MEMEROAD_ADS_APP_KEY, the trimmed text of "ads_app_key.txt" in
// the data folder, `fallback`. A source that is set but malformed is skipped with a warning.
std::string ResolveAdsAppKey(engine::World& world, const std::string& fallback);

}  // namespace game
