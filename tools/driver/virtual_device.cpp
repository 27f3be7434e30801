/*
 * Keeps two clocks that advance together, while the device's own can also be moved alone. Both are
 * read from the clock file at the start and written back by `KeepClocks`, at the latest on
 * destruction.
 */
#include "driver/virtual_device.h"

#include <algorithm>
#include <fstream>

namespace tarvelon {
namespace {

DateTime Moved(DateTime time, double seconds) {
    const double span = ToSeconds(LastDateTime - FirstDateTime);
    // The seconds are clamped before they become ticks, so that a huge number cannot overflow the
    // conversion.
    return std::clamp(time + ToTicks(std::clamp(seconds, -span, span)), FirstDateTime, LastDateTime);
}

}  // namespace

VirtualDevice::VirtualDevice(std::filesystem::path clockFile, std::optional<DateTime> start, bool isDeveloperBuild)
    : _clockFile(std::move(clockFile)), _isDeveloperBuild(isDeveloperBuild) {
    const DateTime now = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now());
    std::ifstream kept(_clockFile);
    for (DateTime* clock : {&_trueTime, &_ownTime}) {
        // Stays 0, the epoch, without a file, so `now` is later and wins.
        Ticks::rep ticks = 0;
        kept >> ticks;
        *clock = start.value_or(std::max(now, DateTime(Ticks(ticks))));
    }
}

VirtualDevice::~VirtualDevice() {
    KeepClocks();
}

void VirtualDevice::Advance(double seconds) {
    _trueTime = Moved(_trueTime, seconds);
    MoveOwnClock(seconds);
}

void VirtualDevice::MoveOwnClock(double seconds) {
    _ownTime = Moved(_ownTime, seconds);
}

void VirtualDevice::KeepClocks() const {
    // Written beside the file and then renamed over it, so a run killed while writing leaves the
    // old clocks whole.
    const std::string draft = _clockFile.string() + ".new";
    std::ofstream(draft) << _trueTime.time_since_epoch().count() << ' ' << _ownTime.time_since_epoch().count() << '\n';
    std::error_code ignored;
    std::filesystem::rename(draft, _clockFile, ignored);
}

}  // namespace tarvelon
