#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class OpenCardsChestPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const std::vector<std::string>&) {}
};

}  // namespace tarvelon
