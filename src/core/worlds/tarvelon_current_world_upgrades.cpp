/*
 * Buys upgrades for the current world and tells the rest of the game what changed. Questions of
 * blocking and affordability go to `Market()`, while a purchase ends in `Purchase`, which checks
 * the price, changes the level and takes the money. Level changes made here pass through
 * `OnLevelChanged`, which raises the events and refreshes the shared `_character` snapshot. A
 * bought level may be given an end time instead of arriving at once, and the last two methods read
 * and shorten that wait.
 */
#include "core/clock/i_time_provider.h"

#include <utility>

#include "core/game/tarvelon_game_state_data_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/progress_reports.h"
#include "core/worlds/tarvelon_current_world_data_provider.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "toolkit/debug.h"

namespace tarvelon {

float TarvelonCurrentWorldDataProvider::FinalSceneUpgradesCostFactor() const {
    // The shield bonus counts in events only, and a factor of 1 leaves the price alone. With a
    // scene factor of 0.8 and a bonus value of 0.5, an event charges 0.4 of the price and another
    // world 0.8.
    const float shields =
        IsEvent() ? _shields.CurrentBonusValue(ShieldsModel::ShieldEffect::EventsUpgradesCostFactor) : 1;
    return _game.SceneUpgradesCostFactor() * shields;
}

bool TarvelonCurrentWorldDataProvider::IsUpgradeBlockerRequirementsFulfilled(const UpgradeBlocker& blocker) const {
    return Market().IsFulfilled(blocker);
}

bool TarvelonCurrentWorldDataProvider::IsNextLevelUpgradeBlocked(const TarvelonUpgradeInfo& upgrade,
                                                                 int currentLevel) const {
    return Market().IsNextLevelBlocked(upgrade, currentLevel);
}

bool TarvelonCurrentWorldDataProvider::CanPurchaseNextUpgradeLevel(const TarvelonUpgradeInfo& upgrade) const {
    return Market().CanBuyNextLevel(upgrade);
}

int TarvelonCurrentWorldDataProvider::GetLevelsCountAvailableToBuy(const std::string& upgradeId) const {
    const auto* upgrade = CurrentWorldModel().GetUpgradeModel(upgradeId);
    // An unknown id gives 0, on which `PurchaseMaxUpgrades` relies.
    return upgrade ? GetLevelsCountAvailableToBuy(*upgrade, GetUpgradeLevel(upgradeId)) : 0;
}

int TarvelonCurrentWorldDataProvider::GetLevelsCountAvailableToBuy(const TarvelonUpgradeInfo& upgrade,
                                                                   int currentLevel) const {
    return Market().AffordableLevels(upgrade, currentLevel);
}

std::optional<std::string> TarvelonCurrentWorldDataProvider::GetRandomAvailableToBuyUpgradeId() const {
    const auto ids = Market().BuyableIds();
    return ids.empty() ? std::nullopt : std::optional(random::Pick(ids));
}

bool TarvelonCurrentWorldDataProvider::PurchaseOneUpgrade(const std::string& upgradeId) {
    const auto* upgrade = CurrentWorldModel().GetUpgradeModel(upgradeId);
    return upgrade && Purchase(*upgrade, 1);
}

int TarvelonCurrentWorldDataProvider::PurchaseMaxUpgrades(const std::string& upgradeId) {
    const int levels = GetLevelsCountAvailableToBuy(upgradeId);
    // A count above 0 proves that the id is known, so the model pointer is not null when it is
    // dereferenced. The result is the number of levels bought, or 0 if `Purchase` refused.
    return levels > 0 && Purchase(*CurrentWorldModel().GetUpgradeModel(upgradeId), levels) ? levels : 0;
}

bool TarvelonCurrentWorldDataProvider::Purchase(const TarvelonUpgradeInfo& upgrade, int levels) {
    const int level = GetUpgradeLevel(upgrade.Id);
    // Covers the levels above the current one: at level 4 with `levels` of 3, it adds the prices
    // of levels 5, 6 and 7.
    const double price = upgrade.GetPurchasePrice(level, level + levels, FinalSceneUpgradesCostFactor());
    // A price equal to the income is still accepted. A refusal comes before any change, so level,
    // money and events stay as they were.
    if (price > CurrentIncome() || Market().IsAwaitingLevel(upgrade)) {
        return false;
    }
    // Both values must be taken before the level changes, because the reports below compare them
    // with the new state.
    const float fillBefore = _world->CalcUpgradeFillPercent(upgrade.Id);
    const float progressBefore = CalcCurrentChapterProgress();
    // This raises `UpgradeBought` before the price is taken off `CurrentValue` on the next line.
    SetUpgradeLevel(upgrade.Id, level + levels, false);
    CurrentWorldState().CurrentValue -= price;
    IncomeSpent.Raise(price);
    progress_reports::UpgradeProgress(*_world, upgrade.Id, fillBefore);
    progress_reports::ChapterProgress(*_world, progressBefore);
    return true;
}

void TarvelonCurrentWorldDataProvider::SetUpgradeLevel(const std::string& upgradeId, int level, bool force) {
    // Only the target level is checked for a timer: going from 20 to 25 asks about 25 alone.
    // `force` skips the check, so the level gets no delay.
    const auto delayEnd = force ? InstalledUpgradeInfo::NoDelay : DelayEndFor(upgradeId, level);
    // The state changes while the argument is evaluated, so `OnLevelChanged` already sees the new
    // level.
    OnLevelChanged(upgradeId, CurrentWorldState().SetUpgradeLevel(upgradeId, level, delayEnd));
}

void TarvelonCurrentWorldDataProvider::AddUpgradeLevel(const std::string& upgradeId, int deltaLevel) {
    OnLevelChanged(upgradeId, CurrentWorldState().AddUpgradeLevel(upgradeId, deltaLevel));
}

std::int64_t TarvelonCurrentWorldDataProvider::DelayEndFor(const std::string& upgradeId, int level) const {
    const auto* upgrade = CurrentWorldModel().GetUpgradeModel(upgradeId);
    // The pass removes the wait for every upgrade; an unknown id and a level without a timer have
    // none either.
    if (!upgrade || !upgrade->HasUpgradeTimerAtLevel(level) || _shop.HasNoADSPass()) {
        return InstalledUpgradeInfo::NoDelay;
    }
    debug::log(fmt::format("Setting upgrade level {} with delay", level));
    const int seconds = upgrade->GetUpgradeTimerSecondsAtLevel(level, IsEvent(), CurrentWorldId(), CurrentChapterId());
    // The result is a point in time, not a duration: 60 seconds asked for at 1000 give 1060. A
    // cooldown of zero or less counts as no delay.
    return seconds > 0 ? Saturate<std::int64_t>(_time.TotalSeconds()) + seconds : InstalledUpgradeInfo::NoDelay;
}

void TarvelonCurrentWorldDataProvider::OnLevelChanged(const std::string& upgradeId, LevelChange change) {
    UpgradeBought.Raise(upgradeId, change.previous, change.current);
    // Swaps in the progress computed from the changed world and keeps the old one for comparison,
    // so this must run after the state has changed.
    const CharacterProgress before = std::exchange(_character, CharacterProgress::Of(*_world));
    // An upgrade that leaves the character's total alone raises nothing. The flag tells whether
    // the character's level moved as well, or only the total.
    if (_character.total != before.total) {
        CharacterProgressUpdated.Raise(_character.level != before.level);
    }
    progress_reports::UpgradeMilestones(*_world, change);
}

double TarvelonCurrentWorldDataProvider::GetUpgradeDelayLeft(const std::string& upgradeId) const {
    const auto end = static_cast<double>(CurrentWorldState().GetUpgradeDelayFinishTime(upgradeId));
    // With an end at 1060, the time 1045 leaves 15 seconds, and 1060 or later gives -1. The result
    // is never 0, so callers can test for a negative value.
    const double left = end - _time.TotalSeconds();
    return left > 0 ? left : -1;
}

bool TarvelonCurrentWorldDataProvider::SpeedUpUpgradeDelay(const std::string& upgradeId) {
    const auto* upgrade = CurrentWorldModel().GetUpgradeModel(upgradeId);
    if (!upgrade || GetUpgradeDelayLeft(upgradeId) < 0) {
        debug::log("No need to speed up upgrade delay, finish time is 0");
        return false;
    }
    // The level waited for is taken to be the one right above the current level.
    const int awaitedLevel = GetUpgradeLevel(upgradeId) + 1;
    const int seconds =
        upgrade->GetSkipTimeSecondsAtLevel(awaitedLevel, IsEvent(), CurrentWorldId(), CurrentChapterId());
    debug::green_log(fmt::format("Speeding up upgrade {} with {} seconds", upgradeId, seconds));
    // A negative skip time is raised to 0, and the call still reports success.
    CurrentWorldState().SpeedUpUpgradeDelay(upgradeId, std::max(seconds, 0));
    return true;
}

}  // namespace tarvelon
