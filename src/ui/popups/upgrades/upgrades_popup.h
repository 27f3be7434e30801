#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class UpgradesPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static void SetDirty() {}
    void InitUpgradesSafe() {}
};

}  // namespace tarvelon
