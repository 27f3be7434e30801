/*
 * Shows the question as a modal and returns the answer once it is hidden again.
 */
#include "startup/overlays/consent_form.h"

namespace tarvelon {

Task<bool> ConsentForm::Ask() {
    co_await ShowUntilDismissed();
    co_return _allows;
}

void ConsentForm::Awake() {
    _allowButton->OnClick(this, [this] { Answer(true); });
    _refuseButton->OnClick(this, [this] { Answer(false); });
}

void ConsentForm::Answer(bool allows) {
    // The first answer stands: a second tap while the form is being hidden would otherwise change
    // what Ask returns.
    if (!IsDismissed()) {
        _allows = allows;
        Dismiss();
    }
}

}  // namespace tarvelon

#include "moc_consent_form.cpp"
