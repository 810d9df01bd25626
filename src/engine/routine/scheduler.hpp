// Runs the World's routines once per frame, after Update. Each routine belongs to a behaviour
// and ends with it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"

namespace engine {

struct Time;
class Log;

class RoutineScheduler {
public:
    RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Handle owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Handle owner);
    // Stops the owner's routines and frees their frames now (one still running is freed
    // when it suspends), for an owner whose memory is about to go.
    void DestroyAll(Handle owner);
    void StopEverything();
    // Resumes every routine whose wait is over; `alive` tells whether an owner still runs.
    template <class Alive>
    void Resume(Alive&& alive) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].stopped) continue;
            if (!alive(entries_[i].owner)) {
                entries_[i].stopped = true;
                continue;
            }
            if (Ready(entries_[i].handle.promise())) Run(i);
        }
        Compact();
    }
    size_t count() const;
    bool IsRunning(RoutineHandle handle) const;

    const Time& time() const { return time_; }

private:
    struct Entry {
        uint64_t id;
        Handle owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    bool StopOwned(Handle owner);
    bool Ready(const Routine::promise_type& p) const;
    void Run(size_t index);
    void Compact();

    const Time& time_;
    Log& log_;
    std::vector<Entry> entries_;
    // Entries held per owner's handle index: a component that owns none, as most do, is told
    // so without a walk over every routine.
    std::vector<uint32_t> heldAt_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
