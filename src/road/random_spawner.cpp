/*
 * Two routines started together share the timers and ready flags. One runs each frame: it counts
 * the timers down, raises a ready flag when a rare tier comes due, flips the festival phase and
 * refreshes the texts. The other wakes every spawnInterval and spends what the first has raised,
 * lowering the flag and restarting that tier's timer. Weights are normalised once in Start, so
 * groups changed later need it done again.
 */
#include "road/random_spawner.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

// "00" of a composite format: at least two digits, the sign in front.
std::string TwoDigits(int n) {
    char buf[16];
    // -5 gives "-05": the sign stands outside the two padded digits.
    std::snprintf(buf, sizeof buf, n < 0 ? "-%02d" : "%02d", n < 0 ? -n : n);
    return buf;
}

// 125.7 gives 2 and 5; 2400 gives 40 and 0.
std::pair<int, int> MinutesSeconds(float time) {
    // fmod keeps the sign of `time`, as the remainder must.
    return {static_cast<int>(std::floor(time / 60.0f)), static_cast<int>(std::floor(std::fmod(time, 60.0f)))};
}

}  // namespace

std::string RandomSpawner::FormatTime(float time) {
    auto [minutes, seconds] = MinutesSeconds(time);
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool RandomSpawner::Shown::Changes(const engine::Text& t, int newState, float time) {
    auto [m, sec] = MinutesSeconds(time);
    // `state` starts at -1, which no caller passes, so the first call counts as a change.
    // Comparing the handle gets a newly assigned text written even when the time is the same.
    if (t.handle() == text && newState == state && m == minutes && sec == seconds) return false;
    text = t.handle();
    state = newState;
    minutes = m;
    seconds = sec;
    return true;
}

void RandomSpawner::Start() {
    NormalizeSpawnChances();
    type5Timer = type5SpawnInterval;
    type6Timer = type6SpawnInterval;
    // The level opens in the gap, so a full festivalStartInterval passes before the first
    // festival.
    festivalTimer = festivalStartInterval;
    if (engine::GameObject* r = rainbow.get()) r->SetActive(false);
    timerRoutine = StartRoutine(UpdateTimers());
    spawnRoutine = StartRoutine(SpawnObjects());
    UpdateTimerDisplays();
}

void RandomSpawner::OnDestroy() {
    if (timerRoutine) StopRoutine(timerRoutine);
    if (spawnRoutine) StopRoutine(spawnRoutine);
}

void RandomSpawner::NormalizeSpawnChances() {
    NormalizeGroupChances(commonGroups);
    NormalizeGroupChances(type5Groups);
    NormalizeGroupChances(type6Groups);
    NormalizeGroupChances(type7Groups);
}

engine::Routine RandomSpawner::SpawnObjects() {
    for (;;) {
        // The wait comes first, so nothing spawns until one interval has passed.
        co_await engine::WaitSeconds{spawnInterval};
        // Only a festival tick draws here; outside one the stream of draws is untouched.
        if (isFestivalActive && world().random().Value() < 0.5f && !type7Groups.empty())
            SpawnFromGroup(type7Groups);
        else
            SpawnRegularObject();
    }
}

void RandomSpawner::SpawnRegularObject() {
    // When both tiers are ready, type5 goes now and type6 keeps its flag for a later regular tick.
    // The timer restarts at the spawn, not when the tier came due, so waiting for the tick
    // lengthens the cycle. A tier without groups still uses up its turn.
    if (type5Ready) {
        SpawnFromGroup(type5Groups);
        type5Ready = false;
        type5Timer = type5SpawnInterval;
    } else if (type6Ready) {
        SpawnFromGroup(type6Groups);
        type6Ready = false;
        type6Timer = type6SpawnInterval;
    } else {
        SpawnFromGroup(commonGroups);
    }
}

void RandomSpawner::SpawnFromGroup(const std::vector<SpawnGroup>& groups) {
    if (groups.empty()) return;
    // One draw picks the group by weight, a second the template inside it. Weights 3 and 1 were
    // normalised to 0.75 and 0.25, so a draw of 0.8 lands on the second group.
    int chosen = ChooseGroup(groups, world().random().Value());
    if (chosen < 0) return;
    const std::vector<engine::Template>& templates = groups[static_cast<size_t>(chosen)].templates;
    if (templates.empty()) return;
    int index = world().random().Range(0, static_cast<int>(templates.size()));
    SpawnAtThisPosition(templates[static_cast<size_t>(index)]);
}

void RandomSpawner::SpawnAtThisPosition(const engine::Template& tmpl) {
    if (!tmpl) return;
    world().Instantiate(tmpl, transform().position(), transform().rotation());
}

engine::Routine RandomSpawner::UpdateTimers() {
    for (;;) {
        // Counting comes before the display, so the texts show this frame's state.
        UpdateRareTimers();
        UpdateFestivalTimer();
        UpdateTimerDisplays();
        co_await engine::NextFrame{};
    }
}

void RandomSpawner::UpdateRareTimers() {
    float dt = world().time().deltaTime;
    auto count = [dt](float& timer, bool& ready) {
        if (ready) return;  // a ready tier waits at 0 for the spawn that consumes it
        timer -= dt;
        if (timer <= 0.0f) {
            ready = true;
            timer = 0.0f;
        }
    };
    count(type5Timer, type5Ready);
    count(type6Timer, type6Ready);
}

void RandomSpawner::UpdateFestivalTimer() {
    festivalTimer -= world().time().deltaTime;
    if (festivalTimer > 0.0f) return;
    // The overshoot is dropped: each phase runs its full length.
    isFestivalActive = !isFestivalActive;
    // With the default lengths, 2400 seconds of gap alternate with 900 of festival.
    festivalTimer = isFestivalActive ? festivalDuration : festivalStartInterval;
    if (engine::GameObject* r = rainbow.get()) r->SetActive(isFestivalActive);
    engine::AudioSource* music = sound.get();
    if (!music) return;
    music->clip = isFestivalActive ? clipFest : clipDefault;
    // The sound switches mute by disabling sources: a disabled one only gets its clip.
    if (music->enabled()) music->Play();
}

void RandomSpawner::UpdateTimerDisplays() {
    UpdateTimerText(type5Timer, type5TimerText.get(), type5Ready, type5Shown_);
    UpdateTimerText(type6Timer, type6TimerText.get(), type6Ready, type6Shown_);
    UpdateFestivalTimerText();
}

void RandomSpawner::UpdateTimerText(float time, engine::Text* timerText, bool isReady, Shown& shown) {
    // A ready tier is compared with time 0, so READY is written once and then left alone.
    if (!timerText || !shown.Changes(*timerText, isReady ? 1 : 0, isReady ? 0.0f : time)) return;
    timerText->text = isReady ? std::string("READY") : FormatTime(time);
}

void RandomSpawner::UpdateFestivalTimerText() {
    engine::Text* label = festivalTimerText.get();
    // The phase is part of the comparison because it picks the prefix; within a phase the text is
    // rebuilt only when the whole second changes.
    if (!label || !festivalShown_.Changes(*label, isFestivalActive ? 1 : 0, festivalTimer)) return;
    label->text = (isFestivalActive ? "Ends in: " : "Starts in: ") + FormatTime(festivalTimer);
}

}  // namespace game
