#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class HolinessPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tarvelon
