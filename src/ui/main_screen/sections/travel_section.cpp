/*
 * Handles the ways between worlds: the chapters button, the extra episodes button and the way back
 * home. What they show and open depends on whether the player is in the main world, and in the
 * main world a remote setting chooses between two chapter popups. Refresh sets the visibility of
 * the buttons, so it has to run again after a change of world.
 */
#include "ui/main_screen/sections/travel_section.h"

#include "core/remote_settings/remote_settings.h"
#include "ui/popups/chapters/chapters_all_popup.h"
#include "ui/popups/chapters/chapters_popup.h"
#include "ui/popups/dialogs/return_home_popup.h"
#include "ui/popups/episodes/extra_episodes_popup.h"

namespace tarvelon {

void TravelSection::Refresh() {
    const bool hasEpisodes = ExtraEpisodesButtonAvailable();
    _extraEpisodesBtn->setVisible(hasEpisodes);
    _extraEpisodeNotificationBubble->setVisible(hasEpisodes && _gameState->HasNewExtraWorlds());
    _extraEpisodesBackBtn->setVisible(!_dataProvider->IsMainWorld());
}

void TravelSection::Awake() {
    Bind(_chaptersBtn, [this] { OnChaptersButtonClick(); });
    Bind(_extraEpisodesBtn, [this] {
        // The bubble goes as soon as the list is opened; the next Refresh brings it back if the
        // game state still reports new worlds.
        _extraEpisodeNotificationBubble->setVisible(false);
        Popups().Show<ExtraEpisodesPopup>();
    });
    BindPopup<ReturnHomePopup>(_extraEpisodesBackBtn);
    _subscriptions += _gameState->ActiveWorldChanged.Subscribe(this, &TravelSection::OnActiveWorldChanged);

    // Outside the main world the chapters button opens ReturnHomePopup, so no chapter popup is
    // loaded ahead there.
    if (_dataProvider->IsMainWorld()) {
        remote_settings::Current().AllowMultCampaigns ? Preload<ChaptersAllPopup>() : Preload<ChaptersPopup>();
    }
}

bool TravelSection::ExtraEpisodesButtonAvailable() const {
    // All four conditions must hold for a beginner. World 0 in run 0 below the threshold chapter
    // hides the button, while run 1 of the same world shows it even at chapter 0, and so does any
    // other world outside an event.
    const bool isJustStarting = _dataProvider->IsMainWorld() && _dataProvider->CurrentWorldId() == 0 &&
                                _dataProvider->CurrentWorldState().RunIndex == 0 &&
                                _dataProvider->CurrentChapterId() < ShowExtraEpisodesButtonFromChapterIndex;
    return !_dataProvider->IsEvent() && !isJustStarting;
}

void TravelSection::OnChaptersButtonClick() {
    if (!_dataProvider->IsMainWorld()) {
        Popups().Show<ReturnHomePopup>();
    } else if (remote_settings::Current().AllowMultCampaigns) {
        // This tests the same setting as the preload in Awake; the two must agree, or the popup
        // loaded ahead is not the one opened.
        Popups().Show<ChaptersAllPopup>()->FocusOnCurrentOrNextIfAvailableChapter();
    } else {
        Popups().Show<ChaptersPopup>()->FocusOnCurrentOrNextIfAvailableChapter();
    }
}

void TravelSection::OnActiveWorldChanged() {
    if (_dataProvider->IsMainWorld() && remote_settings::Current().AllowMultCampaigns) {
        Preload(&ChaptersPopup::ReinitCurrentCampaignState);
    }
}

}  // namespace tarvelon

#include "moc_travel_section.cpp"
