#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class WatchADForPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitDoubleTap() {}
    void InitDoublePrayers() {}
    void InitBonusIncome() {}
    void InitBooster(const std::string&) {}
};

}  // namespace tarvelon
