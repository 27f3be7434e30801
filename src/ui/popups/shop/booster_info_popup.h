#pragma once

#include "core/shop/shop_items.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class BoosterInfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(Booster) {}
};

}  // namespace tarvelon
