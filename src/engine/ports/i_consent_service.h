#pragma once

#include <optional>
#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Knows whether the player must be asked before anything is recorded, and asks.
class IConsentService : public Interface {
public:
    /// The text of what went wrong, or nothing.
    using Error = std::optional<std::string>;

    /// `Obtained` once the player has answered, whichever way.
    virtual ConsentStatus Status() const = 0;
    virtual Task<Error> UpdateInformation() = 0;
    /// Ends when the form is dismissed, or at once when none is required.
    virtual Task<Error> ShowFormIfRequired() = 0;
};

}  // namespace tarvelon
