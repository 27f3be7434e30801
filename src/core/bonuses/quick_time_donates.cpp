/*
 * Runs a cycle of waiting, starting and gathering. Once the clock has passed `_nextTime`,
 * StartIfDue draws a duration and a cargo, announces them and sets the next time. Gather takes the
 * cargo, pays or records it and starts the wait anew. Each new wait goes through Schedule, which
 * overwrites the earlier one.
 */
#include "core/bonuses/quick_time_donates.h"

#include "core/worlds/tarvelon_world_model.h"
#include "engine/engine.h"

namespace tarvelon {

QuickTimeDonates::QuickTimeDonates(const BonusContext& context) : _context(context) {
    Schedule(0);
    // After Schedule, so that chance is drawn in the order that a seed replays.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    _nextBoosterTime = engine::Time() + _context.model.QuickTimeBoosterStartTimeout.Evaluate();
}

void QuickTimeDonates::StartIfDue() {
    if (engine::Time() <= _nextTime) {
        return;
    }
    const float duration = _context.model.QuickTimeDonateDurationRange.Evaluate();
    _cargo = DrawCargo();
    _context.service.QuickTimeDonateStarted.Raise(duration, _cargo.collectableId, _cargo.boosterId);
    // Comes after DrawCargo, because the wait depends on the collectables count that the draw is
    // given. The duration is added so that the wait starts when this donate's time is over.
    Schedule(duration);
}

double QuickTimeDonates::Gather(glm::vec3 position) {
    const auto [collectableId, boosterId] = std::exchange(_cargo, {});
    double amount = 0;
    // A booster is only named in the event: nothing is started or added for it here.
    if (collectableId.empty() && boosterId.empty()) {
        amount = _context.DrawIncome(_context.model.QuickTimeBasedIncomePerSecondFactorRange,
                                     PermanentUpgrade::QuickTimeBonusValue);
    }
    _context.State().CurrentValue += amount;
    _context.service.QuickTimeDonateGathered.Raise(position, collectableId, boosterId);
    if (!collectableId.empty()) {
        _context.State().GatherCollectable(collectableId);
    }
    // Replaces the time set at the start, so the wait now runs from the tap and not from the end
    // of the duration.
    Schedule(0);
    return amount;
}

void QuickTimeDonates::Reset() {
    _availableCollectablesCount = 0;
    Schedule(_context.model.QuickTimeDonateDurationRange.Min);
}

void QuickTimeDonates::Schedule(float extraDuration) {
    const TarvelonGameModel& model = _context.model;
    const float period = model.QuickTimeDonateAppearPeriodRange.Evaluate() -
                         model.QuickTimeDonateReduceAppearPeriodPerAvailableCollectable *
                             static_cast<float>(_availableCollectablesCount);
    const float frequency = _context.factors.Of(PermanentUpgrade::QuickTimeFrequency) *
                            _context.shields.CurrentBonusValue(ShieldsModel::ShieldEffect::CollectablesDropFrequency);
    // A drawn period of 60, less 5 for each of 4 collectables, is 40, and a frequency of 2 makes
    // it 20. A minimum of 30 would win over that.
    _nextTime = engine::Time() + extraDuration + std::max(model.QuickTimeDonateAppearPeriodMin, period / frequency);
}

bool QuickTimeDonates::CanGenerateQuickTimeBooster() const {
    return engine::Time() > _nextBoosterTime;
}

QuickTimeDonates::Cargo QuickTimeDonates::DrawCargo() {
    const TarvelonGameModel& model = _context.model;
    // The time is tested first, so no random number is used up while boosters are held back.
    if (CanGenerateQuickTimeBooster() && random::Value() < model.QuickTimeBoosterSpawnProbability) {
        _nextBoosterTime =
            engine::Time() + model.QuickTimeDonateAppearPeriodMin + model.QuickTimeBoosterAppearMinTimeout.Evaluate();
        return {.boosterId = model.BoostersForADRewardsTemplate.Evaluate(0, 1).RewardItemId};
    }
    const auto& collectables = _context.world.CurrentWorldModel().Collectables;
    // Reached only when no booster was drawn. Should the id come back empty, Gather treats the
    // donate as a plain one.
    if (collectables && random::Value() < collectables->CollectableSpawnProbability) {
        return {.collectableId = collectables->GetRandomAvailableCollectableId(
                    _context.world.CurrentChapterId(), _context.State().Collectables, _availableCollectablesCount)};
    }
    return {};
}

}  // namespace tarvelon
