#pragma once

#include "engine/ports/i_consent_service.h"
#include "engine/ports/i_preferences.h"

namespace tarvelon {

/// Asks once, through the `IConsentForm` port, and keeps the answer.
class LocalConsent final : public IConsentService {
public:
    LocalConsent(ConsentStatus unanswered, IPreferences& preferences)
        : _unanswered(unanswered), _preferences(preferences) {}

    ConsentStatus Status() const override;
    Task<Error> UpdateInformation() override { co_return std::nullopt; }
    Task<Error> ShowFormIfRequired() override;

    /// False after a refusal, and while an answer is still owed.
    bool AllowsRecording() const;

private:
    ConsentStatus _unanswered;
    IPreferences& _preferences;
};

}  // namespace tarvelon
