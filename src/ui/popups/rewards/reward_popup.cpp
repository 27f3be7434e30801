/*
 * Shows received rewards and works through those that still need opening. Init sends a lone chest
 * or pack straight to Unpack, and other sets through Present, which fills the slots and passes the
 * rewards to the queue. Closing takes the next item from that queue. A chest is rolled, paid and
 * presented in turn, while a pack is handed to the cards service. The popup really closes once the
 * queue has nothing left.
 */
#include "ui/popups/rewards/reward_popup.h"

#include "core/state/tarvelon_world_state.h"
#include "ui/popups/cards/open_cards_chest_popup.h"
#include "ui/popups/rewards/chest_kind.h"
#include "ui_framework/feedback.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

// The sound goes with the plain state alone; a chest plays RewardChestSoundId whatever it holds.
struct Fanfare {
    const char* state;
    const char* chestState;
    const char* sound;
};

/// By the number of rewards.
constexpr Fanfare Fanfares[] = {{"reward", "reward_chest", "reward_trumpet"},
                                {"reward_2x", "reward_chest_2x", "reward_2x_trumpet"},
                                {"reward_3x", "reward_chest_3x", "reward_3x_trumpet"}};
constexpr auto RewardChestSoundId = "reward_chest";

/// More rewards than slots have no fanfare.
const Fanfare* FanfareFor(const RewardSet& rewardSet) {
    const std::size_t count = rewardSet.Rewards.size();
    // The lower bound matters too: the count is unsigned, so for an empty set count - 1 would wrap
    // round to a huge index.
    return count >= 1 && count <= std::size(Fanfares) ? &Fanfares[count - 1] : nullptr;
}

}  // namespace

void RewardPopup::Construct(const ShopModel& shopModel, IWorldBonusesService& bonusesService,
                            ICurrentWorldDataProvider& dataProvider, ICardsService& cardsService,
                            UnopenedRewards& unopened) {
    _shopModel = &shopModel;
    _bonusesService = &bonusesService;
    _dataProvider = &dataProvider;
    _cardsService = &cardsService;
    _queue = &unopened;
}

RewardPopup* RewardPopup::Init(const RewardInfo& reward, const std::string& placement, const std::string& sourceId) {
    return Init(RewardSet{{reward}}, placement, sourceId);
}

RewardPopup* RewardPopup::Init(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId) {
    if (rewardSet.IsEmpty()) {
        // An empty set acts like a tap on close: it opens what is still queued, or shuts the
        // popup.
        CloseButtonEventHandler();
    } else if (rewardSet.Rewards.size() == 1 && rewardSet.First().NeedsOpening()) {
        Unpack({rewardSet.First(), placement, sourceId});
    } else {
        Present(rewardSet, placement, sourceId);
        if (const Fanfare* fanfare = FanfareFor(rewardSet)) {
            _animator->Play(fanfare->state);
            feedback::Play(fanfare->sound, true);
        } else {
            // Without an appear state the rewards are simply there.
            _rewardsRow->setScale(1);
        }
    }
    return this;
}

void RewardPopup::InitUnopened() {
    // Clears the slots first, because a pack does not fill them and earlier rewards would stay in
    // view.
    RewardItemView::ShowAll(_rewardViews, {});
    CloseButtonEventHandler();
}

void RewardPopup::CloseButtonEventHandler() {
    // Takes one item per close, so the base class gets to close the popup only when nothing is
    // waiting.
    if (const auto next = _queue->TakeNext()) {
        Unpack(*next);
    } else {
        BasePopup::CloseButtonEventHandler();
    }
}

void RewardPopup::Present(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId) {
    // Slots and queue are given the same sorted rewards, including those for which there is no
    // slot.
    const auto rewards = rewardSet.SortedRewards();
    RewardItemView::ShowAll(_rewardViews, rewards);
    _queue->Add(rewards, placement, sourceId);
}

void RewardPopup::Unpack(const Unopened& item) {
    if (item.Reward.RewardType == Reward::Chest) {
        OpenChest(item);
    } else {
        OpenPack(item.Reward);
    }
}

void RewardPopup::OpenChest(const Unopened& chest) {
    const ChestKind kind = ChestKind::Of(chest.Reward.RewardItemId);
    // Read at the moment of opening, so a chest that has waited in the queue is valued by today's
    // income, not by that of when it was won.
    const double income = _dataProvider->CurrentWorldState().BasePassiveIncomePerSecond;
    const RewardSet contents = _shopModel->GetChestRewardTemplate(kind.grade)
                                   .EvaluateSet(income, static_cast<float>(chest.Reward.RewardValue));
    _bonusesService->ApplyRewards(contents, false, chest.Placement.empty() ? "chest" : chest.Placement,
                                  chest.SourceId.empty() ? "open chest" : chest.SourceId, {});

    _chestBody->SetSource(kind.body);
    _chestTop->SetSource(kind.top);
    Present(contents, chest.Placement, chest.SourceId);
    const Fanfare* fanfare = FanfareFor(contents);
    // Falls back to the state for one reward, so that a chest with, say, four rewards still has
    // its animation.
    _animator->Play(fanfare ? fanfare->chestState : Fanfares[0].chestState);
    feedback::Play(RewardChestSoundId, true);
}

void RewardPopup::OpenPack(const RewardInfo& pack) {
    _cardsService->OpenCardsPack(CollectibleCardsModel::PackIndexOf(pack.RewardItemId));
    // With nothing queued the popup can go at once; otherwise it has to stay open to carry on
    // after the cards.
    if (_queue->IsEmpty()) {
        BasePopup::CloseButtonEventHandler();
    } else {
        _routines.Restart(GoOnAfterPack());
    }
}

Task<> RewardPopup::GoOnAfterPack() {
    // Leaves the cards popup a frame to open. If it were not open yet, the wait below would end at
    // once and the next item would come too early.
    co_await NextFrame();
    co_await WaitWhile([this] { return _uiService->Popups().IsOpened<OpenCardsChestPopup>(); });
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_reward_popup.cpp"
