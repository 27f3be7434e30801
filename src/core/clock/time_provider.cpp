/*
 * Keeps a clock that starts from the server's answer and is moved on by `Tick`. Until an answer
 * arrives `Tick` asks again at intervals; afterwards `Advance` adds the time passed since the last
 * `Stamp`, which records the engine's and the device's clocks together so that the next step can
 * compare them. A failed fetch leaves the clock in use as it was.
 */
#include "core/clock/time_provider.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace tarvelon {

TimeProvider::TimeProvider(IServerTimeService& serverTimeService, IDevice& device)
    : _serverTimeService(serverTimeService), _device(device) {
    _fetches.Start(SyncServerTime());
}

double TimeProvider::TotalSeconds() const {
    // The ticks since the year 1 are too many for a double to hold exactly; the seconds are not.
    const Ticks elapsed = CurrentTime() - FirstDateTime;
    const auto whole = floor<std::chrono::seconds>(elapsed);
    return static_cast<double>(whole.count()) + ToSeconds(elapsed - whole);
}

void TimeProvider::UseServerTime(bool use) {
    _allowServerTime = use;
    if (use) {
        _fetches.Start(SyncServerTime());
    } else {
        // Pending fetches are cancelled before the flag is cleared; a late reply would otherwise
        // set it again.
        _fetches.CancelAll();
        _isUsingServerTime = false;
    }
}

void TimeProvider::Tick() {
    if (!_allowServerTime) {
        return;
    }
    // Before the first answer this measures from the start of the last fetch, and afterwards from
    // the last stamp.
    const auto frameDelta = static_cast<float>(engine::UnscaledTime() - _lastServerTickUpdate);
    if (_isUsingServerTime && frameDelta > 0) {
        Advance(frameDelta);
    } else if (!_isUsingServerTime && frameDelta > NoServerTimeSyncTryPeriod) {
        _fetches.Start(SyncServerTime());
    }
}

Task<> TimeProvider::SyncServerTime() {
    // Set before the wait, so that the retry period counts from the start of the attempt.
    // Otherwise `Tick` could start another fetch on each frame while this one is pending.
    _lastServerTickUpdate = engine::UnscaledTime();
    try {
        _serverTime = co_await _serverTimeService.GetServerTimeUtcAsync();
        _isUsingServerTime = true;
        Stamp();
    } catch (const std::runtime_error& failure) {
        log::Error("Cannot get server's time : {}", failure.what());
    }
}

void TimeProvider::Advance(float frameDelta) {
    const auto deviceDelta = static_cast<float>(ToSeconds(_device.UtcNow() - _serverTimeSyncLocalTime));
    // If the device's clock jumps a minute ahead during a frame of 0.02 seconds, the difference
    // exceeds 5 and the engine's 0.02 is used. The stamp below then takes the new device time as
    // its base, so one jump is noticed once.
    const bool clocksDisagree = deviceDelta < 0 || std::abs(deviceDelta - frameDelta) > TimeErrorMinAsyncSeconds;
    if (clocksDisagree) {
        log::Error("System time synchronisation error! dateTimeDt = {}", NumberText(deviceDelta));
    }
    const double step = _unspentSeconds + (clocksDisagree ? frameDelta : deviceDelta);
    // At 60 frames a step of 0.01667 seconds spends 17 ms and carries -0.00033 over, so the next
    // spends 16. A negative sum spends nothing, so this never turns the clock back; the debt stays
    // in `_unspentSeconds`.
    const std::chrono::milliseconds spent(std::llround(std::max(step, 0.0) * 1000));
    _serverTime += spent;
    _unspentSeconds = step - ToSeconds(spent);
    Stamp();
    // The clock has already moved by the gap, so it stays usable while the server is asked.
    if (clocksDisagree || std::max(frameDelta, deviceDelta) > TimeLagToResyncServerTime) {
        _fetches.Start(SyncServerTime());
    }
}

void TimeProvider::Stamp() {
    _lastServerTickUpdate = engine::UnscaledTime();
    _serverTimeSyncLocalTime = _device.UtcNow();
}

}  // namespace tarvelon
