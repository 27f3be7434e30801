/*
 * Works out the event score an upgrade offers, shows it on a badge, and animates its collection.
 * Show hides the badge when there is no score. PlayEventScoreTransition starts several Fly tasks,
 * each of which carries its own copy of the icon to the main screen's counter and then removes it.
 */
#include "ui/popups/upgrades/event_score_badge.h"

#include "engine/waits.h"
#include "ui/main_screen/main_screen_ui_controller.h"
#include "ui_framework/feedback.h"
#include "view/animation/tween.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

/// Where `item` must lie for its middle to cover that of `other`.
QPointF PositionOver(const QQuickItem& item, const QQuickItem& other) {
    // Works in the coordinates of the item's parent, so the item must have one. If the other's
    // middle maps to (200, 100), an item of 40 by 40 goes to (180, 80).
    return item.parentItem()->mapFromItem(&other, other.boundingRect().center()) - item.boundingRect().center();
}

}  // namespace

int EventScoreAt(const ICurrentWorldDataProvider& world, const IEventDataProvider& events,
                 const TarvelonUpgradeInfo& upgrade, int level) {
    // At the maximum level no threshold is left to reach, so the score is 0 even in an event.
    const auto* event = world.IsEvent() && level < upgrade.MaxLevel ? events.ActiveEventModel() : nullptr;
    return event ? event->GetRewardScore(upgrade.Id, upgrade.GetProgressThresholdRangeIndex(level)) : 0;
}

void EventScoreBadge::Construct(ICurrentWorldDataProvider& world, IEventDataProvider& events, UIService& uiService) {
    _world = &world;
    _events = &events;
    _uiService = &uiService;
}

void EventScoreBadge::Show(const TarvelonUpgradeInfo& upgrade, int level) {
    const int score = EventScoreAt(*_world, *_events, upgrade, level);
    setVisible(score > 0);
    if (score > 0) {
        // A score above 0 can only come from an active event, so the model is there.
        _eventItemIcon->SetSource(_events->ActiveEventModel()->ScoreItemReference);
        _eventRewardValue->SetText(std::to_string(score));
    }
}

void EventScoreBadge::PlayEventScoreTransition() {
    feedback::Play("event_rewardFlag_collect", true);
    for (int i = 0; i < EventScoreObjectsCount; ++i) {
        // The five copies set out at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
        _tasks.Start(Fly(i * EventScoreObjectSpawnTimeout));
    }
}

Task<> EventScoreBadge::Fly(double delay) {
    co_await Delay(delay);
    // Looked up after the wait, since the screen may have changed meanwhile.
    const auto* screen = _uiService->Screens().Get<MainScreenUIController>();
    if (!screen) {
        co_return;
    }
    // The pointer destroys the copy when the coroutine ends.
    const std::unique_ptr<Sprite, decltype(&Destroy)> copy(Spawn<Sprite>(_flyingItem, _uiService->Canvas()), Destroy);
    copy->SetSource(_eventItemIcon->Source());
    copy->setPosition(PositionOver(*copy, *_eventItemIcon));
    const QPointF target = PositionOver(*copy, *screen->EventScoreTarget());
    tween::To(copy.get(), "x", target.x(), EventScoreAnimationDurationSec);
    tween::To(copy.get(), "y", target.y(), EventScoreAnimationDurationSec);
    tween::To(copy.get(), "scale", EventScoreAnimationFinalScale, EventScoreAnimationDurationSec);
    // The tweens run on their own, so the copy has to be kept alive until they are done.
    co_await Delay(EventScoreAnimationDurationSec);
    tween::To(copy.get(), "opacity", 0.0, EventScoreHideAnimationDurationSec);
    co_await Delay(EventScoreHideAnimationDurationSec);
}

}  // namespace tarvelon

#include "moc_event_score_badge.cpp"
