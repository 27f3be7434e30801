#pragma once

#include <cstdint>

#include "engine/container.h"
#include "engine/frame_loop.h"

namespace tarvelon {

/// One run of the game: its frame loop, its chance, the ports to the world outside and the process-wide objects.
/// One exists at a time, and nothing is left of it afterwards, so a test can restart the game inside one process.
class Engine {
public:
    explicit Engine(std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    FrameLoop& Loop() { return _loop; }

    /// The root context: the parent of the project's.
    Container& Ports() { return _ports; }

    /// The run's one `T`, made on first use and destroyed before the ports.
    template <class T>
    T& Singleton() {
        if (T* const existing = _singletons.TryResolve<T>()) {
            return *existing;
        }
        const auto created = std::make_shared<T>();
        _singletons.BindInstance(created);
        return *created;
    }

private:
    /// Makes an engine the current one until its other members are gone.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    };

    Registration _registration{*this};
    FrameLoop _loop;
    Container _ports;
    Container _singletons;
};

/// Short ways to the current engine.
namespace engine {

inline FrameLoop& Loop() {
    return Engine::Current().Loop();
}

/// Scaled seconds since the start.
inline double Time() {
    return Loop().Time();
}

inline double DeltaTime() {
    return Loop().DeltaTime();
}

inline double UnscaledTime() {
    return Loop().UnscaledTime();
}

inline std::int64_t FrameCount() {
    return Loop().FrameCount();
}

/// For static facades and widgets. A service takes its ports in its constructor.
template <class T>
T& Port() {
    return Engine::Current().Ports().Resolve<T>();
}

template <class T>
T& Singleton() {
    return Engine::Current().Singleton<T>();
}

}  // namespace engine
}  // namespace tarvelon
