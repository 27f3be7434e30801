#pragma once

#include "core/rewards/reward_set.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class RewardPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const RewardInfo&, const std::string&, const std::string&) {}
    void Init(const RewardSet&, const std::string&, const std::string&) {}
};

}  // namespace tarvelon
