#include "app/frame_loop.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace app {

FrameLoop::FrameLoop(FrameFunction frame, FinishFunction finish)
    : frame_(std::move(frame)), finish_(std::move(finish)) {}

bool FrameLoop::Tick() {
    if (finished_) return false;
    if (frame_()) return true;
    finished_ = true;
    exitCode_ = finish_ ? finish_() : 0;
    frame_ = nullptr;
    finish_ = nullptr;
    return false;
}

#ifdef __EMSCRIPTEN__
namespace {

void BrowserTick(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    if (loop->Tick()) return;
    emscripten_cancel_main_loop();
    int code = loop->exitCode();
    delete loop;
    emscripten_force_exit(code);
}

}  // namespace

int RunFrames(FrameFunction frame, FinishFunction finish) {
    // 0 frames per second: the page's animation frames, which stop while the tab is hidden.
    emscripten_set_main_loop_arg(&BrowserTick, new FrameLoop(std::move(frame), std::move(finish)), 0, 1);
    return 0;  // not reached: the loop above unwinds this stack
}
#else
int RunFrames(FrameFunction frame, FinishFunction finish) {
    FrameLoop loop(std::move(frame), std::move(finish));
    while (loop.Tick()) {
    }
    return loop.exitCode();
}
#endif

}  // namespace app
