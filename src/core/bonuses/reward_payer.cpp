/*
 * Pays rewards into the world state, the wallet, the inventory or the shields, according to their
 * type. The Apply for a single reward does the work, and sets, holiness levels and chapters all
 * end in it. Levels and chapters are first checked for being due, then marked as gathered in the
 * state, then paid. Gold and boosters are reported to attribution after the balance has changed.
 */
#include "core/bonuses/reward_payer.h"

#include "core/remote_settings/remote_settings.h"
#include "core/worlds/tarvelon_world_model.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

mmp::optional_text ActionOf(const RewardOrigin& origin) {
    // An empty name is passed on as no action at all, not as an empty text.
    return origin.actionName.empty() ? std::nullopt : mmp::optional_text(origin.actionName);
}

}  // namespace

bool RewardPayer::Apply(const RewardInfo& reward, bool withCallback, const RewardOrigin& origin) {
    switch (reward.RewardType) {
        case Reward::InGameCurrency:
            // A negative value pays nothing; it does not take prayers away.
            _context.State().CurrentValue += reward.RewardValue > 0 ? reward.RewardValue : 0;
            break;
        case Reward::Gold:
            AddGold(Saturate(reward.RewardValue), origin);
            break;
        case Reward::Booster:
            if (reward.RewardItemId.empty()) {
                log::Error("Cannot add booster with empty item id!");
                // Leaves before the callback, so a booster that was not added is not announced
                // either.
                return false;
            }
            AddBoosters(reward.RewardItemId, Saturate(reward.RewardValue), origin);
            break;
        case Reward::Shield:
            UnlockShield(reward.RewardItemId);
            break;
        // Other types change no balance here but are still announced when a callback is wanted.
        // That includes Empty, although the result is then false.
        default:
            break;
    }
    if (withCallback) {
        _context.service.RewardGathered.Raise(reward, origin.placement, origin.sourceId);
    }
    return reward.RewardType != Reward::Empty;
}

void RewardPayer::Apply(const RewardSet& rewards, bool withCallback, const RewardOrigin& origin) {
    for (const RewardInfo& reward : rewards.Rewards) {
        // Single events are held back in favour of one for the whole set. The result is ignored,
        // so a booster without an id does not stop the rewards after it.
        Apply(reward, false, origin);
    }
    if (withCallback) {
        _context.service.RewardsSetGathered.Raise(rewards, origin.placement, origin.sourceId);
    }
}

bool RewardPayer::GatherCharacterReward(int level) {
    if (_context.world.GetCharacterRewardState(level) != RewardState::Unlocked) {
        return false;
    }
    _context.State().GatharedCharacterLevelRewards.push_back(level);
    const auto& levels = _context.world.CurrentWorldModel().ActualCharacterLevelsRewardsModel()->CharacterLevelRewards;
    const float factor = _context.shields.CurrentBonusValue(ShieldsModel::ShieldEffect::HolinessRewardsCount);
    // Levels count from 1 and the list from 0, so level 3 reads index 2.
    Apply(levels[level - 1].Reward.Scale(factor), true, {"holiness", std::to_string(level)});
    return true;
}

bool RewardPayer::GatherChapterReward(int chapter) {
    const RewardSet* const rewards = ItemAt(_context.world.CurrentWorldModel().RewardForFinishingChapter, chapter);
    if (!rewards || rewards->IsEmpty() || !remote_settings::Current().UseRewardsForUnlockingChapters ||
        !_context.world.IsRewardForFinishingChapterAvailable(chapter)) {
        return false;
    }
    // Only one index is kept for chapters, where holiness levels are kept as a list.
    _context.State().LastFinishChapterRewardGatheredIndex = chapter;
    // The origin is empty, so gold and boosters from a chapter go unreported.
    Apply(*rewards, true, {});
    return true;
}

void RewardPayer::AddGold(int amount, const RewardOrigin& origin) {
    IWallet& wallet = _context.shop.Wallet();
    // Topped up before reporting, so that the total includes the gain: 50 added to 100 is reported
    // as 50 and 150.
    wallet.TopUpGold(amount);
    if (!origin.placement.empty()) {
        mmp::add_scrolls(origin.placement, origin.sourceId, amount, wallet.CurrentGold(), ActionOf(origin));
    }
}

void RewardPayer::AddBoosters(const std::string& boosterId, int amount, const RewardOrigin& origin) {
    IInventory& inventory = _context.shop.Inventory();
    inventory.AddBoosters(boosterId, amount);
    if (!origin.placement.empty()) {
        mmp::add_boosters(boosterId, origin.placement, origin.sourceId, amount, inventory.BoostersCount(boosterId),
                          ActionOf(origin));
    }
}

void RewardPayer::UnlockShield(const std::string& shieldId) {
    _context.shields.UnlockShield(shieldId);
    // No origin is needed here: a shield is reported whether or not the reward had a placement.
    mmp::on_shield_gained(shieldId, _context.world.CurrentWorldId());
}

}  // namespace tarvelon
