/*
 * Joins two sources for one booster: the shop model describes it, and the current world knows how
 * long its bonus still runs.
 */
#pragma once

#include "core/shop/shop_model.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// Describes a booster, and counts down the bonus that it has started.
class BoosterInfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, header)
    TARVELON_FIELD(Label, description)
    TARVELON_FIELD(ButtonTimer, timer)

public:
    void Construct(const ShopModel& shopModel, ICurrentWorldDataProvider& world) {
        _shopModel = &shopModel;
        _world = &world;
    }
    // Call after Construct, and again for another booster, as the popup does not remember which
    // one it shows.
    void Init(Booster booster);

private:
    const ShopModel* _shopModel = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
};

}  // namespace tarvelon
