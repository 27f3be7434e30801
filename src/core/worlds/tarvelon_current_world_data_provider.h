/*
 * Declares the provider that joins the bound world's pair with the clock, the save store, the game
 * state, the shop and the shields. Plain questions are answered here from the pair, from the
 * cached character progress or through a market made for the call. A change of world runs through
 * InitCurrentWorldData, which asks CanEnter and then calls Bind; a restart goes straight to Bind,
 * as the world stays the same.
 */
#pragma once

#include "core/worlds/character_progress.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/upgrade_market.h"
#include "engine/container.h"

namespace tarvelon {

// The class holds these by reference, so declarations are enough here; a source file that calls
// into one of them has to include its header.
class IShieldsService;
class IShopService;
class ITimeProvider;
class TarvelonGameStateDataProvider;
class TarvelonStatesLoader;
class TarvelonWorldDataProvider;
struct TarvelonCutScenesRegistry;

/// Is always bound to one world, and follows every switch before any service that depends on it hears of it.
/// An event world is entered only while its event runs; otherwise the player lands in the main campaign.
class TarvelonCurrentWorldDataProvider final : public ICurrentWorldDataProvider, public IDisposable {
public:
    // Binds a world before it returns, so the services passed in must be ready for use. They are
    // kept as references and have to outlive this object.
    TarvelonCurrentWorldDataProvider(ITimeProvider& time, TarvelonWorldDataProvider& worlds,
                                     TarvelonStatesLoader& statesLoader, TarvelonGameStateDataProvider& game,
                                     const TarvelonCutScenesRegistry& cutScenes, IShopService& shop,
                                     IShieldsService& shields);

    void Dispose() override;

    const TarvelonWorldModel& CurrentWorldModel() const override { return _world->Model; }
    // Gives write access even through a const provider, because const covers the binding and not
    // the record behind it.
    TarvelonWorldState& CurrentWorldState() const override { return *_world->State; }
    bool SaveProgress(bool force) override;
    bool ReloadCurrentWorldData() override;

    void SetActiveState(bool isActive) override;
    float GetBonusDurationLeft(Bonus bonus) const override;
    bool AcceptAbsenceIncome(float factor) override;

    void SetUpgradeLevel(const std::string& upgradeId, int level, bool force) override;
    void AddUpgradeLevel(const std::string& upgradeId, int deltaLevel) override;
    double GetUpgradeDelayLeft(const std::string& upgradeId) const override;
    bool SpeedUpUpgradeDelay(const std::string& upgradeId) override;
    bool PurchaseOneUpgrade(const std::string& upgradeId) override;
    int PurchaseMaxUpgrades(const std::string& upgradeId) override;
    int GetLevelsCountAvailableToBuy(const std::string& upgradeId) const override;
    int GetLevelsCountAvailableToBuy(const TarvelonUpgradeInfo& upgrade, int currentLevel) const override;
    bool IsUpgradeBlockerRequirementsFulfilled(const UpgradeBlocker& blocker) const override;
    bool IsNextLevelUpgradeBlocked(const TarvelonUpgradeInfo& upgrade, int currentLevel) const override;
    bool CanPurchaseNextUpgradeLevel(const TarvelonUpgradeInfo& upgrade) const override;
    // Asks a market made for this call, so the count follows the present record and cost factor.
    int GetUniqueUpgradesCountAvailableToBuy() const override { return Market().BuyableCount(); }
    bool HasAvailableToBuyUpgrades() const override { return Market().HasBuyable(); }
    std::optional<std::string> GetRandomAvailableToBuyUpgradeId() const override;
    float FinalSceneUpgradesCostFactor() const override;

    bool IsCurrentChapterRequirementsFinished() const override;
    float CalcCurrentChapterProgress() const override { return _world->CalcCurrentChapterProgress(); }
    bool IsRewardForFinishingChapterAvailable(int chapter) const override;
    bool CanUnlockNextChapter() const override { return _world->CanUnlockNextChapter(); }
    bool UnlockNextChapter() override;
    bool MoveToNextChapter() override;
    bool SpeedUpChapterMove() override;
    bool JumpToChapter(int chapterIndex) override;

    // The mark is asked first: once the reward is taken, the world stays finished whatever the
    // other conditions say.
    bool IsCurrentWorldFinished() const override { return _world->IsFinishRewardGathered() || IsAtTheEnd(); }
    bool IsCurrentWorldFinishedRewardAvailable() const override;
    bool FinishCurrentWorldAndGatherReward() override;

    // This and the next two come from the progress cached at the last calculation, not from the
    // record. Code that changes a secondary upgrade's level has to see that the cache is renewed.
    int CurrentCharacterLevel() const override { return _character.level; }
    float CharacterLevelProgress() const override { return _character.inLevel; }
    float CharacterTotalProgress() const override { return _character.total; }
    bool IsAnyCharacterRewardAvailable() const override;
    RewardState GetCharacterRewardState(int rewardLevel) const override;

private:
    // Falls back to the main world if the given one cannot be entered, so afterwards the current
    // id may differ from the argument.
    void InitCurrentWorldData(int worldId);
    bool CanEnter(int worldId) const;
    // Does not check whether the world may be entered; that is up to the caller.
    void Bind(int worldId);

    // The cost factor is read at the time of the call, so use the market at once and do not store
    // it.
    UpgradeMarket Market() const { return {*_world, FinalSceneUpgradesCostFactor()}; }
    bool Purchase(const TarvelonUpgradeInfo& upgrade, int levels);
    std::int64_t DelayEndFor(const std::string& upgradeId, int level) const;
    // Expects the record to hold the new level already; the change carries the previous level and
    // the current one.
    void OnLevelChanged(const std::string& upgradeId, LevelChange change);

    // Changes the chapter without checking the index, saving or announcing the new chapter. The
    // callers do what they need of that.
    void LeaveChapterFor(int chapterIndex);
    bool IsAtTheEnd() const;

    ITimeProvider& _time;
    TarvelonWorldDataProvider& _worlds;
    TarvelonStatesLoader& _statesLoader;
    TarvelonGameStateDataProvider& _game;
    const TarvelonCutScenesRegistry& _cutScenes;
    IShopService& _shop;
    IShieldsService& _shields;

    // Shared with everyone who asked for this world, so their changes show here too. Set by the
    // constructor and replaced by Bind, it is used without null checks.
    std::shared_ptr<TarvelonWorldData> _world;
    // Filled by Bind, because adding up all secondary upgrades for each question would repeat the
    // same work.
    CharacterProgress _character;
    // Number of the frame of the last save or world switch; a save in that same frame is refused.
    std::int64_t _lastSaveFrame = -1;
    // Handlers on the bound record's events. They are kept apart from the others because Bind
    // replaces them.
    Subscriptions _recordSubscriptions;
    // Handlers on the game state and the shields. They outlast a change of world and are dropped
    // in Dispose.
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
