#pragma once

#include "core/rewards/reward_set.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class FinishEventPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(int /*eventWorldId*/, int /*playerPlace*/, const RewardSet&) {}
};

}  // namespace tarvelon
