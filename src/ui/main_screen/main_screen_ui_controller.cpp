/*
 * Has the sections refresh when the chapter or world changes or the application regains focus, and
 * opens the reward popup on request. The subscriptions last from OnEnable to OnDisable, so changes
 * in between are not heard while the screen is disabled. OnEnable makes up for that with a full
 * refresh before it starts the fade.
 */
#include "ui/main_screen/main_screen_ui_controller.h"

#include "ui/main_screen/hud_section.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui/popups/upgrades/upgrades_popup.h"
#include "view/templates.h"

namespace tarvelon {

void MainScreenUIController::Construct(ICurrentWorldDataProvider& dataProvider, IGameStateDataProvider& gameState) {
    _dataProvider = &dataProvider;
    _gameState = &gameState;
}

void MainScreenUIController::UpdateScreenState() {
    // The sections are looked up on each call, so a new one needs no registering here.
    std::ranges::for_each(FindAll<HudSection>(this), &HudSection::Refresh);
}

void MainScreenUIController::MarkUpgradesStale() {
    // A static call, so it needs no open popup.
    UpgradesPopup::SetDirty();
}

void MainScreenUIController::ShowReward(const RewardInfo& reward, const std::string& placement,
                                        const std::string& sourceId) {
    _uiService->Popups().Show<RewardPopup>()->Init(reward, placement, sourceId);
}

void MainScreenUIController::OnEnable() {
    _whileActive += _dataProvider->WorldChapterChanged.Subscribe(this, &MainScreenUIController::UpdateScreenState);
    _whileActive += _gameState->ActiveWorldChanged.Subscribe(this, &MainScreenUIController::UpdateScreenState);
    UpdateScreenState();
    AnimateAppearance(true);
}

void MainScreenUIController::OnApplicationFocus(bool hasFocus) {
    // A return from a pause comes through here too, so one resume may refresh twice, and each
    // section's Refresh has to bear repeating.
    if (hasFocus) {
        UpdateScreenState();
    }
}

}  // namespace tarvelon

#include "moc_main_screen_ui_controller.cpp"
