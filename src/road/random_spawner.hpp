// Puts new memes on the road: every few seconds a weighted draw over template groups, with two
// rare tiers that come due on their own timers and a recurring festival with a tier of its own.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "road/spawn_group.hpp"

namespace engine {
class Text;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class RandomSpawner : public engine::Behaviour {
  public:
    using SpawnGroup = game::SpawnGroup;

    std::vector<SpawnGroup> commonGroups;
    float spawnInterval = 3.0f;
    std::vector<SpawnGroup> type5Groups;
    float type5SpawnInterval = 300.0f;
    engine::Ref<engine::Text> type5TimerText;
    std::vector<SpawnGroup> type6Groups;
    float type6SpawnInterval = 600.0f;
    engine::Ref<engine::Text> type6TimerText;
    std::vector<SpawnGroup> type7Groups;
    float festivalStartInterval = 2400.0f;
    float festivalDuration = 900.0f;
    engine::Ref<engine::Text> festivalTimerText;
    engine::Ref<engine::GameObject> rainbow;
    float type5Timer = 0.0f;
    float type6Timer = 0.0f;
    // Remaining time of the current phase, festival or gap.
    float festivalTimer = 0.0f;
    bool type5Ready = false;
    bool type6Ready = false;
    bool isFestivalActive = false;
    engine::RoutineHandle spawnRoutine;
    engine::RoutineHandle timerRoutine;
    // The background music, whose clip the festival switches.
    engine::Ref<engine::AudioSource> sound;
    std::shared_ptr<const engine::AudioClip> clipDefault;
    std::shared_ptr<const engine::AudioClip> clipFest;

    // "{0:00}:{1:00}" of whole minutes and seconds; minutes are not capped.
    static std::string FormatTime(float time);

    void Start() override;
    void OnDestroy() override;

  private:
    void NormalizeSpawnChances();
    engine::Routine SpawnObjects();
    engine::Routine UpdateTimers();
    void SpawnRegularObject();
    void SpawnFromGroup(const std::vector<SpawnGroup>& groups);
    void SpawnAtThisPosition(const engine::Template& tmpl);
    void UpdateRareTimers();
    void UpdateFestivalTimer();
    void UpdateTimerDisplays();
    // What a timer text shows, kept so that it is formatted again only when that changes.
    struct Shown {
        engine::Handle text;
        int state = -1;
        int minutes = 0, seconds = 0;
        // False when `text` already shows this; else remembers it.
        bool Changes(const engine::Text& text, int state, float time);
    };
    void UpdateTimerText(float time, engine::Text* timerText, bool isReady, Shown& shown);
    void UpdateFestivalTimerText();
    Shown type5Shown_, type6Shown_, festivalShown_;
};

}  // namespace game
