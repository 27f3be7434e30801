#include "ui/popups/rewards/reward_popup.h"

#include "core/state/tarvelon_world_state.h"
#include "ui/popups/cards/open_cards_chest_popup.h"
#include "ui/popups/rewards/chest_kind.h"
#include "ui_framework/feedback.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

struct Fanfare {
    const char* state;
    const char* chestState;
    const char* sound;
};

/// By the number of rewards on show.
constexpr Fanfare Fanfares[] = {{"reward", "reward_chest", "reward_trumpet"},
                                {"reward_2x", "reward_chest_2x", "reward_2x_trumpet"},
                                {"reward_3x", "reward_chest_3x", "reward_3x_trumpet"}};
constexpr auto RewardChestSoundId = "reward_chest";

const Fanfare& FanfareFor(const RewardSet& rewardSet) {
    return Fanfares[std::min(rewardSet.Rewards.size(), std::size(Fanfares)) - 1];
}

}  // namespace

void RewardPopup::Construct(const ShopModel& shopModel, IWorldBonusesService& bonusesService,
                            ICurrentWorldDataProvider& dataProvider, ICardsService& cardsService) {
    _shopModel = &shopModel;
    _bonusesService = &bonusesService;
    _dataProvider = &dataProvider;
    _cardsService = &cardsService;
}

RewardPopup* RewardPopup::Init(const RewardInfo& reward, const std::string& placement, const std::string& sourceId) {
    return Init(RewardSet{{reward}}, placement, sourceId);
}

RewardPopup* RewardPopup::Init(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId) {
    if (rewardSet.IsEmpty()) {
        CloseButtonEventHandler();
    } else if (rewardSet.Rewards.size() == 1 && rewardSet.First().NeedsOpening()) {
        Unpack({rewardSet.First(), placement, sourceId});
    } else {
        Present(rewardSet, placement, sourceId);
        _animator->Play(FanfareFor(rewardSet).state);
        feedback::Play(FanfareFor(rewardSet).sound, true);
    }
    return this;
}

void RewardPopup::CloseButtonEventHandler() {
    if (_queue.empty()) {
        BasePopup::CloseButtonEventHandler();
        return;
    }
    const Unopened next = _queue.front();
    _queue.pop_front();
    Unpack(next);
}

void RewardPopup::Present(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId) {
    const auto rewards = rewardSet.SortedRewards();
    RewardItemView::ShowAll(_rewardViews, rewards);
    for (const RewardInfo& reward : rewards) {
        if (reward.NeedsOpening()) {
            _queue.push_back({reward, placement, sourceId});
        }
    }
}

void RewardPopup::Unpack(const Unopened& item) {
    if (item.reward.RewardType == Reward::Chest) {
        OpenChest(item);
    } else {
        OpenPack(item.reward);
    }
}

void RewardPopup::OpenChest(const Unopened& chest) {
    const ChestKind kind = ChestKind::Of(chest.reward.RewardItemId);
    const double income = _dataProvider->CurrentWorldState().BasePassiveIncomePerSecond;
    const RewardSet contents = _shopModel->GetChestRewardTemplate(kind.grade)
                                   .EvaluateSet(income, static_cast<float>(chest.reward.RewardValue));
    _bonusesService->ApplyRewards(contents, false, chest.placement.empty() ? "chest" : chest.placement,
                                  chest.sourceId.empty() ? "open chest" : chest.sourceId, {});

    _chestBody->SetSource(kind.body);
    _chestTop->SetSource(kind.top);
    Present(contents, chest.placement, chest.sourceId);
    _animator->Play(FanfareFor(contents).chestState);
    feedback::Play(RewardChestSoundId, true);
}

void RewardPopup::OpenPack(const RewardInfo& pack) {
    _cardsService->OpenCardsPack(CollectibleCardsModel::PackIndexOf(pack.RewardItemId));
    if (_queue.empty()) {
        BasePopup::CloseButtonEventHandler();
    } else {
        _routines.Restart(GoOnAfterPack());
    }
}

Task<> RewardPopup::GoOnAfterPack() {
    co_await NextFrame();
    co_await WaitWhile([this] { return _uiService->Popups().IsOpened<OpenCardsChestPopup>(); });
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_reward_popup.cpp"
