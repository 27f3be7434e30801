#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class CollectiblesPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void RebuildContentSafe() {}
};

}  // namespace tarvelon
