#pragma once

#include "core/shop/shop_model.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The prize of one sector: a booster, and how many when there are several.
class BoosterItemView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(QQuickItem, counterRoot)
    TARVELON_FIELD(Label, counterValue)

public:
    using Behaviour::Behaviour;

    void Construct(const ShopModel& shopModel) { _shopModel = &shopModel; }
    void Init(const RewardTemplate::RewardTemplateRecord& record);

private:
    const ShopModel* _shopModel = nullptr;
};

}  // namespace tarvelon
