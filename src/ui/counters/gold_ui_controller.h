/*
 * Declares a counter that keeps no copy of the amount it shows, so the wallet remains the single
 * source.
 */
#pragma once

#include "core/shop/i_shop_service.h"
#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The player's gold, and the button that leads to more.
class GoldUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Label, currentValue)
    TARVELON_FIELD(Button, addButton)

public:
    void Construct(IShopService& shopService, UIService& uiService);

protected:
    void Awake() override;

private:
    void Redraw();

    // Neither service is owned. Both are null until `Construct`, and `Awake` uses them without a
    // test, so `Construct` has to come first.
    IShopService* _shopService = nullptr;
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
