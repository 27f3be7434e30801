#include "driver/autoplay/keen_player.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "driver/autoplay/errands.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "engine/engine.h"

namespace tarvelon {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

/// From the start of one visit to the start of the next: morning, noon, afternoon and evening.
constexpr double VisitIntervals[] = {4 * Hour, 4 * Hour, 4 * Hour, 12 * Hour};
constexpr double LongestVisit = 25 * Minute;
constexpr double LongestWaitForADelay = 5 * Minute;
constexpr double LongestPlayWithoutProgress = 30 * Minute;

constexpr double SecondsOfAFullBar = 10;
constexpr float RestedEnergy = 0.5f;

/// Nothing needs aiming while the finger rests, and weeks of it are played at ten frames a second.
constexpr double RestingFrameSeconds = 0.1;

const ICurrentWorldDataProvider& World() {
    return screen::Service<ICurrentWorldDataProvider>();
}

}  // namespace

void KeenPlayer::PlayUntil(const Condition& goal) {
    const bool mayStayInEvent = World().IsEvent();
    _visitStart = engine::UnscaledTime();
    _pacing.Resume();
    for (_pacing.Observe(); !goal(); _pacing.Observe()) {
        if (_pacing.SecondsPlayedWithoutProgress() > LongestPlayWithoutProgress) {
            throw StepFailure("nothing has been bought in {} minutes of play", LongestPlayWithoutProgress / Minute);
        }
        TakeTurn(mayStayInEvent);
    }
}

void KeenPlayer::TakeTurn(bool mayStayInEvent) {
    if (!screen::IsReady()) {
        _wayClearer.TakeOneStep();
    } else if (!RunAnErrand(mayStayInEvent) && screen::IsReady()) {
        IsVisitOver() ? TakeBreak() : Pray();
    }
}

bool KeenPlayer::RunAnErrand(bool mayStayInEvent) {
    return (World().IsEvent() && !mayStayInEvent && errands::GoHome(_player)) ||
           (std::exchange(_hasPrayedSinceShopping, false) && errands::Shop(_player)) || errands::Gather(_player) ||
           errands::Travel(_player);
}

bool KeenPlayer::IsVisitOver() const {
    const double nextArrival = errands::SecondsToNextArrival();
    // With everything bought, a campaign goes on with a cut-scene in a moment; an event only has its end to wait for.
    const bool isWaitLong = std::isinf(nextArrival) ? World().IsEvent() : nextArrival > LongestWaitForADelay;
    return engine::UnscaledTime() - _visitStart > LongestVisit || (isWaitLong && errands::UpgradesOnSale().empty());
}

void KeenPlayer::TakeBreak() {
    const double interval = VisitIntervals[_breaksTaken++ % std::size(VisitIntervals)];
    const double seconds = std::max(interval - (engine::UnscaledTime() - _visitStart), Hour);
    _player.World().Away(seconds);
    _pacing.NoteBreak(seconds);
    _visitStart = engine::UnscaledTime();
    _hasPrayedSinceShopping = true;
}

void KeenPlayer::Pray() {
    Simulation& world = _player.World();
    const auto point = World().CurrentEnergyPercent() >= RestedEnergy ? screen::PointOnScene() : std::nullopt;
    if (point) {
        world.Host().Press(*point);
        world.Wait(SecondsOfAFullBar * World().CurrentEnergyPercent(), RestingFrameSeconds);
        world.Host().Release(*point);
        _hasPrayedSinceShopping = true;
    }
    world.Wait(1, RestingFrameSeconds);
}

}  // namespace tarvelon
