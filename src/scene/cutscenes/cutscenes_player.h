#pragma once

#include "scene/cutscenes/cut_scene_cast.h"
#include "scene/effects/scene_effects_manager.h"
#include "scene/level/height_scaling_camera.h"

namespace tarvelon {

class ISpeechBubble;
class TarvelonCutscenesService;
class UIService;
struct CutSceneEffectAction;
struct CutSceneModel;
struct CutSceneSoundAction;
struct CutSceneStage;

/// Plays the cut-scenes that the service asks for: clears the screen, draws the clouds, brings the cast in, runs the
/// stages and puts everything back. The service always hears of the end, also of a cut-scene that could not begin.
class CutscenesPlayer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(ActiveLevelLoader, activeLevelLoader)
    TARVELON_FIELD(SceneEffectsManager, sceneEffectsManager)
    TARVELON_FIELD(CutSceneActor, innerActor)
    TARVELON_FIELD(QQuickItem, actorsRoot)
    /// Showing them is enough: they close, open and hide by themselves.
    TARVELON_FIELD(QQuickItem, clouds)
    TARVELON_FIELD(height_scaling_camera, camera)
    TARVELON_VALUE(float, cloudsCloseTimeout, 1)
    TARVELON_VALUE(float, cloudsStartOpenTimeout, 1.33f)
    TARVELON_VALUE(float, startUpgardesCutsceneTimeout, 3)

public:
    static constexpr float CloseAllPopupsTimeout = 0.1f;
    static constexpr float CameraZoomFactor = 0.9f;
    static constexpr float CameraZoomDuration = 1;

    using Behaviour::Behaviour;

    void Construct(TarvelonCutscenesService& cutscenes, ICurrentWorldDataProvider& world,
                   IGameStateDataProvider& gameState, UIService& uiService, ISpeechBubble& bubble,
                   IAudioService& audio);

    /// Drops any other that is preloaded or playing, without its ending.
    void StartCutScene(const std::string& cutsceneId);
    void ForceCancelCurrentCutscene();
    void MoveToNextStageOrFinish();

private:
    void OnPreloadRequested(const std::string& cutsceneId);
    void RestoreLastCutScene();

    bool InitCutsceneModel(const std::string& cutsceneId);
    Task<> GiveUp(std::string cutsceneId);
    void SetSceneActorsHidden(const CutSceneModel& model, bool isHidden);
    void PreloadCutScene();
    Task<> HideHUD(const CutSceneModel* model);
    Task<> Begin(const CutSceneModel* model, bool isPreloaded);

    void SetAndInitCutSceneStage(int stageIndex);
    void Speak(const CutSceneStage& stage);
    Task<> WaitForActors();
    void ProcessEffectActions(const std::vector<CutSceneEffectAction>& actions);
    void ProcessSoundActions(const std::vector<CutSceneSoundAction>& actions);

    Task<> FinishActiveCutScene();
    void Exit(const CutSceneModel& model);
    void ShowHud();

    TarvelonCutscenesService* _cutscenes = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
    UIService* _uiService = nullptr;
    ISpeechBubble* _bubble = nullptr;
    IAudioService* _audio = nullptr;
    std::optional<CutSceneCast> _cast;
    const CutSceneModel* _activeCutSceneModel = nullptr;
    int _activeCutSceneStage = -1;
};

}  // namespace tarvelon
