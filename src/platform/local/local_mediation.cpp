/*
 * Plays the part of an advertisement network: it answers load and show calls with the events that
 * a caller of the port waits for. `Load` and `Show` only start a task, and the task raises its
 * events after the next frame. A load marks its unit ready or not by the settings; a show uses
 * that readiness up. `_units` holds the state for each unit, and `_isShowing` lets one card at a
 * time onto the screen.
 */
#include "platform/local/local_mediation.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/waits.h"
#include "platform/local/i_ad_card.h"
#include "services/developer_constants.h"

namespace tarvelon {

void LocalMediation::SetUnitParameter(const std::string& unit, const std::string& name, const std::string& value) {
    SetExtraParameter(unit + "." + name, value);
}

void LocalMediation::Initialize(const std::vector<std::string>& units) {
    for (const std::string& unit : units) {
        // A unit that is already known keeps its readiness and its counts.
        _units.try_emplace(unit);
    }
    _tasks.Start(ReportInitialized());
}

void LocalMediation::Load(AdFormat format, const std::string& unit) {
    _tasks.Start(FinishLoad(format, unit));
}

bool LocalMediation::IsReady(const std::string& unit) const {
    return _units.contains(unit) && _units.at(unit).isReady;
}

void LocalMediation::Show(AdFormat format, const std::string& unit) {
    // Readiness is spent even when the display then fails, so the unit has to be loaded again
    // before the next try.
    const bool wasReady = std::exchange(_units[unit].isReady, false);
    const bool canDisplay = wasReady && !_isShowing && !_settings.ads_fail_display;
    _tasks.Start(canDisplay ? Display(format, unit) : FailToDisplay(format, unit));
}

void LocalMediation::ShowDebugger() {
    engine::Port<IAdCard>().ShowReport(DebugReport());
}

std::string LocalMediation::DebugReport() const {
    std::string report = fmt::format("Key: {}\n", _hasKey ? "set" : "missing");
    for (const auto& [id, unit] : _units) {
        report += fmt::format("{}: {}, {} requested, {} shown\n", id, unit.isReady ? "ready" : "empty", unit.requests,
                              unit.impressions);
    }
    for (const auto& [name, value] : _parameters) {
        report += fmt::format("{} = {}\n", name, value);
    }
    return report;
}

bool LocalMediation::Fills(const std::string& unit) const {
    const developer_constants& build = developer_constants::instance();
    const bool isHighCpm = unit == build.rewarded_ad_unit_id_high_cpm || unit == build.interstitial_ad_unit_id_high_cpm;
    // With `ads_fill` off nothing fills. With it on, the two high CPM units fill only if
    // `ads_high_cpm_fill` is on as well, which lets the fallback to the other units be tried out.
    return _settings.ads_fill && (_settings.ads_high_cpm_fill || !isHighCpm);
}

Task<> LocalMediation::ReportInitialized() {
    co_await NextFrame();
    Initialized.Raise();
}

// The unit is taken by value because the task goes on after the caller's string may be gone.
Task<> LocalMediation::FinishLoad(AdFormat format, std::string unit) {
    ++_units[unit].requests;
    co_await NextFrame();
    _units[unit].isReady = Fills(unit);
    (IsReady(unit) ? On(format).Loaded : On(format).LoadFailed).Raise(unit);
}

Task<> LocalMediation::FailToDisplay(AdFormat format, std::string unit) {
    co_await NextFrame();
    On(format).DisplayFailed.Raise(unit);
}

Task<> LocalMediation::Display(AdFormat format, std::string unit) {
    _isShowing = true;
    ++_units[unit].impressions;
    co_await NextFrame();
    const bool isRewarded = format == AdFormat::Rewarded;
    On(format).Displayed.Raise(unit);
    On(format).RevenuePaid.Raise({"House", unit, isRewarded ? "REWARDED" : "INTER", 0});

    auto& card = engine::Port<IAdCard>();
    // The subscription lasts until this task ends, so taps on the card are reported for this unit
    // only while it is being shown.
    const Subscription clicks = card.Clicked.Subscribe([&] { On(format).Clicked.Raise(unit); });
    const bool watchedToEnd = co_await card.Show(format, _settings.ad_seconds);
    // Cleared before the last events, so that a listener to them can show another ready unit at
    // once.
    _isShowing = false;
    if (isRewarded && watchedToEnd) {
        On(format).RewardReceived.Raise(unit);
    }
    // Raised last, after any reward, and also when the card was closed early.
    On(format).Hidden.Raise(unit);
}

}  // namespace tarvelon
