#pragma once

#include "engine/interface.h"

namespace tarvelon {

/// What a service waits on before it trusts `remote_settings::Current()`.
class IRemoteSettingsProvider : public Interface {
public:
    /// The settings have their final values for this run.
    virtual bool IsInit() const = 0;
    virtual bool AllowBoostersForAD() const = 0;
};

}  // namespace tarvelon
