/*
 * Connects parts inside a popup to the popup found above them when they wake. The close control's
 * button calls the popup's close handler, while the transition follows the popup's opening,
 * closing and joined state.
 */
#include "ui_framework/windows/popup_parts.h"

#include "ui_framework/feedback.h"
#include "ui_framework/windows/base_popup.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon {

void ClosesPopup::Awake() {
    auto* popup = FindAbove<BasePopup>(this);
    auto* button = FindAbove<Button>(this);
    if (popup && button) {
        button->OnClick(popup, &BasePopup::CloseButtonEventHandler);
    }
}

void PopupTransition::Awake() {
    if (auto* popup = FindAbove<BasePopup>(this)) {
        // The longer time wins: a delay of 0.2 and a close time of 0.5 give 0.5, and another
        // transition with a shorter time does not reduce it.
        popup->SetCloseDelay(std::max(popup->CloseDelay(), _closeTime));
        SetJoined(popup->Joined());
        connect(popup, &BaseWindow::joinedChanged, this, [this, popup] { SetJoined(popup->Joined()); });
        _subscriptions += popup->Opened.Subscribe([this](BaseWindow*) { feedback::Play(_openSound); });
        _subscriptions += popup->Closed.Subscribe(this, &PopupTransition::PlayClose);
    }
}

// A hidden animator would keep the request, and play it at the next opening.
void PopupTransition::PlayClose() {
    if (IsActiveInHierarchy()) {
        _animator->Play("close");
    }
}

}  // namespace tarvelon

#include "moc_popup_parts.cpp"
