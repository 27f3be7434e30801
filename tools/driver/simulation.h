#pragma once

#include <chrono>
#include <functional>

#include "driver/virtual_device.h"
#include "startup/game.h"
#include "view/headless_host.h"

namespace tarvelon {

/// The whole game without a window, on a virtual clock: what the world around the device can do to it.
class Simulation {
public:
    /// Whole milliseconds, as the game clock counts them.
    static constexpr double FrameSeconds = 0.02;

    struct Setup {
        std::filesystem::path dataFolder;
        Settings settings;
        QSize size{540, 960};
        std::uint64_t seed = 0;
        bool isDeveloperBuild = false;
        std::optional<DateTime> clock;
        /// Plays through the sound card, and so no faster than real time, for the sound to keep pace with the game.
        bool hasSound = false;
    };

    explicit Simulation(const Setup& setup);

    void Frame() { Step(FrameSeconds); }
    void Wait(double seconds, double frameSeconds = FrameSeconds);
    /// Runs frames until `condition` holds, testing it first; false when it has not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    /// Pauses the game, lets the time pass, and resumes it.
    void Away(double seconds);

    HeadlessHost& Host() { return _host; }
    VirtualDevice& Device() { return _device; }

private:
    void Step(double seconds);
    void KeepPaceWithRealTime(double seconds);

    DataFolder _folder;
    VirtualDevice _device;
    HeadlessHost _host;
    Game _game;
    bool _keepsRealTime;
    /// How far virtual time is ahead of real time, while it keeps pace.
    std::chrono::steady_clock::time_point _realTimeAtStart = std::chrono::steady_clock::now();
    double _virtualSeconds = 0;
};

}  // namespace tarvelon
