/*
 * Declares the HUD section for timed events, which splits its waiting work in two: invitations go
 * into _announcement and results into the inherited task scope, so that an event's end can cancel
 * the one without the other. The services come through Construct and are borrowed.
 */
#pragma once

#include <optional>

#include "ads/i_ads_service.h"
#include "core/events/i_event_data_provider.h"
#include "ui/main_screen/hud_section.h"
#include "ui_framework/widgets/button_timer.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// Timed events from the outside: their announcement, the button that leads into them, their end, and the shields
/// that the first one brings.
class EventSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, eventButton)
    TARVELON_FIELD(Sprite, eventButtonIcon)
    TARVELON_FIELD(ButtonTimer, eventTimer)
    TARVELON_FIELD(QQuickItem, eventBubbleRoot)
    TARVELON_FIELD(QQuickItem, eventItemsRoot)
    TARVELON_FIELD(Button, leaderboardButton)
    TARVELON_FIELD(Button, eventRewardsButton)
    TARVELON_FIELD(QQuickItem, shieldsButton)

public:
    // Seconds during which further taps on the event button are ignored, counted from the last
    // accepted one.
    static constexpr double EventButtonClickTimeout = 5;

    void Construct(IEventDataProvider& events, IAdsService& adsService);

    void Refresh() override;

protected:
    void Awake() override;

private:
    void ShowEventItems();
    void ShowEventButton(bool isNew);
    void OnEventButtonClick();
    void OnNewEventStarted();
    Task<> ShowNewEventPopupWhenReady();
    void OnEventFinished(int eventWorldId, int playerPlace, const RewardSet& rewards);
    Task<> ShowFinishEventPopupWhenReady(int eventWorldId, int playerPlace, RewardSet rewards);
    void UpdateShieldsButtonVisibility();
    void ShowShieldsInfoPopupIfNeeded();

    IEventDataProvider* _events = nullptr;
    IAdsService* _adsService = nullptr;
    // Time of the last accepted tap, in engine::Time() seconds. It is empty before the first tap
    // and again once the invitation has been shown.
    std::optional<double> _lastEventBtnClickTime;
    TaskScope _announcement;
};

}  // namespace tarvelon
