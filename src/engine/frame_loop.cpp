/*
 * Advances the clocks, then raises the frame's events in a fixed order with waiting tasks polled
 * in between; focus and pause are reported only when they change.
 */
#include "engine/frame_loop.h"

#include <algorithm>

namespace tarvelon {

void FrameLoop::Step(double elapsedSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = elapsedSeconds;
    _unscaledTime += elapsedSeconds;
    // The cap comes before the scale: a 0.5 s stall at scale 2 adds 2/3 s of scaled time.
    _deltaTime = std::min(elapsedSeconds, MaximumDeltaTime) * _timeScale;
    _time += _deltaTime;

    FrameStarted.Raise();
    Ticked.Raise();
    Updated.Raise();
    _tasks.Poll(detail::Phase::AfterUpdate);
    LateUpdated.Raise();
    _tasks.Poll(detail::Phase::EndOfFrame);
    FrameEnded.Raise();
}

void FrameLoop::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        FocusChanged.Raise(hasFocus);
    }
}

void FrameLoop::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        PauseChanged.Raise(isPaused);
    }
}

}  // namespace tarvelon
