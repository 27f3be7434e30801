/*
 * Wraps the consent port in two coroutines that first update its information. One returns the
 * status; the other shows the form if required, skips it when the update failed, and logs the
 * error.
 */
#include "services/consent.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace tarvelon::consent {

Task<ConsentStatus> check_current_consent_information_status() {
    auto& service = engine::Port<IConsentService>();
    co_await service.UpdateInformation();
    co_return service.Status();
}

Task<> show_form_and_wait() {
    auto& service = engine::Port<IConsentService>();
    IConsentService::Error error = co_await service.UpdateInformation();
    if (!error) {
        error = co_await service.ShowFormIfRequired();
    }
    if (error) {
        log::Error(*error);
    }
}

}  // namespace tarvelon::consent
