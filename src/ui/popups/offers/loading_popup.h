#pragma once

#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Keeps the player's taps away while an offer is being taken.
class LoadingPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, message)
};

}  // namespace tarvelon
