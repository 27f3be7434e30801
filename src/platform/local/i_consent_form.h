#pragma once

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

/// The form on which the player allows or refuses the recording of events.
class IConsentForm : public Interface {
public:
    /// Ends with the answer: true when recording is allowed.
    virtual Task<bool> Ask() = 0;
};

}  // namespace tarvelon
