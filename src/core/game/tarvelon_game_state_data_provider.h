/*
 * Answers questions about the active world, shields, permanent upgrades and bonuses from one
 * in-memory TarvelonGameState and a few fields beside it. The inline getters read those members
 * directly and hand out the lists by reference, so callers see later changes to the record. The
 * active world is a plain id: SetCurrentWorldId replaces it without an event, and OnWorldLoaded
 * raises ActiveWorldLoaded with whatever id is held at that moment, so the id has to be in place
 * before the call.
 */
#pragma once

#include "core/clock/i_time_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "engine/ports/i_preferences.h"

namespace tarvelon {

class IAudioService;
class ITimeProvider;
class TarvelonStatesLoader;
class TarvelonWorldDataProvider;
struct ShopModel;

/// Keeps shields, permanent upgrades and bonus uses in the game record, and the rest as plain preferences.
/// Making one counts a run of the game. Both world ids that it answers with name worlds that the game has.
class TarvelonGameStateDataProvider final : public IGameStateDataProvider {
public:
    // 24 hours x 60 minutes x 60 seconds = 86400.
    static constexpr double OneDaySeconds = 86400;

    // The arguments are kept as references, so each of them must outlive the provider.
    TarvelonGameStateDataProvider(const ShopModel& shopModel, ITimeProvider& time, TarvelonWorldDataProvider& worlds,
                                  TarvelonStatesLoader& statesLoader, IAudioService& audio, IPreferences& preferences);

    int CurrentWorldId() const override { return _currentWorldId; }
    /// For the way home from an event that is over. Tells nobody.
    void SetCurrentWorldId(int worldId) { _currentWorldId = worldId; }
    int MainWorldId() const override;
    bool SwitchToWorld(int worldId) override;
    void OnWorldLoaded() override { ActiveWorldLoaded.Raise(_currentWorldId); }
    bool IsProcessingPaused() const override { return _isProcessingPaused; }
    // The flag is a field of its own outside _state, and a new provider starts unpaused. Setting
    // it raises no event.
    void SetIsProcessingPaused(bool isPaused) override { _isProcessingPaused = isPaused; }

    int NewAvailableExtraWorldId() const override;
    int FocusedExtraWorldId() const override;
    void SetFocusedExtraWorldId(int worldId) override;

    int SessionNumber() const override;
    bool WasGameFinished() const override;
    void SetWasGameFinished(bool wasFinished) override;
    bool HasFlag(std::string_view flag) const override;
    void SetFlag(std::string_view flag, int value) override;

    bool IsMusicOn() const override;
    void SetIsMusicOn(bool isOn) override;
    bool IsSoundOn() const override;
    void SetIsSoundOn(bool isOn) override;
    bool IsVibrationOn() const override;
    void SetIsVibrationOn(bool isOn) override;

    int PrayersBonusUsagesCount(std::string_view bonusId) const override;
    void IncrementPrayersBonusUsagesCount(std::string_view bonusId) override;
    std::string LastPrayersBonusId() const override;
    void SetLastPrayersBonusId(std::string_view bonusId) override;

    float FreeChestTimeout() const override;
    bool SetFreeChestOpened() override;

    // This check and the next are not const, unlike the other questions here, so asking may change
    // the provider and they cannot be called through a const reference.
    bool CanUseDoubleActiveIncomeBonus() override;
    bool CanUseDoublePassiveIncomeBonus() override;
    bool AddActiveIncomeBonusUsage() override;
    bool AddPassiveIncomeBonusUsage() override;

    // The result refers to the record's own vector. Copy it before a loop that equips or unlocks
    // shields, since a change to the vector can invalidate iterators.
    const std::vector<std::optional<std::string>>& EquippedShieldIds() const override {
        return _state.EquippedShieldIds;
    }
    std::optional<std::string> GetEquippedShieldId(int index) const override;
    void SetEquippedShieldId(std::optional<std::string> shieldId, int index) override;
    const std::vector<std::string>& UnlockedShieldIds() const override { return _state.UnlockedShieldIds; }
    const std::vector<std::string>& NewShieldIds() const override { return _state.NewShieldIds; }
    bool UnlockShield(const std::string& shieldId) override;
    // The id is taken by value, so a caller can pass an element of NewShieldIds() even if the call
    // removes that element from the list.
    void ResetShieldNewStatus(std::string shieldId) override;
    bool UnlockShieldSocket(int socketIndex) override;
    bool IsShieldSocketUnlocked(int socketIndex) const override;

    const std::vector<PermanentUpgradeState>& PermanentUpgrades() const override { return _state.PermanentUpgrades; }
    int GetPermanentUpgradeLevel(std::string_view upgradeId) const override;
    bool IncreasePermanentUpgradeLevel(const std::string& upgradeId) override;
    float PermanentUpgradesCostFactor() const override;
    int GetCheapestPermanentUpgradeCost() const override;
    float SceneUpgradesCostFactor() const override { return _sceneUpgradesCostFactor; }

private:
    int SavedActiveWorldId() const;
    void EnterCampaign(int worldId, bool isFirstVisit);
    void ClampPermanentUpgrades();
    float LeftAfterDiscounts(PermanentUpgrade kind) const;
    void CountUp(std::string_view key);
    void SaveState();
    void FollowTheClockBack(const ClockWentBack& back);

    const ShopModel& _shopModel;
    ITimeProvider& _time;
    TarvelonWorldDataProvider& _worlds;
    TarvelonStatesLoader& _statesLoader;
    IAudioService& _audio;
    IPreferences& _preferences;

    TarvelonGameState _state;
    // Has no initial value here, so the constructor has to set it before anything reads it.
    int _currentWorldId;
    bool _isProcessingPaused = false;
    // Starts at 1, which leaves a cost multiplied by it unchanged.
    float _sceneUpgradesCostFactor = 1;
    // As the last member it is destroyed first, while _state and the other fields still exist.
    Subscription _clockWentBack;
};

}  // namespace tarvelon
