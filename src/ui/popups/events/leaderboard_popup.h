#pragma once

#include <QQmlComponent>

#include "ui/popups/events/leaderboard_record_ui_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"
#include "view/widgets/scroll_view.h"

namespace tarvelon {

class IEventDataProvider;

/// The running event's standings and prizes, filled afresh at every opening.
class LeaderboardPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQuickItem, recordsRoot)
    TARVELON_FIELD(QQmlComponent, recordPrototype)
    TARVELON_FIELD(ScrollView, scroll)
    TARVELON_FIELD(Sprite, eventScoreIcon)
    /// The player's own row once more, always in view.
    TARVELON_FIELD(LeaderboardRecordUIView, playerRecord)

public:
    void Construct(IEventDataProvider& eventDataProvider) { _eventDataProvider = &eventDataProvider; }

protected:
    void OnEnable() override;

private:
    void Fill(const ILeaderboard& leaderboard);

    IEventDataProvider* _eventDataProvider = nullptr;
    RowList<LeaderboardRecordUIView> _recordViews;
};

}  // namespace tarvelon
