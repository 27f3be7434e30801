/*
 * Gives the sections of the main screen their services and the helpers they share. Construct has
 * to run first, because the helpers reach through the pointers it stores, and a FadingScreen has
 * to be found above the section, since its input block is read without a null check.
 */
#include "ui/main_screen/hud_section.h"

#include "view/templates.h"

namespace tarvelon {

void HudSection::Construct(UIService& uiService, IGameStateDataProvider& gameState,
                           ICutscenesService& cutscenesService) {
    _uiService = &uiService;
    _gameState = &gameState;
    _cutscenesService = &cutscenesService;
    _screen = FindAbove<FadingScreen>(this);
}

Task<> HudSection::WaitForClearScreen() {
    // Both conditions have to be clear in the same check, so a popup opened during a cut-scene
    // prolongs the wait.
    co_await WaitWhile(
        [this] { return Popups().OpenedCount() > 0 || _cutscenesService->IsCutSceneRunningOrLoading(); });
}

void HudSection::Bind(Button* button, std::function<void()> action) {
    button->OnClick(this, [this, action = std::move(action)] {
        // Tested at the click and not at binding, so one binding follows every later change of the
        // block.
        if (!IsInputBlocked()) {
            RunGuarded(action);
        }
    });
}

void HudSection::ShowCount(QQuickItem* bubble, Label* text, int count) {
    bubble->setVisible(count > 0);
    text->SetText(std::to_string(count));
}

}  // namespace tarvelon

#include "moc_hud_section.cpp"
