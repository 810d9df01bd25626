// Copies a folder to slow lasting storage (the browser's IndexedDB) after writes without one
// copy per write: writes close together share one flush, a write during a flush gets one more
// after it, and a failed flush leaves the data due for the next write or FlushNow.
#pragma once
#include <functional>

namespace engine {

class CoalescedFlush {
public:
    // Runs `then` after a short delay (a timer of the platform).
    using Schedule = std::function<void(std::function<void()> then)>;
    // Starts a flush; calls `done(ok)` when it has finished, possibly later.
    using Flush = std::function<void(std::function<void(bool ok)> done)>;

    CoalescedFlush(Schedule schedule, Flush flush);

    // A file changed: flush soon.
    void MarkDirty();
    // The page is going away: flush now if anything is due.
    void FlushNow();

    bool dirty() const { return dirty_; }
    // Something is still to reach the storage: due, waiting for the delay, or being written.
    bool pending() const { return dirty_ || scheduled_ || inFlight_; }
    bool flushing() const { return inFlight_; }
    int failures() const { return failures_; }

private:
    void Start();
    void Finished(bool ok);

    Schedule schedule_;
    Flush flush_;
    bool dirty_ = false;
    bool scheduled_ = false;
    bool inFlight_ = false;
    int failures_ = 0;
};

}  // namespace engine
