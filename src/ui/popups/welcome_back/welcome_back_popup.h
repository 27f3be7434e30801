#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class WelcomeBackPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(double /*duration*/, double /*income*/) {}
};

}  // namespace tarvelon
