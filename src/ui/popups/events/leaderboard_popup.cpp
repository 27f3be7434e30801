/*
 * Fills the standings from the event's leaderboard each time the popup is enabled. With a
 * leaderboard, Fill sizes the row list to the record count, gives each row its place, record and
 * prize, and repeats the player's record in the separate row. Without one, the list is emptied and
 * that row is hidden.
 */
#include "ui/popups/events/leaderboard_popup.h"

#include "core/events/i_event_data_provider.h"
#include "core/events/tarvelon_event_model.h"
#include "core/state/tarvelon_event_state.h"
#include "engine/log.h"

namespace tarvelon {

void LeaderboardPopup::OnEnable() {
    if (const ILeaderboard* const leaderboard = _eventDataProvider->ActiveEventLeaderboard()) {
        Fill(*leaderboard);
    } else {
        // The row count picks the word in the message, so it is read before the resize below
        // clears it.
        log::Error("Cannot {} LeaderboardPopup due to empty leaderboard!",
                   _recordViews.size() == 0 ? "init" : "update");
        _recordViews.Resize(0, _recordPrototype, _recordsRoot);
        _playerRecord->setVisible(false);
    }
}

void LeaderboardPopup::Fill(const ILeaderboard& leaderboard) {
    const std::vector<RewardSet>& prizes = _eventDataProvider->ActiveEventState()->FirstPlacesRewards;
    _eventScoreIcon->SetSource(_eventDataProvider->ActiveEventModel()->ScoreItemReference);
    _recordViews.Resize(leaderboard.RecordsCount(), _recordPrototype, _recordsRoot);
    _playerRecord->setVisible(true);
    for (int position = 0; position < leaderboard.RecordsCount(); ++position) {
        const LeaderboardUserRecord record = leaderboard.GetRecord(position);
        // With three prize sets, position 3 falls past the end and gets an empty set.
        const RewardSet prize = position < std::ssize(prizes) ? prizes[position] : RewardSet();
        _recordViews[position]->Init(position + 1, record, prize);
        if (record.IsPlayer()) {
            _playerRecord->Init(position + 1, record, prize);
        }
    }
    _scroll->SetOffset(0);
}

}  // namespace tarvelon

#include "moc_leaderboard_popup.cpp"
