/*
 * Each `Process` call completes delayed levels, then steps back or forward from `LastProcessTime`.
 * A forward step works out the income per second, books it or turns it into absence income, and
 * only then drops expired bonuses. The world's record is the shared state: its dirty flag decides
 * whether `BaseIncome` runs, and the energy, the time of the last hold change and the guardian's
 * gauge carry over in it from step to step.
 */
#include "core/income/tarvelon_world_processor.h"

#include <algorithm>

#include "core/game/tarvelon_game_model.h"
#include "core/shop/i_shop_service.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

namespace tarvelon {

TarvelonWorldProcessor::TarvelonWorldProcessor(std::shared_ptr<TarvelonWorldData> worldData,
                                               const TarvelonGameModel& gameModel, const IShopService& shop,
                                               const ShieldsModel& shields, const IGameStateDataProvider& game)
    : _worldData(std::move(worldData)),
      _model(_worldData->Model),
      _state(*_worldData->State),
      _gameModel(gameModel),
      _shop(shop),
      _baseIncome(game, shop.ShopModel(), shields) {
    // `_modifiers` holds only defaults at this point, so the first step has to recompute them.
    _state.SetDirty();
}

std::optional<ClockWentBack> TarvelonWorldProcessor::Process(double currentTime) {
    // Unclaimed absence income freezes the world, `LastProcessTime` included. Nothing in this
    // class sets it back to 0.
    if (_state.AbsenceIncome > 0) {
        return std::nullopt;
    }
    if (_state.HasDelayedUpgrades) {
        // Done before the income is worked out, so that a level that has arrived counts in this
        // very step.
        CompleteDelayedUpgrades(currentTime);
    }
    const double deltaTime = currentTime - _state.LastProcessTime;
    if (deltaTime < 0) {
        return StepBack(currentTime, deltaTime);
    }
    StepForward(currentTime, deltaTime);
    return std::nullopt;
}

double TarvelonWorldProcessor::GetChapterIncomeFactor() const {
    const auto* tier = ItemAt(_model.ChapterTiers, _state.CurrentChapter);
    return tier ? tier->IncomeFactor : 1;
}

void TarvelonWorldProcessor::CompleteDelayedUpgrades(double now) {
    const bool neverWaits = _shop.HasNoADSPass();
    // The scan is skipped while no arrival is due. A dirty record is scanned regardless, as it may
    // hold an earlier arrival than the one remembered.
    if (!neverWaits && !_state.IsDirty && now <= _nextArrival) {
        return;
    }
    _nextArrival = std::numeric_limits<double>::infinity();
    _state.HasDelayedUpgrades = false;
    // By index, since a listener may add to the list.
    for (std::size_t i = 0; i < _state.InstalledUpgrades.size(); ++i) {  // NOLINT(modernize-loop-convert)
        InstalledUpgradeInfo& entry = _state.InstalledUpgrades[i];
        const auto arrival = static_cast<double>(entry.EndUpgradingTimeSec);
        if (entry.IsDelayed() && (neverWaits || arrival < now)) {
            ++entry.Level;
            entry.EndUpgradingTimeSec = InstalledUpgradeInfo::NoDelay;
            _state.SetDirty();
            // Raised last and with a copy of the id: a listener that adds to the list may move its
            // entries, and `entry` must not be used after that.
            _state.UpgradeAutoUpgraded.Raise(std::string(entry.Id));
        } else if (entry.IsDelayed()) {
            _nextArrival = std::min(_nextArrival, arrival);
            _state.HasDelayedUpgrades = true;
        }
    }
}

std::optional<ClockWentBack> TarvelonWorldProcessor::StepBack(double now, double deltaTime) {
    log::Error("Try to process world {} with negative delta time = {}!", _model.WorldId, NumberText(deltaTime));
    _state.SetDirty();
    // The real step is negative and would refill the energy during a hold and drain it at rest, so
    // a fixed positive length is passed instead.
    RecalcIncomePerSecond(now, FullRecalcMinDeltaTimeSec);
    if (-deltaTime > MaxNegativeNoFineDeltaTimeSec) {
        // The fine is what an absence of the same length would have earned. With 100 in hand and a
        // fine of 250, a clock two hours back leaves 0, and one two days back leaves -150.
        const double fined = _state.CurrentValue - CalcInactivePassiveIncome(-deltaTime);
        _state.CurrentValue = -deltaTime < MaxNegativeNoNegativeFineDeltaTimeSec ? std::max(0.0, fined) : fined;
    }
    // Without this the next tick would find the clock behind again and repeat the fine.
    _state.LastProcessTime = now;
    if (-deltaTime < MaxNegativeNoNegativeFineDeltaTimeSec) {
        return std::nullopt;
    }
    const ClockWentBack back{.now = now, .seconds = -deltaTime};
    BringWaitsForward(back);
    return back;
}

/// A wait that began on a clock that was years ahead would otherwise last for years once the clock is put right.
void TarvelonWorldProcessor::BringWaitsForward(const ClockWentBack& back) {
    for (InstalledUpgradeInfo& entry : _state.InstalledUpgrades) {
        if (entry.IsDelayed()) {
            entry.EndUpgradingTimeSec =
                Saturate<std::int64_t>(back.End(static_cast<double>(entry.EndUpgradingTimeSec)));
        }
    }
    if (_state.MovingChapterEndTimeSec > 0) {
        _state.MovingChapterEndTimeSec = back.End(_state.MovingChapterEndTimeSec);
    }
    for (ActiveBonus& bonus : _state.ActiveBonuses) {
        bonus.StartTime = back.Start(bonus.StartTime);
    }
    _state.ChangeActiveStateTime = back.Start(_state.ChangeActiveStateTime);
    _state.SetDirty();
    // The remembered arrival belongs to the old clock, so the next step has to scan the list
    // again.
    _nextArrival = 0;
}

void TarvelonWorldProcessor::StepForward(double now, double deltaTime) {
    // A recalculation is forced so that bonuses that ended within the gap are weighed by their
    // share of it.
    if (deltaTime > FullRecalcMinDeltaTimeSec) {
        _state.SetDirty();
    }
    RecalcIncomePerSecond(now, deltaTime);
    // A reward below 1 counts as none. It is drawn after the recalculation because it is a
    // multiple of the base passive income.
    if (_state.AngelGuardianReward < 1) {
        GenerateAngelGuardianReward();
    }
    if (deltaTime < _gameModel.MinAbsenceTimeToShowWelcomePopup) {
        Book(deltaTime);
        _state.LastProcessTime = now;
    } else if (const double income = CalcInactivePassiveIncome(deltaTime); income > 0) {
        // `LastProcessTime` stays where it was, and the amount is not added to `CurrentValue`
        // here. Both fields are set before the event, so listeners can read them.
        _state.AbsenceIncome = income;
        _state.AbsenceDuration = deltaTime;
        _state.AbsenceIncomeAdded.Raise();
    } else {
        // There is nothing to accept, so nobody else would move the world past the gap.
        _state.LastProcessTime = now;
    }
    // Expired bonuses go only after the step has been paid with them; the dirty flag takes their
    // factor out of the next one.
    if (std::erase_if(_state.ActiveBonuses, [now](const ActiveBonus& bonus) { return bonus.IsExpired(now); }) > 0) {
        _state.SetDirty();
    }
}

void TarvelonWorldProcessor::RecalcIncomePerSecond(double now, double deltaTime) {
    if (_state.IsDirty) {
        _modifiers = _baseIncome.Recalculate(*_worldData, now, deltaTime);
        _state.ResetHasChanges();
    }
    // `Hold` and `Rest` also change the energy, so this must run exactly once a step. With passive
    // 10 x 2 and active 4 x 3 at a share of 0.5, the income is 20 + 6 = 26.
    const float activeShare = _state.InActiveState ? Hold(now, deltaTime) : Rest(now, deltaTime);
    _state.CurrentIncomePerSecond = _state.BasePassiveIncomePerSecond * _state.IncomePassiveBonusesFactor +
                                    _state.IncomeActiveBonusesFactor * _state.BaseActiveIncomePerSecond * activeShare;
}

float TarvelonWorldProcessor::Hold(double now, double deltaTime) {
    float& energy = _state.ActiveStateEnergyPercent;
    if (energy <= 0) {
        return 0;
    }
    // Taken before the energy is spent, since running out resets `ChangeActiveStateTime` and the
    // ramp would then read 0.
    const float share = RampSinceLastChange(now, _model.ActiveStateGrowPowerDuration);
    if (!_modifiers.infinityEnergy) {
        // A larger volume drains more slowly: at 0.1 a second, 2 seconds with a volume of 2 cost
        // 0.1.
        energy -= _model.ActiveEnergyPercentPerSecond * static_cast<float>(deltaTime) / _modifiers.energyVolume;
    }
    if (energy <= 0) {
        energy = 0;
        _state.InActiveState = false;
        _state.ChangeActiveStateTime = now;
        _state.EnergyEnded.Raise();
    }
    return share;
}

float TarvelonWorldProcessor::Rest(double now, double deltaTime) {
    float& energy = _state.ActiveStateEnergyPercent;
    if (energy >= 1) {
        return 0;
    }
    const float restored = _model.RestoreEnergyPercentPerSecond * static_cast<float>(deltaTime) *
                           _modifiers.energyRechargeSpeed / _modifiers.energyVolume;
    energy = std::min(energy + restored, 1.0f);
    // The active income fades out after a hold: 1 second into a decay of 4, the share is 0.75.
    // With full energy the method has already returned 0.
    return 1 - RampSinceLastChange(now, _model.ActiveStateDecayPowerDuration);
}

float TarvelonWorldProcessor::RampSinceLastChange(double now, float duration) const {
    return static_cast<float>(std::clamp((now - _state.ChangeActiveStateTime) / duration, 0.0, 1.0));
}

// Tier ends count from the start of the absence and must ascend; time beyond the last one earns
// nothing. With an income of 2 and tiers up to 100 at 1 and up to 300 at 0.5, an absence of 200
// gives 2 * 100 + 2 * 0.5 * 100 = 300.
double TarvelonWorldProcessor::CalcInactivePassiveIncome(double duration) const {
    double income = 0;
    double tierStart = 0;
    for (const auto& [tierEnd, factor] : _gameModel.AbsenceTiers) {
        income += _state.CurrentIncomePerSecond * factor * (std::min(tierEnd, duration) - tierStart);
        if (tierEnd > duration) {
            break;
        }
        tierStart = tierEnd;
    }
    return income;
}

void TarvelonWorldProcessor::GenerateAngelGuardianReward() {
    const double base = _state.BasePassiveIncomePerSecond;
    _state.AngelGuardianReward =
        base * _gameModel.AngelGuardianRewardFromBaseIncomeFactorRange.Evaluate() * _modifiers.angelGuardianValue;
    _state.AngelGuardianGatheredValue = 0;
    _state.AngelGuardianTargetValue = base * _gameModel.AngelGuardianTargetIncomeFromBaseIncomeFactorRange.Evaluate();
}

void TarvelonWorldProcessor::Book(double deltaTime) {
    const double baseActive = _state.InActiveState ? _state.BaseActiveIncomePerSecond : 0;
    _state.CurrentValue += _state.CurrentIncomePerSecond * deltaTime;
    // The gauge fills from the base incomes, without bonus factors or the ramp's share.
    _state.AngelGuardianGatheredValue +=
        (_state.BasePassiveIncomePerSecond + baseActive) * _modifiers.angelGuardianSpeed * deltaTime;
}

}  // namespace tarvelon
