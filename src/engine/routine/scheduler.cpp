#include "engine/routine/scheduler.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace detail {
void SetWait(Routine::promise_type& p, WaitKind kind, double seconds) {
    const Time& t = p.scheduler->time();
    p.wait = kind;
    // Every wait lasts at least until the next frame's routine phase.
    p.readyFrame = t.frameCount + 1;
    if (kind == WaitKind::Scaled) p.until = t.time + seconds;
    if (kind == WaitKind::Real) p.until = t.unscaledTime + seconds;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.promise().scheduler = this;
    entries_.push_back({nextId_++, owner, h});
    if (owner.index >= heldAt_.size()) heldAt_.resize(size_t(owner.index) + 1, 0);
    ++heldAt_[owner.index];
    RoutineHandle result{entries_.back().id};
    Run(entries_.size() - 1);
    return result;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) const {
    if (time_.frameCount < p.readyFrame) return false;
    switch (p.wait) {
        case WaitKind::Scaled: return time_.time >= p.until;
        case WaitKind::Real: return time_.unscaledTime >= p.until;
        case WaitKind::Until: return !p.predicate || p.predicate();
        default: return true;
    }
}

void RoutineScheduler::Run(size_t index) {
    // Copy what we need: the routine may start others and grow entries_.
    Routine::Handle h = entries_[index].handle;
    uint64_t id = entries_[index].id;
    entries_[index].running = true;
    h.promise().wait = WaitKind::None;
    h.resume();
    // Usually still where it was; a scene load from inside it may have compacted the list.
    auto it = index < entries_.size() && entries_[index].id == id
                  ? entries_.begin() + std::ptrdiff_t(index)
                  : std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    it->running = false;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            log_.Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            log_.Error("Routine failed");
        }
        it->stopped = true;
    }
    if (h.done()) it->stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
}

void RoutineScheduler::StopAll(Handle owner) { StopOwned(owner); }

bool RoutineScheduler::StopOwned(Handle owner) {
    if (owner.index >= heldAt_.size() || heldAt_[owner.index] == 0) return false;
    bool owns = false;
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = owns = true;
    return owns;
}

void RoutineScheduler::DestroyAll(Handle owner) {
    // Called for every component that goes: most own no routine, and compacting moves them all.
    // One that owns any, stopped before or now, has its frames freed here.
    if (StopOwned(owner)) Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& e : entries_) e.stopped = true;
    Compact();
    for (auto& e : entries_) e.handle.destroy();
    entries_.clear();
    heldAt_.clear();
}

void RoutineScheduler::Compact() {
    // A running routine that stopped itself is freed once it has suspended.
    auto stays = [](const Entry& e) { return !e.stopped || e.running; };
    // Most frames nothing ended: no partition, and no buffer for it.
    auto first = std::find_if_not(entries_.begin(), entries_.end(), stays);
    if (first == entries_.end()) return;
    auto keep = std::stable_partition(first, entries_.end(), stays);
    for (auto it = keep; it != entries_.end(); ++it) {
        it->handle.destroy();
        --heldAt_[it->owner.index];
    }
    entries_.erase(keep, entries_.end());
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e.id == handle.id) return !e.stopped;
    return false;
}

}  // namespace engine
