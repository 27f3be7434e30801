#pragma once

#include <span>

#include "core/rewards/reward_info.h"
#include "core/shields/shields_model.h"
#include "core/shop/shop_model.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// One reward as an icon and an amount, wherever rewards are listed.
class RewardItemView : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardItemViewBase)
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, value)
    TARVELON_VALUE(bool, addPlus, true)

public:
    using Behaviour::Behaviour;

    void Construct(const ShopModel& shopModel, const ShieldsModel& shieldsModel);
    /// An empty reward is logged and changes nothing.
    void Init(const RewardInfo& reward);

    /// Shows as many of the rewards as there are views, and hides the views that are left over.
    static void ShowAll(const QList<RewardItemView*>& views, std::span<const RewardInfo> rewards);

private:
    void Show(std::string_view icon, qreal iconScale, const std::string& amount = {});
    std::string BoosterIcon(const std::string& boosterId) const;
    std::string ShieldIcon(const std::string& shieldId) const;

    const ShopModel* _shopModel = nullptr;
    const ShieldsModel* _shieldsModel = nullptr;
};

}  // namespace tarvelon
