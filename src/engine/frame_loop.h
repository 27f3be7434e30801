#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/scheduler.h"

namespace tarvelon {

/// The one clock of the running game, and the order of a frame. It reads no real time: a window, the driver or a
/// test steps it.
class FrameLoop {
public:
    /// Scaled time never leaps further in one frame, so that a stall skips no animation. Unscaled time does.
    static constexpr double MaximumDeltaTime = 1.0 / 3.0;

    /// Runs one frame, `elapsedSeconds` after the previous one.
    void Step(double elapsedSeconds);

    double Time() const { return _time; }
    double DeltaTime() const { return _deltaTime; }
    double UnscaledTime() const { return _unscaledTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    std::int64_t FrameCount() const { return _frameCount; }

    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale; }

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);

    detail::Scheduler& Tasks() { return _tasks; }

    Event<> FrameStarted;  ///< Input and replies from outside arrive.
    Event<> Ticked;        ///< Services.
    Event<> Updated;       ///< Behaviours. Waiting tasks resume after it.
    Event<> LateUpdated;   ///< Animation. Tasks that wait for the end of the frame resume after it.
    Event<> FrameEnded;

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;

private:
    double _time = 0;
    double _deltaTime = 0;
    double _unscaledTime = 0;
    double _unscaledDeltaTime = 0;
    double _timeScale = 1;
    std::int64_t _frameCount = 0;
    bool _hasFocus = true;
    bool _isPaused = false;
    detail::Scheduler _tasks;
};

}  // namespace tarvelon
