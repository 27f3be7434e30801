#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/rewards/unopened_rewards.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/animation/animator.h"

namespace tarvelon {

/// Shows rewards that the player has just received. They come already paid, except for chests and card packs: those
/// wait in a queue, and each close opens the next one until none is left.
class RewardPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Animator, animator)
    TARVELON_LIST(RewardItemView, rewardViews)
    TARVELON_FIELD(Sprite, chestBody)
    TARVELON_FIELD(Sprite, chestTop)
    TARVELON_FIELD(QQuickItem, rewardsRow)

public:
    void Construct(const ShopModel& shopModel, IWorldBonusesService& bonusesService,
                   ICurrentWorldDataProvider& dataProvider, ICardsService& cardsService, UnopenedRewards& unopened);

    /// A chest or a pack that comes alone is opened at once.
    RewardPopup* Init(const RewardInfo& reward, const std::string& placement, const std::string& sourceId);
    RewardPopup* Init(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId);
    /// Begins with the queue: for what was won elsewhere, or was left in it by a cut-scene or a closed game.
    void InitUnopened();

    void CloseButtonEventHandler() override;

private:
    using Unopened = UnopenedRewards::Item;

    /// Fills the slots, and queues whatever needs opening, also beyond the slots.
    void Present(const RewardSet& rewardSet, const std::string& placement, const std::string& sourceId);
    void Unpack(const Unopened& item);
    void OpenChest(const Unopened& chest);
    void OpenPack(const RewardInfo& pack);
    Task<> GoOnAfterPack();

    const ShopModel* _shopModel = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
    ICurrentWorldDataProvider* _dataProvider = nullptr;
    ICardsService* _cardsService = nullptr;
    UnopenedRewards* _queue = nullptr;
};

}  // namespace tarvelon
