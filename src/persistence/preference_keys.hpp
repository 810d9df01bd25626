// The preference-store keys of the audio switches, the character choice and the obstacle
// course's per-level progress (which only the scene options ever delete).
#pragma once

namespace game::prefs {

// 1 means off; 0 or missing means on.
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSound = "Sound";
// 0 the first player character, 1 the second.
inline constexpr const char* kPers = "Pers";

inline constexpr const char* kPoint = "Point";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kEnd1 = "End1";
inline constexpr const char* kPoint2 = "Point2";
inline constexpr const char* kScore2 = "Score2";
inline constexpr const char* kEnd2 = "End2";

}  // namespace game::prefs
