/*
 * Switches toggles and keeps a group to one that is on.
 */
#include "view/widgets/toggle.h"

namespace tarvelon {

Toggle* ToggleGroup::FirstActive() const {
    auto* chosen = qobject_cast<Toggle*>(_chosen);
    return chosen && chosen->IsOn() ? chosen : nullptr;
}

void ToggleGroup::Choose(Toggle& toggle) {
    Toggle* previous = FirstActive();
    // Set before the previous one goes off, so its valueChanged handlers already find the new
    // toggle through FirstActive.
    _chosen = &toggle;
    if (previous && previous != &toggle) {
        previous->SetIsOn(false);
    }
}

void Toggle::Click() {
    if (Interactable()) {
        // In a group this is true even for the one that is on, so clicking it again leaves it on.
        SetIsOn(_group || !_isOn);
    }
    Button::Click();
}

void Toggle::JoinGroup() {
    if (_group && _isOn) {
        _group->Choose(*this);
    }
}

void Toggle::OnSwitched() {
    JoinGroup();
    Q_EMIT valueChanged(_isOn);
}

}  // namespace tarvelon

#include "moc_toggle.cpp"
