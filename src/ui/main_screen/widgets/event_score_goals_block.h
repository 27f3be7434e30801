#pragma once

#include "core/events/i_event_data_provider.h"
#include "core/state/tarvelon_event_state.h"
#include "ui/kit/gauge.h"
#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/windows/ui_service.h"
#include "view/animation/animator.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// How many of an event's stages are passed, with the share of the next one as the fraction.
float StagesPassed(const TarvelonEventState& state);

/// One stage on the event's bar: its target, or a check mark once its reward is taken.
class MainScreenEventGoalScore : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, value)
    TARVELON_FIELD(QQuickItem, checkmark)

public:
    void Init(int targetScore, bool isGathered);
    void SetGathered(bool isGathered = true);
};

/// The score of the event that the player is in, its stages and its time left. New score shows only when the icons
/// that carry it have arrived.
class EventScoreGoalsBlock : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Gauge, eventProgressFill)
    TARVELON_FIELD(Sprite, eventItemIcon)
    TARVELON_FIELD(Label, currentScore)
    TARVELON_FIELD(QQuickItem, rewardsCounter)
    TARVELON_FIELD(ButtonTimer, eventTimer)
    TARVELON_FIELD(Animator, collectAnimator)
    TARVELON_LIST(MainScreenEventGoalScore, eventScoreTargets)
    TARVELON_VALUE(float, collectAnimationTimeout, 0.6f)
    TARVELON_VALUE(float, addScoreTimeout, 0.25f)

public:
    void Construct(UIService& uiService, IEventDataProvider& events);

    void UpdateState();
    float CalcProgressFill() const;

protected:
    void OnEnable() override;
    void OnDisable() override { _whileActive.Clear(); }

private:
    Task<> CollectScore();
    void UpdateStages(const TarvelonEventState& state);

    UIService* _uiService = nullptr;
    IEventDataProvider* _events = nullptr;
    Subscriptions _whileActive;
};

}  // namespace tarvelon
