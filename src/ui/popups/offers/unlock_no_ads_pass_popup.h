#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// Tells the player that the pass is theirs.
class UnlockNoAdsPassPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tarvelon
