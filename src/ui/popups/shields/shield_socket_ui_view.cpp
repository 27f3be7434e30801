/*
 * Adds a lock and a drop target to the plain shield view. A drop on an open socket changes only
 * the service; ShieldsPopup hears of the change and then calls SetShield and PlayShieldEquip here.
 */
#include "ui/popups/shields/shield_socket_ui_view.h"

#include "engine/log.h"
#include "ui/popups/shields/shield_socket_unlock_popup.h"
#include "ui_framework/feedback.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void ShieldSocketUIView::UpdateView() {
    ShieldUIView::UpdateView();
    _lockedViewRoot->setVisible(!_shieldsService->IsSocketUnlocked(_socketIndex));
}

// True means that the drop was dealt with, not that a shield was equipped: a locked socket also
// returns true after its offer, which ends the caller's search.
bool ShieldSocketUIView::DropShield(const std::string& shieldId, QPointF screenPosition) {
    if (!Image().contains(Image().mapFromScene(screenPosition))) {
        return false;
    }
    if (!_shieldsService->IsSocketUnlocked(_socketIndex)) {
        OfferUnlock();
        return true;
    }
    log::Info("On drop request");
    // A shield dropped on the socket that already holds it changes nothing, but still counts as
    // handled.
    if (_shieldsService->GetEquippedShieldId(_socketIndex) != shieldId) {
        _shieldsService->SetEquippedShieldId(shieldId, _socketIndex);
    }
    return true;
}

void ShieldSocketUIView::PlayShieldEquip() {
    _animator->SetTrigger("Activate");
    feedback::Play(_equipSound, true);
}

void ShieldSocketUIView::Awake() {
    ShieldUIView::Awake();
    _unlockSocketBtn->OnClick(this, &ShieldSocketUIView::OfferUnlock);
}

void ShieldSocketUIView::OfferUnlock() {
    feedback::Play(_lockedSound, true);
    _uiService->Popups().Show<ShieldSocketUnlockPopup>()->Init(_socketIndex);
}

}  // namespace tarvelon

#include "moc_shield_socket_ui_view.cpp"
