#pragma once

#include "engine/ports/i_consent_service.h"

/// The boot's two questions to the consent service. Both always end.
namespace tarvelon::consent {

/// Updates the service's information and gives its status, whether or not the update worked.
Task<ConsentStatus> check_current_consent_information_status();
/// Shows the service's own form when it is required. An error is logged and counts as a dismissal.
Task<> show_form_and_wait();
/// A desktop has no tracking authorisation to ask for.
inline void request_authorization_tracking() {}

}  // namespace tarvelon::consent
