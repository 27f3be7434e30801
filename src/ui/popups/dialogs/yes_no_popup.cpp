/*
 * Fills in a question and passes the answer of either button to one callback, then closes.
 */
#include "ui/popups/dialogs/yes_no_popup.h"

namespace tarvelon {

void YesNoPopup::Init(std::string_view headerKey, std::string_view descriptionKey,
                      std::function<void(bool)> onDecisionMade) {
    _headerText->SetKey(headerKey);
    _descriptionText->SetKey(descriptionKey);
    _onDecistionMadeCallback = std::move(onDecisionMade);
}

void YesNoPopup::Awake() {
    _noButton->OnClick(this, [this] { Answer(false); });
    _yesButton->OnClick(this, [this] { Answer(true); });
}

void YesNoPopup::Answer(bool isYes) {
    // The callback is copied before the call, so it stays alive even if it leads to a new Init
    // that replaces the stored one. An empty one is skipped.
    if (const auto callback = _onDecistionMadeCallback) {
        callback(isYes);
    }
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_yes_no_popup.cpp"
