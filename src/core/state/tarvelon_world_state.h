/*
 * Describes the record of one world: what is saved, what is worked out during play, and the events
 * by which the record reports changes to whoever is bound to it. The saved part is fixed by the
 * field lists in the record macros. The current-world provider subscribes to the events when it
 * binds a record, and reads and writes the fields directly.
 */
#pragma once

#include <optional>
#include <string_view>

#include "core/state/active_bonus.h"
#include "core/state/base_world_state.h"
#include "engine/event.h"
#include "services/game_terms.h"

namespace tarvelon {

struct ActiveGoalState {
    Goal GoalType{};
    double StartValue = 0;
    double CurrentValue = 0;
    double TargetValue = 0;
    double IncomeReward = 0;
    std::optional<std::string> ItemId;

    TARVELON_RECORD(GoalType, StartValue, CurrentValue, TargetValue, IncomeReward, ItemId)
};

struct CollectableState {
    std::string CollectableId;
    int GatheredCount = 0;
    /// The last reward taken for it, or -1.
    int GatheredRewardIndex = 0;

    TARVELON_RECORD(CollectableId, GatheredCount, GatheredRewardIndex)
};

/// Everything that the player has done in one world. Times are on the game clock.
class TarvelonWorldState final : public BaseWorldState {
public:
    int CurrentChapter = 0;
    /// How many times the world was restarted.
    int RunIndex = 0;
    // -1 when no move was started, and again once the next chapter is unlocked. The clock is then
    // past it, so there is nothing to speed up.
    double MovingChapterEndTimeSec = -1;
    double AngelGuardianReward = 0;
    // An accepted welcome-back income is added here as well as to the balance.
    double AngelGuardianGatheredValue = 0;
    double AngelGuardianTargetValue = 0;
    std::vector<ActiveBonus> ActiveBonuses;
    /// How many goals were handed out so far.
    int WorldGoalIndex = 0;
    std::vector<ActiveGoalState> ActiveGoals;
    std::vector<CollectableState> Collectables;
    std::vector<std::string> PlayedCutSceneIds;
    // Reward levels counted from 1, not list indexes. Each may stand here once, because the number
    // of entries is compared with the number of rewards.
    std::vector<int> GatharedCharacterLevelRewards;
    // Starts below chapter 0, so that the reward of chapter 0 can become available too.
    int LastFinishChapterRewardGatheredIndex = -1;
    bool IsFinishRewardGathared = false;

    // Never saved.
    bool CanInteract = true;
    bool InActiveState = false;
    float ActiveStateEnergyPercent = 1;
    // Set when the active state really changes, not when the same state is set again.
    double ChangeActiveStateTime = 0;
    double BasePassiveIncomePerSecond = 0;
    double BaseActiveIncomePerSecond = 0;
    double IncomePassiveBonusesFactor = 0;
    double IncomeActiveBonusesFactor = 0;
    double CurrentIncomePerSecond = 0;
    double WorldIncomeFactor = 1;
    /// Above 0 while a welcome-back income waits to be accepted; the world stands still until then.
    double AbsenceIncome = -1;
    double AbsenceDuration = -1;

    Event<> EnergyEnded;
    Event<> AbsenceIncomeAdded;
    // Raise it after the level has gone up by one: the provider reads the new level and takes the
    // previous one to be one lower.
    Event<const std::string&> UpgradeAutoUpgraded;

    TarvelonWorldState() = default;
    TarvelonWorldState(int worldId, double lastProcessTime);

    bool HasBonusActive(Bonus bonus) const { return GetActiveBonus(bonus) != nullptr; }
    const ActiveBonus* GetActiveBonus(Bonus bonus) const;
    ActiveBonus* GetActiveBonus(Bonus bonus);

    const CollectableState* GetCollectableState(std::string_view collectableId) const;
    CollectableState* GetCollectableState(std::string_view collectableId);
    void GatherCollectable(const std::string& collectableId);

    bool WasCutScenePlayed(std::string_view cutSceneId) const;

    void Reset() override;

    // The unsaved fields above are left out of this list. A new field that has to survive a reload
    // must be added here.
    TARVELON_DERIVED_RECORD(BaseWorldState, CurrentChapter, RunIndex, MovingChapterEndTimeSec, AngelGuardianReward,
                            AngelGuardianGatheredValue, AngelGuardianTargetValue, ActiveBonuses, WorldGoalIndex,
                            ActiveGoals, Collectables, PlayedCutSceneIds, GatharedCharacterLevelRewards,
                            LastFinishChapterRewardGatheredIndex, IsFinishRewardGathared)
};

}  // namespace tarvelon
