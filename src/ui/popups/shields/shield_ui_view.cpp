/*
 * Fills whichever parts the template has from one entry of the shields model. SetShield chooses
 * the entry and the fixed look, then calls the virtual UpdateView for what can change later:
 * equipped, new and locked marks. Call UpdateView alone when only those have changed.
 */
#include "ui/popups/shields/shield_ui_view.h"

#include "ui/popups/shields/shield_view_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto NoShieldName = "shield_empty";
constexpr auto NoShieldDesc = "shield_empty_desc";

}  // namespace

void ShieldUIView::Construct(IShieldsService& shieldsService, UIService& uiService) {
    _shieldsService = &shieldsService;
    _uiService = &uiService;
}

void ShieldUIView::SetShield(std::string_view shieldId) {
    // This is a pointer into the service's model and not a copy, so the entry must stay in place
    // while the view shows it.
    _shieldData = _shieldsService->Model().GetShieldData(shieldId);
    _image->SetSource(_shieldData ? _shieldData->Icon : _emptyShieldSprite);
    if (_name) {
        _name->SetKey(_shieldData ? _shieldData->NameKey() : NoShieldName);
    }
    if (_description) {
        _description->SetKey(_shieldData ? _shieldData->DescKey() : NoShieldDesc);
    }
    UpdateView();
}

void ShieldUIView::UpdateView() {
    const bool isEquipped = _shieldData && _shieldsService->IsShieldEquipped(_shieldData->ShieldId);
    if (_button) {
        // An empty or equipped view cannot be tapped. OnTap relies on this, as it reads
        // _shieldData without a null check.
        _button->SetInteractable(_shieldData && !isEquipped);
    }
    if (_equippedMsg) {
        _equippedMsg->setVisible(isEquipped);
    }
    if (_newBubble) {
        _newBubble->setVisible(_shieldData && _shieldsService->IsShieldNew(_shieldData->ShieldId));
    }
}

void ShieldUIView::Awake() {
    if (_button) {
        _button->OnClick(this, &ShieldUIView::OnTap);
    }
}

void ShieldUIView::OnTap() {
    _uiService->Popups().Show<ShieldViewPopup>()->Init(_shieldData->ShieldId, false, false);
    _shieldsService->ResetShieldNewStatus(_shieldData->ShieldId);
    // Hides the new mark at once, now that its status has been reset.
    UpdateView();
}

}  // namespace tarvelon

#include "moc_shield_ui_view.cpp"
