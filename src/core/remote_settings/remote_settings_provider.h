#pragma once

#include "core/remote_settings/i_remote_settings_provider.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

/// Fills `remote_settings::Current()` once a run, as soon as the remote configuration is ready, and tells attribution
/// which experiment the player is in.
class RemoteSettingsProvider final : public IRemoteSettingsProvider, public IInitializable {
public:
    bool IsInit() const override { return _isInit; }
    bool AllowBoostersForAD() const override { return _allowBoostersForAD; }

    void Initialize() override { _tasks.Start(Load()); }

private:
    Task<> Load();
    void ReadKeys();

    bool _isInit = false;
    bool _allowBoostersForAD = true;
    TaskScope _tasks;
};

}  // namespace tarvelon
