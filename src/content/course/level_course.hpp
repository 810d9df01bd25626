// The obstacle course's two levels: 2 the moving platforms, 3 the vanishing platforms and the
// patrolling hazard. Each finish loads the next level by number; the last one leads back to the
// main level.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kCourseScene1 = 2;
inline constexpr int kCourseScene2 = 3;
// Where the second level's finish leads: back to the meme road.
inline constexpr int kCourseExitScene = 1;

inline constexpr const char* kFinishName = "Finish";
inline constexpr const char* kDeadZoneName = "DeadZone";
inline constexpr const char* kGameOverName = "GameOver";
inline constexpr const char* kRestartButtonName = "RestartButton";
inline constexpr const char* kTryAgainButtonName = "TryAgainButton";
inline constexpr const char* kFlagName = "Flag";

void BuildCourseLevel1(engine::World& world);
void BuildCourseLevel2(engine::World& world);

void RegisterCourseScenes(engine::World& world);

}  // namespace content
