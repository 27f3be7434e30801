#pragma once

#include "scene/level/active_level_loader.h"
#include "scene/transitions/world_preloader.h"

namespace tarvelon {

class IGameStateDataProvider;
class TarvelonCutscenesService;
class UIService;

/// Covers every change of level, and the first: the camera flies off to a preloader and back, or, to and from an
/// event, a pair of doors closes and opens. Meanwhile nothing takes input; afterwards income runs and the story goes
/// on.
class WorldSwitchingController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Animator, cameraAnimator)
    /// Its parent is the doors.
    TARVELON_FIELD(Animator, eventLoadingAnimator)
    TARVELON_FIELD(ActiveLevelLoader, activeLevelLoader)
    TARVELON_FIELD(WorldPreloader, heavenWorldPreloader)
    TARVELON_FIELD(WorldPreloader, hellWorldPreloader)
    TARVELON_FIELD(WorldPreloader, waterWorldPreloader)
    TARVELON_FIELD(WorldPreloader, spaceWorldPreloader)

public:
    using Behaviour::Behaviour;

    void Construct(const TarvelonWorldModelsRegistry& worlds, IGameStateDataProvider& gameState,
                   ICurrentWorldDataProvider& world, UIService& uiService, TarvelonCutscenesService& cutscenes,
                   IAudioService& audio);

    Q_INVOKABLE void OnChapterStarted();

protected:
    void Start() override;

private:
    struct Flight {
        WorldPreloader* preloader;
        bool isDownwards;
    };

    Task<> ShowStartPreloader();
    Task<> ChangeChapter(int newChapterIndex);
    Task<> ChooseAndRunLevelPreloader(int worldId, int chapterIndex, bool isStartPreloader, int oldWorldId);
    bool IsEventWorld(int worldId) const;
    Flight FlightTo(int worldId, int chapterIndex) const;
    Task<> StartLevelLoadingAnimation(int worldId, int chapterIndex, bool isStartPreloader);
    Task<> Arrive(int chapterIndex, float flightTime);
    Task<> StayUntilLoaded();
    Task<> StartEventLoadingAnimation(bool isStartPreloader);
    Task<> RunOverdueCutscene();

    void BlockPlay(bool atOnce);
    void ResumePlay();
    void SetCanvasEnabled(bool isEnabled);

    const TarvelonWorldModelsRegistry* _worlds = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
    UIService* _uiService = nullptr;
    TarvelonCutscenesService* _cutscenes = nullptr;
    IAudioService* _audio = nullptr;
    /// The world being left during a switch, else -1.
    int _prevWorldId = -1;
};

}  // namespace tarvelon
