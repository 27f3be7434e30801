/*
 * Keeps the sockets and the shield list in step with the shields service. Awake builds the views
 * once, and OnEnable refills them and listens for changes until OnDisable. A drop is offered to
 * the sockets, the service is changed, and its event then redraws the views.
 */
#include "ui/popups/shields/shields_popup.h"

#include "ui/popups/prayers/info_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void ShieldsPopup::Awake() {
    _infoButton->OnClick(this, [this] { _uiService->Popups().Show<InfoPopup>()->Init(InfoPopup::Info::Shields); });
    _shieldViews.Resize(_shieldsService->Model().Shields.size(), _shieldTemplate, _shieldsRoot);
    for (ShieldDraggableUIView* view : _shieldViews) {
        _subscriptions += view->DropRequest.Subscribe(this, &ShieldsPopup::OnDropRequest);
    }
}

void ShieldsPopup::OnEnable() {
    // Changes made while the popup was disabled were not heard, so everything is read again before
    // subscribing.
    FillSockets();
    FillShields();
    _whileActive += _shieldsService->EquippedShieldChanged.Subscribe(this, &ShieldsPopup::OnEquippedShieldChanged);
    _whileActive += _shieldsService->NewSocketUnlocked.Subscribe(this, &ShieldsPopup::FillSockets);
}

void ShieldsPopup::OnDisable() {
    _whileActive.Clear();
}

void ShieldsPopup::FillSockets() {
    for (int socket = 0; socket < IShieldsService::SocketsCount(); ++socket) {
        _shieldSocketViews[socket]->SetShield(_shieldsService->GetEquippedShieldId(socket));
    }
}

void ShieldsPopup::FillShields() {
    std::size_t filled = 0;
    for (const auto& shield : _shieldsService->Model().Shields) {
        if (_shieldsService->IsShieldUnlocked(shield.ShieldId)) {
            _shieldViews[filled++]->SetShield(shield.ShieldId);
        }
    }
    // The rest are emptied, so no view keeps an old shield. With 10 shields and 3 unlocked, views
    // 0 to 2 are filled and 3 to 9 are cleared.
    while (filled < _shieldViews.size()) {
        _shieldViews[filled++]->SetShield({});
    }
}

void ShieldsPopup::OnDropRequest(const ShieldDraggableUIView& view, QPointF screenPosition) {
    for (ShieldSocketUIView* socket : _shieldSocketViews) {
        // ShieldData is not null here, because a view without a shield raises no DropRequest.
        if (socket->DropShield(view.ShieldData()->ShieldId, screenPosition)) {
            return;
        }
    }
}

void ShieldsPopup::OnEquippedShieldChanged(const std::string& shieldId, int socket) {
    _shieldSocketViews[socket]->SetShield(shieldId);
    _shieldSocketViews[socket]->PlayShieldEquip();
    // All views are refreshed, since a shield that was replaced must become tappable again as
    // well.
    std::ranges::for_each(_shieldViews, &ShieldUIView::UpdateView);
}

}  // namespace tarvelon

#include "moc_shields_popup.cpp"
