#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class CardsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tarvelon
