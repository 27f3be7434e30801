#pragma once

#include "core/events/i_event_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The event score that reaching an upgrade's next threshold earns; 0 outside events.
int EventScoreAt(const ICurrentWorldDataProvider& world, const IEventDataProvider& events,
                 const TarvelonUpgradeInfo& upgrade, int level);

/// Shows that score on an upgrade's row, and sends it flying to the counter when it is earned.
class EventScoreBadge : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, eventItemIcon)
    TARVELON_FIELD(Label, eventRewardValue)
    TARVELON_FIELD(QQmlComponent, flyingItem)

public:
    static constexpr double EventScoreAnimationDurationSec = 0.6;
    static constexpr double EventScoreHideAnimationDurationSec = 0.2;
    static constexpr double EventScoreAnimationFinalScale = 2;
    static constexpr int EventScoreObjectsCount = 5;
    static constexpr double EventScoreObjectSpawnTimeout = 0.1;

    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world, IEventDataProvider& events, UIService& uiService);

    void Show(const TarvelonUpgradeInfo& upgrade, int level);
    void PlayEventScoreTransition();

private:
    Task<> Fly(double delay);

    ICurrentWorldDataProvider* _world = nullptr;
    IEventDataProvider* _events = nullptr;
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
