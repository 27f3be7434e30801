#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class InfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Info { Prayers, Beads, AngelPrayers, Shields };
    void Init(Info) {}
};

}  // namespace tarvelon
