#include "engine/platform/coalesced_flush.hpp"

#include <utility>

namespace engine {

CoalescedFlush::CoalescedFlush(Schedule schedule, Flush flush)
    : schedule_(std::move(schedule)), flush_(std::move(flush)) {}

void CoalescedFlush::MarkDirty() {
    dirty_ = true;
    // A flush in flight picks the change up when it finishes.
    if (scheduled_ || inFlight_) return;
    scheduled_ = true;
    schedule_([this] {
        scheduled_ = false;
        Start();
    });
}

void CoalescedFlush::FlushNow() { Start(); }

void CoalescedFlush::Start() {
    if (inFlight_ || !dirty_) return;
    dirty_ = false;
    inFlight_ = true;
    flush_([this](bool ok) { Finished(ok); });
}

void CoalescedFlush::Finished(bool ok) {
    inFlight_ = false;
    if (!ok) {
        ++failures_;
        // Not retried on a timer: a storage that keeps failing would flush forever.
        dirty_ = true;
        return;
    }
    if (dirty_) {
        dirty_ = false;  // MarkDirty sets it again and schedules the next flush
        MarkDirty();
    }
}

}  // namespace engine
