#pragma once

#include "core/clock/i_server_time_service.h"
#include "core/clock/i_time_provider.h"
#include "engine/container.h"
#include "engine/ports/i_device.h"

namespace tarvelon {

/// Carries the server's time forward from frame to frame. The device's clock is trusted only for the small steps
/// between frames, and only while it agrees with the engine's; a long gap or a disagreement asks the server again.
class TimeProvider final : public ITimeProvider, public ITickable {
public:
    static constexpr float TimeLagToResyncServerTime = 3;
    static constexpr float NoServerTimeSyncTryPeriod = 15;
    static constexpr float TimeErrorMinAsyncSeconds = 5;

    TimeProvider(IServerTimeService& serverTimeService, IDevice& device);

    DateTime CurrentTime() const override { return _isUsingServerTime ? _serverTime : _device.UtcNow(); }
    double TotalSeconds() const override;
    bool IsUsingServerTime() const override { return _isUsingServerTime; }
    void UseServerTime(bool use) override;

    void Tick() override;

private:
    Task<> SyncServerTime();
    void Advance(float frameDelta);
    void Stamp();

    IServerTimeService& _serverTimeService;
    IDevice& _device;
    DateTime _serverTime;
    DateTime _serverTimeSyncLocalTime;
    /// What rounding the last step to milliseconds left over. Dropping it would gain a minute an hour at 60 frames.
    double _unspentSeconds = 0;
    double _lastServerTickUpdate = -1;
    bool _allowServerTime = true;
    bool _isUsingServerTime = false;
    TaskScope _fetches;
};

}  // namespace tarvelon
