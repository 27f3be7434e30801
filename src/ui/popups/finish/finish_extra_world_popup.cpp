/*
 * Shows the closing art and the reward when enabled, then finishes the current world and switches
 * to the main one at the button's click.
 */
#include "ui/popups/finish/finish_extra_world_popup.h"

#include "services/mmp.h"
#include "ui/popups/chapters/world_travel.h"

namespace tarvelon {

void FinishExtraWorldPopup::Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& game,
                                      IAdsService& adsService) {
    _world = &world;
    _game = &game;
    _adsService = &adsService;
}

void FinishExtraWorldPopup::OnEnable() {
    const TarvelonWorldModel& model = _world->CurrentWorldModel();
    // The last chapter's view is used; a world without chapter views clears the picture.
    _finishArt->SetSource(model.ChapterViews.empty() ? "" : model.ChapterViews.back().Reference);
    // The reward shows at run index 0 and is hidden at any other.
    _rewardRoot->setVisible(_world->CurrentWorldState().RunIndex == 0);
    _rewardValue->SetText(std::to_string(model.FinishWorldReward));
}

void FinishExtraWorldPopup::OnFinishButtonClick() {
    // Finishing and reporting act on the current world, so both come before the switch.
    _world->FinishCurrentWorldAndGatherReward();
    mmp::world(_world->CurrentWorldId(), WorldType::Extra, mmp::TutorialAction::complete);
    CloseButtonEventHandler();
    SwitchWorldAfterAd(*_adsService, *_game, _game->MainWorldId());
}

}  // namespace tarvelon

#include "moc_finish_extra_world_popup.cpp"
