#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/task.h"
#include "support/fake_ports.h"
#include "support/fake_services.h"

namespace tarvelon {

/// An engine on a virtual clock, with fakes behind its ports and its log at hand. Hold one, or derive a fixture from
/// it.
class TestEngine {
public:
    static constexpr double FrameSeconds = 0.02;

    TestEngine();

    /// Runs one frame and moves the device clock along with it.
    void Step(double seconds = FrameSeconds);
    void RunFor(double seconds, double frameSeconds = FrameSeconds);

    /// Runs frames until `condition` holds; false when it has not after `timeoutSeconds`.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 120);

    /// Runs frames until `task` has ended, and gives its result.
    template <class T>
    T Await(Task<T> task) {
        if constexpr (std::is_void_v<T>) {
            RunToEnd(std::move(task));
        } else {
            std::optional<T> result;
            RunToEnd(Store(std::move(task), result));
            return std::move(result).value();
        }
    }

    /// Kills the run and starts another: what was not flushed is lost. Destroy the old run's services first.
    void RestartEngine();

    Container& Ports() { return _engine->Ports(); }

    FakePreferences preferences;
    FakeDevice device;
    FakeHttpClient http;
    FakeStrings strings;
    FakeContent content;
    FakeServices outside;
    std::vector<std::string> logged;  ///< Every line.
    std::vector<std::string> errors;

private:
    template <class T>
    static Task<> Store(Task<T> task, std::optional<T>& result) {
        result.emplace(co_await task);
    }

    void RunToEnd(Task<> task);

    Subscription _logging;
    std::optional<Engine> _engine;
};

}  // namespace tarvelon
