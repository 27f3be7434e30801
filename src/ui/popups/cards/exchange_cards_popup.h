#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// Trades duplicate cards for chests. Its rows, one for each rarity, do the work.
class ExchangeCardsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tarvelon
