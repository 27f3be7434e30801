/*
 * Runs the game frame by frame on virtual time. Ordinary frames go through `Step`, which first
 * waits for real time where that matters, then moves the device's clocks, and then runs the host
 * for the same span.
 */
#include "driver/simulation.h"

#include <QEventLoop>
#include <QTimer>

#include "engine/numbers.h"

namespace tarvelon {
namespace {

void PassRealTime(double seconds) {
    QEventLoop events;
    // An event loop rather than a sleep, so that Qt events such as network replies are still
    // delivered meanwhile.
    QTimer::singleShot(CeilToInt(seconds * std::milli::den), Qt::PreciseTimer, &events, &QEventLoop::quit);
    events.exec();
}

std::int64_t FramesIn(double seconds, double frameSeconds) {
    // Rounded, since a quotient such as 0.3 / 0.02 may come out just below 15.
    return Saturate<std::int64_t>(std::round(seconds / frameSeconds));
}

}  // namespace

Simulation::Simulation(const Setup& setup)
    : _folder(setup.dataFolder),
      _device(_folder.Path() / "driver_clocks", setup.clock, setup.isDeveloperBuild),
      _host(setup.size),
      _game(_folder, setup.settings, _device, _host.Window(), {.seed = setup.seed, .hasSound = setup.hasSound}),
      _keepsRealTime(setup.hasSound) {}

void Simulation::Wait(double seconds, double frameSeconds) {
    for (auto framesLeft = FramesIn(seconds, frameSeconds); framesLeft > 0; --framesLeft) {
        Step(frameSeconds);
    }
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // For 1 s this runs at most 50 frames and tests 51 times, the last time after the final frame.
    for (auto framesLeft = FramesIn(seconds, FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Simulation::Away(double seconds) {
    FrameLoop& loop = engine::Loop();
    loop.SetFocus(false);
    loop.SetPaused(true);
    // The clocks move while the loop is paused, so the game finds the time already gone when it
    // resumes.
    _device.Advance(seconds);
    _device.KeepClocks();
    loop.SetPaused(false);
    loop.SetFocus(true);
    // As on a real device, the first frame afterwards is as long as the absence.
    _host.Step(seconds);
    Frame();
}

void Simulation::KeepPaceWithRealTime(double seconds) {
    _virtualSeconds += seconds;
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - _realTimeAtStart;
    // Compares totals since the start, not single frames, so a slow frame is made up for by later
    // ones that do not wait.
    if (_virtualSeconds > real.count()) {
        PassRealTime(_virtualSeconds - real.count());
    }
}

void Simulation::Step(double seconds) {
    if (_keepsRealTime) {
        KeepPaceWithRealTime(seconds);
    } else if (_game.IsWaitingForNetwork()) {
        PassRealTime(seconds);
    }
    _device.Advance(seconds);
    _host.Step(seconds);
}

}  // namespace tarvelon
