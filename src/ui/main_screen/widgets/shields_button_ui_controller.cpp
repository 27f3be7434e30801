/*
 * Keeps a button in step with the shield service: what it shows is worked out afresh by one
 * redraw, which runs once at start and again after an unlock, a change of equipment or the closing
 * of a window.
 */
#include "ui/main_screen/widgets/shields_button_ui_controller.h"

#include "ui/popups/shields/shields_popup.h"

namespace tarvelon {

void ShieldsButtonUIController::Construct(UIService& uiService, IShieldsService& shieldsService) {
    _uiService = &uiService;
    _shieldsService = &shieldsService;
}

void ShieldsButtonUIController::Awake() {
    // Taken before the first redraw, which may overwrite the source; read later, it could be a
    // shield's icon.
    _emptySocketArt = _image->Source();
    _button->OnClick(this, [this] { _uiService->Popups().Show<ShieldsPopup>(); });
    _subscriptions += _shieldsService->NewShieldUnlocked.Subscribe(this, &ShieldsButtonUIController::Redraw);
    _subscriptions += _shieldsService->EquippedShieldChanged.Subscribe(this, &ShieldsButtonUIController::Redraw);
    _subscriptions += _uiService->Popups().WindowClosed.Subscribe(this, &ShieldsButtonUIController::Redraw);
    _tasks.Start(_uiService->Popups().Preload<ShieldsPopup>());
    Redraw();
}

void ShieldsButtonUIController::Redraw() {
    const auto* shield = _shieldsService->GetEquippedShieldModel(_socketIndex);
    _image->SetSource(shield ? shield->Icon : _emptySocketArt);
    _newBubble->setVisible(_shieldsService->NewShieldsCount() > 0);
}

}  // namespace tarvelon

#include "moc_shields_button_ui_controller.cpp"
