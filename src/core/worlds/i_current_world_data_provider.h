#pragma once

#include "core/worlds/tarvelon_world_data.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

enum class RewardState { None = 0, Locked = 1, Unlocked = 2, Gathered = 3 };

/// The one way to read and change the world that the player is in. An operation whose conditions are not met changes
/// nothing and answers false or 0. Only the operations that say so save.
class ICurrentWorldDataProvider : public Interface {
public:
    /// The chapter being left, before it changes.
    Event<int> WorldChapterComplete;
    /// The new chapter; also raised after a switch to another world.
    Event<int> WorldChapterChanged;
    Event<bool> ActiveStateChanged;
    Event<> AbsenceIncomeAcceptRequested;
    Event<double> IncomeSpent;
    /// Upgrade id, previous level, new level. A delayed purchase raises it twice: when paid, and when the level
    /// arrives.
    Event<const std::string&, int, int> UpgradeBought;
    /// Whether the character's level changed too.
    Event<bool> CharacterProgressUpdated;

    virtual const TarvelonWorldModel& CurrentWorldModel() const = 0;
    /// A switch or a restart replaces the record, so do not keep it.
    virtual TarvelonWorldState& CurrentWorldState() const = 0;

    bool IsMainWorld() const { return CurrentWorldModel().IsMainWorld; }
    bool IsEvent() const { return CurrentWorldModel().IsEvent(); }
    int CurrentWorldId() const { return CurrentWorldModel().WorldId; }
    WorldType CurrentWorldType() const { return CurrentWorldModel().Type(); }
    int CurrentChapterId() const { return CurrentWorldState().CurrentChapter; }

    /// Writes the record and the active world's id, at most once a frame. Unless forced, it leaves the save alone while
    /// a welcome-back income waits.
    virtual bool SaveProgress(bool force) = 0;
    /// Takes up the record that a restart has put in place of the bound one.
    virtual bool ReloadCurrentWorldData() = 0;

    double IncomePerSecond() const { return CurrentWorldState().CurrentIncomePerSecond; }
    /// The balance.
    double CurrentIncome() const { return CurrentWorldState().CurrentValue; }
    float CurrentEnergyPercent() const { return CurrentWorldState().ActiveStateEnergyPercent; }
    bool CanInteract() const { return CurrentWorldState().CanInteract; }
    bool InActiveState() const { return CurrentWorldState().InActiveState; }
    virtual void SetActiveState(bool isActive) = 0;
    /// -1 when no such bonus runs.
    virtual float GetBonusDurationLeft(Bonus bonus) const = 0;
    bool HasAbsenceIncome() const { return CurrentWorldState().AbsenceIncome > 0; }
    virtual bool AcceptAbsenceIncome(float factor) = 0;

    int GetUpgradeLevel(const std::string& upgradeId) const { return CurrentWorldState().GetUpgradeLevel(upgradeId); }
    /// Unless forced, a level at a threshold may be delayed.
    virtual void SetUpgradeLevel(const std::string& upgradeId, int level, bool force) = 0;
    virtual void AddUpgradeLevel(const std::string& upgradeId, int deltaLevel) = 0;
    /// -1 when no delay runs.
    virtual double GetUpgradeDelayLeft(const std::string& upgradeId) const = 0;
    virtual bool SpeedUpUpgradeDelay(const std::string& upgradeId) = 0;

    /// Checks the price, and that no level is on its way; blockers and the highest level are for
    /// `CanPurchaseNextUpgradeLevel`.
    virtual bool PurchaseOneUpgrade(const std::string& upgradeId) = 0;
    /// Buys up to the next threshold or blocker, and returns the number of levels.
    virtual int PurchaseMaxUpgrades(const std::string& upgradeId) = 0;
    virtual int GetLevelsCountAvailableToBuy(const std::string& upgradeId) const = 0;
    virtual int GetLevelsCountAvailableToBuy(const TarvelonUpgradeInfo& upgrade, int currentLevel) const = 0;
    virtual bool IsUpgradeBlockerRequirementsFulfilled(const UpgradeBlocker& blocker) const = 0;
    virtual bool IsNextLevelUpgradeBlocked(const TarvelonUpgradeInfo& upgrade, int currentLevel) const = 0;
    virtual bool CanPurchaseNextUpgradeLevel(const TarvelonUpgradeInfo& upgrade) const = 0;
    virtual int GetUniqueUpgradesCountAvailableToBuy() const = 0;
    virtual bool HasAvailableToBuyUpgrades() const = 0;
    virtual std::optional<std::string> GetRandomAvailableToBuyUpgradeId() const = 0;
    virtual float FinalSceneUpgradesCostFactor() const = 0;

    virtual bool IsCurrentChapterRequirementsFinished() const = 0;
    virtual float CalcCurrentChapterProgress() const = 0;
    virtual bool IsRewardForFinishingChapterAvailable(int chapter) const = 0;
    virtual bool CanUnlockNextChapter() const = 0;
    /// Enters the next chapter and saves, even while its move timer runs.
    virtual bool UnlockNextChapter() = 0;
    /// Starts the move timer; false when the next chapter has none.
    virtual bool MoveToNextChapter() = 0;
    virtual bool SpeedUpChapterMove() = 0;
    /// For developers.
    virtual bool JumpToChapter(int chapterIndex) = 0;

    virtual bool IsCurrentWorldFinished() const = 0;
    virtual bool IsCurrentWorldFinishedRewardAvailable() const = 0;
    /// Marks the world finished, pays a first run's gold and saves. The caller has checked that it is due.
    virtual bool FinishCurrentWorldAndGatherReward() = 0;

    virtual int CurrentCharacterLevel() const = 0;
    /// Inside the level, from 0 to 1.
    virtual float CharacterLevelProgress() const = 0;
    /// Over all levels, from 0 to 1.
    virtual float CharacterTotalProgress() const = 0;
    /// Some level's reward is not taken yet, reached or not.
    virtual bool IsAnyCharacterRewardAvailable() const = 0;
    virtual RewardState GetCharacterRewardState(int rewardLevel) const = 0;
};

}  // namespace tarvelon
