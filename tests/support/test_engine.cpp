/*
 * Drives an engine by hand, frame by frame, with the fakes bound to its ports. The constructor
 * listens to the log before it starts the first engine, so lines from the start are caught too.
 * The Run methods all advance through Step, which keeps the device clock and the engine's loop
 * together.
 */
#include "support/test_engine.h"

#include <stdexcept>

#include "engine/numbers.h"

namespace tarvelon {

TestEngine::TestEngine() {
    // An error goes into both lists.
    _logging = log::Written().Subscribe([this](log::Level level, std::string_view line) {
        logged.emplace_back(line);
        if (level == log::Level::Error) {
            errors.emplace_back(line);
        }
    });
    RestartEngine();
}

void TestEngine::Step(double seconds) {
    // Moved first, so that code running in the frame already reads the new time.
    device.now += ToTicks(seconds);
    _engine->Loop().Step(seconds);
}

void TestEngine::RunFor(double seconds, double frameSeconds) {
    // Rounded, because a quotient such as 1 / 0.02 may fall just short of 50 and would lose a
    // frame if cut off.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) {
        Step(frameSeconds);
    }
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is checked before the first frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= timeoutSeconds) {
            return false;
        }
        Step();
    }
    return true;
}

void TestEngine::RunToEnd(Task<> task) {
    TaskScope scope;
    scope.Start(std::move(task));
    if (!RunUntil([&] { return !scope.IsBusy(); })) {
        throw std::runtime_error("The task never ended");
    }
}

void TestEngine::RestartEngine() {
    // The old engine goes before its successor is made. The new one starts with no ports bound,
    // hence the bindings below.
    _engine.reset();
    preferences.values = preferences.flushed;
    _engine.emplace(1);
    Ports().BindInstance<IPreferences>(preferences);
    Ports().BindInstance<IDevice>(device);
    Ports().BindInstance<IHttpClient>(http);
    Ports().BindInstance<IStrings>(strings);
    Ports().BindInstance<IContent>(content);
    outside.BindTo(Ports());
}

}  // namespace tarvelon
