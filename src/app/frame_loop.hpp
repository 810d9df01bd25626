// The window's frame loop. On the desktop a plain loop; in the browser the page calls one frame
// per animation frame, and RunFrames never returns to its caller, whose stack is gone by then:
// whatever the frames use must live on the heap, owned by the two functions.
#pragma once
#include <functional>

namespace app {

// One frame; false ends the loop.
using FrameFunction = std::function<bool()>;
// Runs once after the last frame; its result is the exit code.
using FinishFunction = std::function<int()>;

// The loop's state between the browser's calls.
class FrameLoop {
public:
    FrameLoop(FrameFunction frame, FinishFunction finish);

    // One turn: runs a frame, or finishes (once) when it ends the loop; true while frames go on.
    // Finishing lets go of both functions, so what they hold is freed then.
    bool Tick();
    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

private:
    FrameFunction frame_;
    FinishFunction finish_;
    bool finished_ = false;
    int exitCode_ = 0;
};

// Desktop: returns the exit code when the loop ends. Browser: does not return; the process
// exits with the code when the loop ends.
int RunFrames(FrameFunction frame, FinishFunction finish);

}  // namespace app
