#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class StartNewEventPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int /*eventWorldId*/) {}
};

}  // namespace tarvelon
