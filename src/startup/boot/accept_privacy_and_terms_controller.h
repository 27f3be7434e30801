#pragma once

#include "startup/overlays/modal.h"
#include "ui_framework/older/ui_button.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The game's own first question: its terms and its privacy policy, each behind a link, and a button to accept them.
/// The acceptance is not stored; the popup returns for as long as the consent service wants an answer.
class accept_privacy_and_terms_controller : public Modal {
    Q_OBJECT
    QML_NAMED_ELEMENT(AcceptPrivacyAndTermsController)
    TARVELON_FIELD(ui_button, accept_button)
    TARVELON_FIELD(Label, message)

public:
    using Modal::Modal;

    /// Ends when the player has accepted and the popup is gone.
    Task<> show_and_wait();

    /// Opens the privacy policy.
    Q_INVOKABLE void follow_link();

protected:
    void OnEnable() override { UpdateUI(); }
    void OnLanguageChanged() override { UpdateUI(); }

private:
    void UpdateUI();

    subscriptions m_subscriptions;
};

}  // namespace tarvelon
