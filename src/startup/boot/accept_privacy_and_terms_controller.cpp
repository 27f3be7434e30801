/*
 * Shows the question about the terms and the privacy policy and waits for the player to accept. A
 * press on the button dismisses the popup, which lets show_and_wait go on and end. The text is
 * rebuilt on enabling and on a change of language.
 */
#include "startup/boot/accept_privacy_and_terms_controller.h"

#include "engine/ports/i_device.h"
#include "engine/text.h"

namespace tarvelon {
namespace {

constexpr std::string_view TermsAddress = "tarvelon:terms";
constexpr std::string_view PrivacyAddress = "tarvelon:privacy";

// The address goes into the format first and the visible text second, the reverse of the
// parameters.
std::string AsLink(std::string_view text, std::string_view link) {
    return fmt::format("<link=\"{}\"><u>{}</u></link>", link, text);
}

}  // namespace

Task<> accept_privacy_and_terms_controller::show_and_wait() {
    _accept_button->on_click(m_subscriptions, [this](ui_button::click_type) { Dismiss(); });
    co_await ShowUntilDismissed();
    // Drops the click handler, so showing the popup again does not leave two of them on the
    // button.
    m_subscriptions.cancel();
}

void accept_privacy_and_terms_controller::follow_link() {  // NOLINT(*-to-static): QML calls it on the object
    engine::Port<IDevice>().OpenUrl(PrivacyAddress);
}

void accept_privacy_and_terms_controller::UpdateUI() {
    // The sentence and both link texts are translated separately. The terms are its first argument
    // and the policy its second, an order the translations rely on.
    _message->SetText(Localize("gdpr_popup_desc", AsLink(Localize("terms_of_use_link_lbl"), TermsAddress),
                               AsLink(Localize("privacy_policy_link_lbl"), PrivacyAddress)));
}

}  // namespace tarvelon

#include "moc_accept_privacy_and_terms_controller.cpp"
