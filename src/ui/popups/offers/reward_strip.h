#pragma once

#include <QQmlComponent>

#include "core/rewards/reward_set.h"
#include "view/behaviour.h"

namespace tarvelon {

/// What an offer grants, side by side, with a separator between two rewards.
class RewardStrip : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardStripBase)
    TARVELON_FIELD(QQuickItem, row)
    TARVELON_FIELD(QQmlComponent, rewardItem)
    TARVELON_FIELD(QQmlComponent, rewardsSeparator)

public:
    using Behaviour::Behaviour;

    /// Once: what an offer grants never changes.
    void Init(const RewardSet& rewards);
};

}  // namespace tarvelon
