/*
 * Shows a shield's card and, unless it is only for information, lets the player put it in a
 * socket. Init prepares the view and preselects a socket, a tap on a socket button changes the
 * selection, and Equip sends the result to the service and closes the popup.
 */
#include "ui/popups/shields/shield_view_popup.h"

#include "ui_framework/windows/ui_service.h"
#include "view/animation/tween.h"

namespace tarvelon {

void ShieldViewPopup::Init(std::string_view shieldId, bool /*isReward*/, bool justInfo) {
    _shieldView->SetShield(shieldId);
    _shieldView->setScale(_startScale);
    tween::To(_shieldView, "scale", 1.0, _scaleAnimationDuration);
    _closeButton->setVisible(justInfo);
    _equipButton->setVisible(!justInfo);
    // Hidden first, because the information mode never reaches UpdateSocketsView, which is what
    // shows it.
    _socketsRoot->setVisible(false);
    if (!justInfo) {
        UpdateSocketsView();
    }
}

void ShieldViewPopup::Awake() {
    _equipButton->OnClick(this, &ShieldViewPopup::Equip);
    for (int socket = 0; socket < IShieldsService::SocketsCount(); ++socket) {
        // Button lists are indexed by socket number, so the template must supply one for each
        // socket.
        _selectSocketButtons[socket]->OnClick(this, [this, socket] { SetSelectedSocket(socket); });
    }
}

void ShieldViewPopup::UpdateSocketsView() {
    int openCount = 0;
    for (int socket = 0; socket < IShieldsService::SocketsCount(); ++socket) {
        const bool isOpen = socket == 0 || _shieldsService->IsSocketUnlocked(socket);
        const auto* const held = _shieldsService->GetEquippedShieldModel(socket);
        _selectSocketButtons[socket]->setVisible(isOpen);
        _socketContents[socket]->SetSource(held ? held->Icon : "");
        openCount += isOpen;
    }
    // A single open socket leaves nothing to choose. With sockets 0 and 2 open the row is shown,
    // and if 0 is full and 2 is empty, 2 is preselected.
    _socketsRoot->setVisible(openCount > 1);
    SetSelectedSocket(FirstFreeSocket());
}

// With every socket full, the first gives way.
int ShieldViewPopup::FirstFreeSocket() const {
    for (int socket = 0; socket < IShieldsService::SocketsCount(); ++socket) {
        if (_shieldsService->IsSocketUnlocked(socket) && _shieldsService->GetEquippedShieldId(socket).empty()) {
            return socket;
        }
    }
    return 0;
}

void ShieldViewPopup::Equip() {
    if (const auto* const shield = _shieldView->ShieldData()) {
        _shieldsService->SetEquippedShieldId(shield->ShieldId, _selectedSocket);
    }
    _uiService->Popups().Close(this);
}

}  // namespace tarvelon

#include "moc_shield_view_popup.cpp"
