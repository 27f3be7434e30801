#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class MemesPackOfferPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateView() {}
};

}  // namespace tarvelon
