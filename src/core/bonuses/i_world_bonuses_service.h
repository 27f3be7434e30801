#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "core/collectables/collection_status.h"
#include "core/rewards/reward_set.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

enum class Bonus;

/// The current world's timed offers and running bonuses, and the one road by which rewards reach the player.
/// Offers last only while the game runs. An empty id, placement, source or action stands for none.
class IWorldBonusesService : public Interface {
public:
    using Text = const std::string&;

    /// The boost's id and the duration.
    Event<Text, float> PrayersBonusStarted;
    /// After a prayer was taken, false comes only when it has run out.
    Event<bool> PrayersBonusAvailableChanged;
    /// The duration, the collectable's id and the booster's id.
    Event<float, Text, Text> QuickTimeDonateStarted;
    /// The world position, the collectable's id and the booster's id.
    Event<glm::vec3, Text, Text> QuickTimeDonateGathered;
    Event<const RewardInfo&> CollectionRewardGathered;
    /// The reward, the placement and the source.
    Event<const RewardInfo&, Text, Text> RewardGathered;
    Event<const RewardSet&, Text, Text> RewardsSetGathered;
    Event<bool> AngelGuardianAvailableToGatherChanged;
    Event<bool> PresentAvailableChanged;
    Event<bool> ADIncomeBonusAvailableChanged;
    Event<bool> ADGoldBonusAvailableChanged;
    Event<bool> ADBoosterBonusAvailableChanged;
    /// These three carry the seconds left.
    Event<float> DoublePassiveIncomeBonusDurationUpdated;
    Event<float> DoubleActiveIncomeBonusDurationUpdated;
    Event<Bonus, float> BonusDurationUpdated;
    /// The seconds skipped and what they paid.
    Event<float, const RewardInfo&> TimeWarpActivated;

    /// An offer is open, and its boost was never taken before.
    virtual bool IsPrayersBonusFree() const = 0;
    virtual bool IsPrayersBonusAvailable() const = 0;
    /// Refused, with the offer left open, while another prayer runs.
    virtual bool ActivatePrayersBonus(bool doubled) = 0;
    virtual bool RejectPrayersBonus() = 0;
    virtual Text CurrentPrayersBonusId() const = 0;
    virtual float PrayersBonusDuration() const = 0;
    virtual float PrayersBonusIncomeFactor() const = 0;

    /// The prayers paid: none when the donate carries a collectable or a booster.
    virtual double GatherQuickTimeDonate(glm::vec3 position) = 0;
    virtual CollectionStatus GetCollectionStatus(Text collectionId) const = 0;
    /// For the caller to offer only while the status has a reward.
    virtual RewardInfo GatherCollectionReward(Text collectionId) = 0;
    virtual bool HasNotGatheredCollectionRewards() const = 0;

    virtual double AngelGuardianRewardValue() const = 0;
    /// From 0 to 1.
    virtual float AngelGuardianProgressPercent() const = 0;
    virtual bool IsAngelGuardianAvailableToGather() const = 0;
    virtual bool GatherAngelGuardianBonus(bool doubled) = 0;

    /// The present is open. It stays so until it is gathered.
    virtual bool IsPresetBonusAvailable() const = 0;
    virtual bool GatherPresentBonus(bool doubled) = 0;
    virtual double PresentBonusValue() const = 0;

    virtual bool IsAdIncomeBonusAvailable() const = 0;
    virtual double ADIncomeBonusValue() const = 0;
    virtual bool GatherADIncomeBonus() = 0;
    virtual void RefuseADIncomeBonus() = 0;

    virtual bool IsAdGoldBonusAvailable() const = 0;
    virtual int ADGoldBonusValue() const = 0;
    virtual bool GatherADGoldBonus() = 0;
    virtual void RefuseADGoldBonus() = 0;

    virtual bool IsAdBoosterBonusAvailable() const = 0;
    /// Pays what the wheel drew.
    virtual bool GatherADBoosterBonus(const RewardInfo& reward) = 0;
    virtual void RefuseADBoosterBonus() = 0;
    virtual bool GatherQuickTimeADBoosterBonus(Text boosterId) = 0;

    virtual bool CanAddDoubleActiveIncomeBonus() = 0;
    virtual bool CanAddDoublePassiveIncomeBonus() = 0;
    virtual bool AddDoubleActiveIncomeBonus() = 0;
    virtual bool AddDoublePassiveIncomeBonus() = 0;
    /// Starts a booster that the caller has already taken out of the inventory.
    virtual bool ActivateBooster(Text boosterId) = 0;

    /// Chests and card packs are left to whoever shows them. A gain is reported to attribution only with a placement.
    /// False for an empty reward and for a booster without an id.
    virtual bool ApplyReward(const RewardInfo& rewardInfo, bool withCallback, Text placement, Text sourceId,
                             Text actionName) = 0;
    virtual bool ApplyRewards(const RewardSet& rewardSet, bool withCallback, Text placement, Text sourceId,
                              Text actionName) = 0;
    /// Holiness levels count from 1.
    virtual bool GatherCharacterReward(int rewardLevel) = 0;
    /// Chapters count from 0.
    virtual bool GatherRewardForFinishingChapter(int chapter) = 0;
};

}  // namespace tarvelon
