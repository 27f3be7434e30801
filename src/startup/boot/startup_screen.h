#pragma once

#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "startup/boot/accept_privacy_and_terms_controller.h"
#include "startup/scene_loader.h"
#include "ui/kit/gauge.h"

namespace tarvelon {

/// The loading screen, and the boot behind it: consent, the outside services, the active world's download, and at last
/// the game scene, to which it gives way. No step is fatal: each succeeds, logs and goes on, or waits.
class startup_screen : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(StartupScreen)
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Label, version)
    TARVELON_FIELD(Label, loading_percentage)
    TARVELON_FIELD(Gauge, loading_fill)
    TARVELON_TEXT(bell_sound, "boot_bell")
    TARVELON_FIELD(accept_privacy_and_terms_controller, consent_popup)
    TARVELON_FIELD(QQuickItem, dlcProgressRoot)
    TARVELON_FIELD(Gauge, dlcProgressFill)
    TARVELON_FIELD(Label, dlcProgressValue)

public:
    using Behaviour::Behaviour;

    void Construct(TarvelonStatesLoader& statesLoader, TarvelonWorldDataProvider& worldDataProvider,
                   ICurrentWorldDataProvider& currentWorld, SceneLoader& scenes);

protected:
    void Awake() override;
    void Start() override { _tasks.Start(boot()); }

private:
    Task<> boot();
    Task<> ask_for_consent();
    Task<> start_outside_services();
    Task<> announce_developer_build();
    Task<> download_active_world();
    Task<> show_download(std::string reference, int worldId);
    Task<> enter_game();
    void show_loading(int percent);
    void preload_chapter_intro();

    TarvelonStatesLoader* _statesLoader = nullptr;
    TarvelonWorldDataProvider* _worldDataProvider = nullptr;
    ICurrentWorldDataProvider* _currentWorld = nullptr;
    SceneLoader* _scenes = nullptr;
};

}  // namespace tarvelon
