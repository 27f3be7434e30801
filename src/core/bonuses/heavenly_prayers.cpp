/*
 * Moves between three states: waiting for a time, offering a boost, and waiting for a taken prayer
 * to run out. OpenIfDue makes the offer, Activate or Reject closes it, and Schedule sets the next
 * time, at once after a rejection but only after the full duration when the prayer was taken.
 */
#include "core/bonuses/heavenly_prayers.h"

#include "engine/engine.h"
#include "engine/waits.h"

namespace tarvelon {

HeavenlyPrayers::HeavenlyPrayers(const BonusContext& context) : _context(context) {
    Schedule(false);
}

bool HeavenlyPrayers::IsFree() const {
    return IsOpen() && _context.gameState.PrayersBonusUsagesCount(_offer.id) <= 0;
}

void HeavenlyPrayers::OpenIfDue() {
    if (!_nextTime || engine::Time() <= *_nextTime) {
        return;
    }
    const auto* const boost = NextBoost();
    if (!boost) {
        // With no boost available, a whole new period is waited before the next search.
        Schedule(false);
        return;
    }
    _nextTime.reset();
    _offer = {boost->EffectId, boost->BaseDuration * _context.factors.Of(PermanentUpgrade::HollyPrayersDuration),
              boost->IncomeFactor * _context.factors.Of(PermanentUpgrade::HollyPrayersFactor)};
    _context.gameState.SetLastPrayersBonusId(_offer.id);
    _context.service.PrayersBonusAvailableChanged.Raise(true);
}

bool HeavenlyPrayers::Activate(bool doubled) {
    TarvelonWorldState& state = _context.State();
    // A factor of 1 or less would add no income. A refused call leaves the offer open.
    if (!IsOpen() || state.HasBonusActive(Bonus::PrayersBonus) || _offer.duration <= 0 || _offer.incomeFactor <= 1) {
        return false;
    }
    // Taking the id closes the offer, while the copy still serves the event and the usage count.
    const std::string id = std::exchange(_offer.id, {});
    state.ActiveBonuses.push_back({Bonus::PrayersBonus, _context.time.TotalSeconds(),
                                   static_cast<float>(_offer.duration), _offer.incomeFactor * (doubled ? 2.0f : 1.0f)});
    state.SetDirty();
    _context.service.PrayersBonusStarted.Raise(id, _offer.duration);
    _context.gameState.IncrementPrayersBonusUsagesCount(id);
    _tasks.Start(ScheduleAfter(_offer.duration));
    return true;
}

bool HeavenlyPrayers::Reject() {
    if (!IsOpen()) {
        return false;
    }
    _offer.id.clear();
    // The offer is closed and the next time set before listeners hear of it.
    Schedule(false);
    _context.service.PrayersBonusAvailableChanged.Raise(false);
    return true;
}

void HeavenlyPrayers::Scale(float Offer::*term, float factor) {
    if (IsOpen()) {
        _offer.*term *= factor;
    }
}

const TarvelonGameModel::PrayerBoostInfo* HeavenlyPrayers::NextBoost() const {
    const auto& boosts = _context.model.PrayerBoosts;
    const int last = _context.model.GetPrayerBoostIndex(_context.gameState.LastPrayersBonusId());
    const int chapter = _context.world.IsMainWorld() ? _context.world.CurrentChapterId() : -1;
    // Starts after the last boost offered and wraps round, trying that one last: with three boosts
    // and last 2, the order is 0, 1, 2. An empty list skips the loop, and so the division by its
    // size.
    for (int step = 1; step <= std::ssize(boosts); ++step) {
        const auto& boost = boosts[(last + step) % std::ssize(boosts)];
        if (boost.Available(_context.world.CurrentWorldId(), chapter)) {
            return &boost;
        }
    }
    return nullptr;
}

void HeavenlyPrayers::Schedule(bool withDelay) {
    const float frequency = _context.shields.CurrentBonusValue(ShieldsModel::ShieldEffect::PrayerBoostsOfferFrequency);
    // A higher frequency shortens only the period: 120 seconds at frequency 2 become 60, and the
    // accept delay is added undivided.
    _nextTime = engine::Time() + _context.model.PrayerAppearPeriodRange.Evaluate() / frequency;
    *_nextTime += withDelay ? _context.model.PrayerAcceptDelayRange.Evaluate() : 0;
}

// A change of world does not cut this wait short, since Reject does nothing once the offer is
// taken.
Task<> HeavenlyPrayers::ScheduleAfter(float seconds) {
    co_await Delay(seconds);
    Schedule(true);
    _context.service.PrayersBonusAvailableChanged.Raise(false);
}

}  // namespace tarvelon
