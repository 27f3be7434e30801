/*
 * Turns requests for double income and shop boosters into timed records in the world state and
 * announces the seconds left. Double income must first pass a usage check in the game state, while
 * boosters are looked up in the shop by id. Both meet in StartOrLengthen, which chooses between a
 * new record and a longer one. A time warp leaves no record and pays at once.
 */
#include "core/bonuses/income_boosts.h"

#include "core/bonuses/quick_time_donates.h"

namespace tarvelon {
namespace {

constexpr float Doubled = 2;

}  // namespace

bool IncomeBoosts::AddDoubleActiveIncome() {
    // A refused usage ends the call before a bonus starts or an event is raised.
    if (!_context.gameState.AddActiveIncomeBonusUsage()) {
        return false;
    }
    _context.service.DoubleActiveIncomeBonusDurationUpdated.Raise(StartOrLengthen(
        Bonus::DoubleActiveIncome, static_cast<float>(_context.model.DoubleActiveIncomeDurationSeconds), Doubled));
    return true;
}

bool IncomeBoosts::AddDoublePassiveIncome() {
    if (!_context.gameState.AddPassiveIncomeBonusUsage()) {
        return false;
    }
    _context.service.DoublePassiveIncomeBonusDurationUpdated.Raise(StartOrLengthen(
        Bonus::DoublePassiveIncome, static_cast<float>(_context.model.DoublePassiveIncomeDurationSeconds), Doubled));
    return true;
}

bool IncomeBoosts::ActivateBooster(const std::string& boosterId) {
    const BoosterInfo* const booster = _context.shop.ShopModel().GetBoosterInfo(boosterId);
    if (!booster) {
        return false;
    }
    switch (booster->BoosterType) {
        case Booster::UnlimitedEnergy:
            StartBooster(Bonus::BoosterInfinityEnergy, booster->DurationSeconds, 1);
            break;
        case Booster::ActiveIncomeFactor:
            StartBooster(Bonus::BoosterBonusActiveIncome, booster->DurationSeconds, booster->Value);
            break;
        case Booster::PassiveIncomeFactor:
            StartBooster(Bonus::BoosterBonusPassiveIncome, booster->DurationSeconds, booster->Value);
            break;
        case Booster::TimeWarp:
            WarpTime(booster->DurationSeconds);
            break;
        case Booster::HeavenlyPrayers:
            break;
    }
    return true;
}

float IncomeBoosts::StartOrLengthen(Bonus kind, float seconds, float effect) {
    TarvelonWorldState& state = _context.State();
    const double now = _context.time.TotalSeconds();
    state.SetDirty();
    // Only the duration grows: the record keeps its start and its own effect, and `effect` is
    // ignored. A 60-second bonus that began 20 seconds ago and gets 60 more lasts 120, so 100 are
    // left.
    if (ActiveBonus* const running = state.GetActiveBonus(kind); running && !running->IsExpired(now)) {
        running->DurationSeconds += seconds;
        return running->DurationLeftSeconds(now);
    }
    state.ActiveBonuses.push_back({kind, now, seconds, effect});
    return seconds;
}

void IncomeBoosts::StartBooster(Bonus kind, float seconds, float effect) {
    _context.service.BonusDurationUpdated.Raise(kind, StartOrLengthen(kind, seconds, effect));
}

void IncomeBoosts::WarpTime(float seconds) {
    TarvelonWorldState& state = _context.State();
    // At a base of 5 per second, 3600 seconds pay 18000. The guardian's store grows by the same
    // amount.
    const RewardInfo reward{Reward::InGameCurrency, state.BasePassiveIncomePerSecond * seconds};
    state.AngelGuardianGatheredValue += reward.RewardValue;
    state.ActiveStateEnergyPercent = 1;
    // Schedule adds its own wait on top, which is at least this same minimum: a minimum of 10 puts
    // the next donate 20 seconds or more away.
    _donates.Schedule(_context.model.QuickTimeDonateAppearPeriodMin);
    // Paid without the callback, because TimeWarpActivated carries the reward itself.
    _context.service.ApplyReward(reward, false, {}, {}, {});
    _context.service.TimeWarpActivated.Raise(seconds, reward);
}

}  // namespace tarvelon
