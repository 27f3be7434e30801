/*
 * Puts all bonus features behind one interface, mostly by passing calls on to parts that share one
 * context. Tick drives the timed offers, the donates, the prayers and the angel's report, while
 * the getters and gather calls come from outside. Rewards from offers and collections meet in one
 * payer. The parts hold references to each other and to the context, so the order in which the
 * members are declared matters.
 */
#pragma once

#include "core/bonuses/angel_guardian.h"
#include "core/bonuses/collections.h"
#include "core/bonuses/heavenly_prayers.h"
#include "core/bonuses/income_boosts.h"
#include "core/bonuses/quick_time_donates.h"
#include "core/bonuses/timed_offer.h"
#include "engine/container.h"

namespace tarvelon {

// Declarations are enough here, since the class only keeps references to these two.
class ICutscenesService;
class IRemoteSettingsProvider;

/// The one face of the offers, donates, prayers, boosts and rewards, each of which is a class of its own.
/// Nothing opens while the player cannot interact; what has come due meanwhile opens on the first frame after.
class CurrentWorldBonusesService final : public IWorldBonusesService, public ITickable, public IDisposable {
public:
    // All arguments are kept by reference, so each must outlive the service.
    CurrentWorldBonusesService(const TarvelonGameModel& model, IShopService& shop, ITimeProvider& time,
                               ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState,
                               ICutscenesService& cutscenes, IRemoteSettingsProvider& remoteSettings,
                               IShieldsService& shields);

    // Offers open from here, so none appears between ticks.
    void Tick() override;
    // Ends the reactions to world changes, upgrades and shop rewards; the parts themselves stay
    // intact.
    void Dispose() override { _subscriptions.Clear(); }

    bool IsPrayersBonusFree() const override { return _prayers.IsFree(); }
    bool IsPrayersBonusAvailable() const override { return _prayers.IsOpen(); }
    bool ActivatePrayersBonus(bool doubled) override { return _prayers.Activate(doubled); }
    bool RejectPrayersBonus() override { return _prayers.Reject(); }
    // Empty when no prayer is on offer. The duration and factor below keep the last offer's
    // numbers after it closes, so check IsPrayersBonusAvailable before using them.
    Text CurrentPrayersBonusId() const override { return _prayers.Current().id; }
    float PrayersBonusDuration() const override { return _prayers.Current().duration; }
    float PrayersBonusIncomeFactor() const override { return _prayers.Current().incomeFactor; }

    double GatherQuickTimeDonate(glm::vec3 position) override { return _donates.Gather(position); }
    CollectionStatus GetCollectionStatus(Text id) const override { return _collections.GetStatus(id); }
    RewardInfo GatherCollectionReward(Text id) override { return _collections.GatherReward(id); }
    bool HasNotGatheredCollectionRewards() const override { return _collections.HasWaitingReward(); }

    // Zero from the moment the reward is gathered until the next one is drawn.
    double AngelGuardianRewardValue() const override { return _context.State().AngelGuardianReward; }
    float AngelGuardianProgressPercent() const override { return _angel.Progress(); }
    bool IsAngelGuardianAvailableToGather() const override { return _angel.IsAvailable(); }
    bool GatherAngelGuardianBonus(bool doubled) override { return _angel.Gather(doubled); }

    bool IsPresetBonusAvailable() const override { return _present.IsOpen(); }
    // Doubling changes both the amount and the source under which it is paid.
    bool GatherPresentBonus(bool doubled) override;
    double PresentBonusValue() const override { return _present.Value(); }

    bool IsAdIncomeBonusAvailable() const override { return _adIncome.IsOpen(); }
    double ADIncomeBonusValue() const override { return _adIncome.Value(); }
    bool GatherADIncomeBonus() override;
    void RefuseADIncomeBonus() override { _adIncome.Refuse(); }

    bool IsAdGoldBonusAvailable() const override { return _adGold.IsOpen(); }
    int ADGoldBonusValue() const override;
    bool GatherADGoldBonus() override;
    void RefuseADGoldBonus() override { _adGold.Refuse(); }

    bool IsAdBoosterBonusAvailable() const override { return _adBooster.IsOpen(); }
    bool GatherADBoosterBonus(const RewardInfo& reward) override;
    void RefuseADBoosterBonus() override { _adBooster.Refuse(); }
    bool GatherQuickTimeADBoosterBonus(Text boosterId) override;

    // This check and the next ask the game state directly, while the matching Add calls go through
    // the boosts.
    bool CanAddDoubleActiveIncomeBonus() override { return _context.gameState.CanUseDoubleActiveIncomeBonus(); }
    bool CanAddDoublePassiveIncomeBonus() override { return _context.gameState.CanUseDoublePassiveIncomeBonus(); }
    bool AddDoubleActiveIncomeBonus() override { return _boosts.AddDoubleActiveIncome(); }
    bool AddDoublePassiveIncomeBonus() override { return _boosts.AddDoublePassiveIncome(); }
    bool ActivateBooster(Text boosterId) override { return _boosts.ActivateBooster(boosterId); }

    bool ApplyReward(const RewardInfo& rewardInfo, bool withCallback, Text placement, Text sourceId,
                     Text actionName) override;
    // Returns true once the payer has run; unlike ApplyReward, it passes on no result from it.
    bool ApplyRewards(const RewardSet& rewardSet, bool withCallback, Text placement, Text sourceId,
                      Text actionName) override;
    bool GatherCharacterReward(int rewardLevel) override { return _payer.GatherCharacterReward(rewardLevel); }
    bool GatherRewardForFinishingChapter(int chapter) override { return _payer.GatherChapterReward(chapter); }

private:
    bool IsInteractionBlocked() const;
    // Shared by blocked ticks and world changes.
    void ResetOffers();
    void OnWorldChanged();
    void OnPermanentUpgradeBought(Text upgradeId, PermanentUpgrade kind, int newLevel);

    ICutscenesService& _cutscenes;
    IRemoteSettingsProvider& _remoteSettings;
    // Must stay ahead of the parts below, which bind to it while they are being built. Being const
    // fixes the references, not what they refer to: the world state can still be changed through
    // it.
    const BonusContext _context;
    // Declared before the timed offers and the collections, which receive it in their
    // constructors.
    RewardPayer _payer{_context};
    QuickTimeDonates _donates{_context};
    // The four timed offers have no initialiser here because their terms are built in the
    // constructor.
    TimedOffer _present;
    TimedOffer _adIncome;
    TimedOffer _adGold;
    TimedOffer _adBooster;
    HeavenlyPrayers _prayers{_context};
    Collections _collections{_context, _payer};
    // Also needs the donates, so it has to follow them.
    IncomeBoosts _boosts{_context, _donates};
    AngelGuardian _angel{_context};
    // Declared last and so destroyed first, while the members used by its handlers still exist.
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
