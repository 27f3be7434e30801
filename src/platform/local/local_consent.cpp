/*
 * Keeps the player's answer in the preferences and derives from it both the consent status and the
 * right to record. Without a saved answer, both follow the configured status.
 */
#include "platform/local/local_consent.h"

#include "engine/engine.h"
#include "platform/local/i_consent_form.h"

namespace tarvelon {
namespace {

constexpr std::string_view AnswerKey = "ConsentGiven";

}  // namespace

ConsentStatus LocalConsent::Status() const {
    // "Obtained" means only that the form was answered; after a refusal it is returned too, while
    // `AllowsRecording` gives false.
    return _preferences.HasKey(AnswerKey) ? ConsentStatus::Obtained : _unanswered;
}

Task<IConsentService::Error> LocalConsent::ShowFormIfRequired() {
    if (Status() != ConsentStatus::Required) {
        co_return std::nullopt;
    }
    const bool given = co_await engine::Port<IConsentForm>().Ask();
    // Set before the save, so `Status` no longer asks for the form in this run even if saving
    // fails.
    _preferences.SetInt(AnswerKey, given ? 1 : 0);
    co_return _preferences.Save() ? Error() : Error("Cannot save the answer to the consent form");
}

bool LocalConsent::AllowsRecording() const {
    if (_preferences.HasKey(AnswerKey)) {
        return _preferences.GetInt(AnswerKey) == 1;
    }
    return _unanswered == ConsentStatus::NotRequired || _unanswered == ConsentStatus::Obtained;
}

}  // namespace tarvelon
