#pragma once

#include "core/cards/collectible_cards_model.h"
#include "ui/popups/rewards/reward_item_view.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// Celebrates a completed set. The gold is already paid.
class CardsSetRewardPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(RewardItemView, firstReward)
    TARVELON_FIELD(Sprite, setIcon)
    TARVELON_FIELD(Label, setName)
    /// The template lets the backdrop close the popup only while this shows.
    TARVELON_FIELD(QQuickItem, readyToCloseHolder)

public:
    void Construct(const CollectibleCardsModel& model) { _model = &model; }

    void Init(std::string_view cardSetId);

private:
    Task<> AllowCloseLater();

    const CollectibleCardsModel* _model = nullptr;
};

}  // namespace tarvelon
