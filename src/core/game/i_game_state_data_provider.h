#pragma once

#include "core/state/tarvelon_game_state.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

enum class PermanentUpgrade;

/// Everything that spans worlds: which one is active, the settings, flags and counters, shields and permanent
/// upgrades. Every change is saved at once.
class IGameStateDataProvider : public Interface {
public:
    /// The new world's id, while `CurrentWorldId` is still the old one.
    Event<int> ActiveWorldChangeRequested;
    Event<int> ActiveWorldChanged;
    /// The scene shows the new world.
    Event<int> ActiveWorldLoaded;
    /// Upgrade id, its kind, its new level.
    Event<const std::string&, PermanentUpgrade, int> PermanentUpgradeBought;

    virtual int CurrentWorldId() const = 0;
    /// The campaign that was played last.
    virtual int MainWorldId() const = 0;
    /// False for the current world and for one that the game lacks. Income stands still until the scene resumes it.
    virtual bool SwitchToWorld(int worldId) = 0;
    virtual void OnWorldLoaded() = 0;
    virtual bool IsProcessingPaused() const = 0;
    virtual void SetIsProcessingPaused(bool isPaused) = 0;

    /// The first extra world that may be started and was not shown yet, or -1.
    virtual int NewAvailableExtraWorldId() const = 0;
    bool HasNewExtraWorlds() const { return NewAvailableExtraWorldId() > 0; }
    virtual int FocusedExtraWorldId() const = 0;
    virtual void SetFocusedExtraWorldId(int worldId) = 0;

    /// Runs of the game, this one included.
    virtual int SessionNumber() const = 0;
    virtual bool WasGameFinished() const = 0;
    virtual void SetWasGameFinished(bool wasFinished) = 0;
    virtual bool HasFlag(std::string_view flag) const = 0;
    virtual void SetFlag(std::string_view flag, int value) = 0;

    virtual bool IsMusicOn() const = 0;
    virtual void SetIsMusicOn(bool isOn) = 0;
    virtual bool IsSoundOn() const = 0;
    virtual void SetIsSoundOn(bool isOn) = 0;
    virtual bool IsVibrationOn() const = 0;
    virtual void SetIsVibrationOn(bool isOn) = 0;

    virtual int PrayersBonusUsagesCount(std::string_view bonusId) const = 0;
    virtual void IncrementPrayersBonusUsagesCount(std::string_view bonusId) = 0;
    /// Empty before the first one.
    virtual std::string LastPrayersBonusId() const = 0;
    virtual void SetLastPrayersBonusId(std::string_view bonusId) = 0;

    /// Seconds until the next free chest; negative when it is there.
    virtual float FreeChestTimeout() const = 0;
    bool IsFreeChestAvailable() const { return FreeChestTimeout() < 0; }
    /// False when it was not available.
    virtual bool SetFreeChestOpened() = 0;

    /// The last day's uses are counted but not limited, so these four are always true.
    virtual bool CanUseDoubleActiveIncomeBonus() = 0;
    virtual bool CanUseDoublePassiveIncomeBonus() = 0;
    virtual bool AddActiveIncomeBonusUsage() = 0;
    virtual bool AddPassiveIncomeBonusUsage() = 0;

    /// By socket; nothing for an empty one.
    virtual const std::vector<std::optional<std::string>>& EquippedShieldIds() const = 0;
    virtual std::optional<std::string> GetEquippedShieldId(int index) const = 0;
    virtual void SetEquippedShieldId(std::optional<std::string> shieldId, int index) = 0;
    virtual const std::vector<std::string>& UnlockedShieldIds() const = 0;
    virtual const std::vector<std::string>& NewShieldIds() const = 0;
    /// False when it is owned already.
    virtual bool UnlockShield(const std::string& shieldId) = 0;
    virtual void ResetShieldNewStatus(std::string shieldId) = 0;
    virtual bool UnlockShieldSocket(int socketIndex) = 0;
    virtual bool IsShieldSocketUnlocked(int socketIndex) const = 0;

    virtual const std::vector<PermanentUpgradeState>& PermanentUpgrades() const = 0;
    virtual int GetPermanentUpgradeLevel(std::string_view upgradeId) const = 0;
    /// False for an id that the shop lacks. Payment and the level limit are the shop's concern.
    virtual bool IncreasePermanentUpgradeLevel(const std::string& upgradeId) = 0;
    /// What the discount upgrades leave of every permanent upgrade's price.
    virtual float PermanentUpgradesCostFactor() const = 0;
    /// The largest int when the shop sells none.
    virtual int GetCheapestPermanentUpgradeCost() const = 0;
    /// What the permanent upgrades leave of every world upgrade's price.
    virtual float SceneUpgradesCostFactor() const = 0;
};

}  // namespace tarvelon
