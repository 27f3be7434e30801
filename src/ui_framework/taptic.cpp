/*
 * Starts haptic pulses behind a switch, which shares an engine singleton with the scope that runs
 * the delayed ones.
 */
#include "ui_framework/taptic.h"

#include "engine/engine.h"
#include "engine/ports/i_device.h"
#include "engine/task.h"
#include "engine/waits.h"

namespace tarvelon::Taptic {
namespace {

struct Haptics {
    bool tapticOn = true;
    TaskScope pulses;
};

Task<> PulseAfter(float timeout) {
    if (timeout > 0) {
        co_await Delay(timeout);
    }
    engine::Port<IDevice>().Vibrate(Haptic::Medium);
}

}  // namespace

void SetTapticOn(bool isOn) {
    engine::Singleton<Haptics>().tapticOn = isOn;
}

void Medium(float timeout) {
    if (auto& haptics = engine::Singleton<Haptics>(); haptics.tapticOn) {
        // The switch is read only here, so turning it off does not stop a pulse that is already
        // waiting.
        haptics.pulses.Start(PulseAfter(timeout));
    }
}

}  // namespace tarvelon::Taptic
