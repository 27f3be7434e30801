#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class HeavenlyPrayerPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitView() {}
};

}  // namespace tarvelon
