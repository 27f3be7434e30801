/*
 * Takes one cut-scene at a time from request to end. A request picks a model and loads its cast,
 * effects and sounds; the stages then follow by index, each moved on by the bubble's callback or
 * by the end of the clips it waits for. A stage index of -1 means that no stage has begun, or that
 * the cut-scene is over. The steps of a running cut-scene live in _routines, while its ending runs
 * in _tasks, so that the ending can cancel them without cancelling itself. Construct has to come
 * first, as it makes the cast and the subscriptions.
 */
#include "scene/cutscenes/cutscenes_player.h"

#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/lookup.h"
#include "scene/cutscenes/i_speech_bubble.h"
#include "scene/i_hud.h"
#include "services/audio/i_audio_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

void ProcessSoundAction(IAudioService& audio, const CutSceneSoundAction& action) {
    switch (action.Action) {
        case SoundAction::Play:
        case SoundAction::PlayLooped:
            // Both ways of playing share this call and differ only in the loop flag.
            audio.Play(action.SoundId, action.Action == SoundAction::PlayLooped);
            break;
        case SoundAction::Stop:
            audio.Stop(action.SoundId);
            break;
        case SoundAction::Pause:
            log::Error("Pause sound action isn't implemented yet!");
            break;
        case SoundAction::Preload:
            audio.Preload(action.SoundId);
            break;
        case SoundAction::StopAndRelease:
            audio.StopAndRelease(action.SoundId);
            break;
        case SoundAction::ChangeMusic:
            audio.PlayMusic(action.SoundId, 0);
            break;
        case SoundAction::StopMusic:
            audio.StopAndReleaseCurrentMusic();
            break;
    }
}

}  // namespace

void CutscenesPlayer::Construct(TarvelonCutscenesService& cutscenes, ICurrentWorldDataProvider& world,
                                IGameStateDataProvider& gameState, UIService& uiService, ISpeechBubble& bubble,
                                IAudioService& audio) {
    _cutscenes = &cutscenes;
    _world = &world;
    _uiService = &uiService;
    _bubble = &bubble;
    _audio = &audio;
    // The cast keeps references to these objects, so it can only be made once they are set, and
    // before the subscription below takes its address.
    _cast.emplace(*_activeLevelLoader, *_innerActor, *_actorsRoot);
    _subscriptions += cutscenes.PreloadCutsceneRequest.Subscribe(this, &CutscenesPlayer::OnPreloadRequested);
    _subscriptions += cutscenes.StartCutsceneRequest.Subscribe(this, &CutscenesPlayer::StartCutScene);
    _subscriptions += gameState.ActiveWorldChangeRequested.Subscribe(&*_cast, &CutSceneCast::DismissAll);
    _subscriptions += _activeLevelLoader->LevelShown.Subscribe(this, &CutscenesPlayer::RestoreLastCutScene);
}

void CutscenesPlayer::OnPreloadRequested(const std::string& cutsceneId) {
    // Only a successful load is reported here; a failed one is ended through GiveUp.
    if (InitCutsceneModel(cutsceneId)) {
        PreloadCutScene();
        _cutscenes->NotifyCurrentCutsceneLoaded();
    }
}

void CutscenesPlayer::StartCutScene(const std::string& cutsceneId) {
    // A preload counts only for the same id and before its first stage. If the same cut-scene is
    // already at stage 2, it is set up again from -1 and loaded anew.
    const bool isPreloaded =
        _activeCutSceneModel && _activeCutSceneModel->CutSceneId == cutsceneId && _activeCutSceneStage < 0;
    if (isPreloaded || InitCutsceneModel(cutsceneId)) {
        // Restart drops what an earlier cut-scene left running, so it must come before Begin is
        // started, or Begin would be dropped too.
        _routines.Restart(HideHUD(_activeCutSceneModel));
        _routines.Start(Begin(_activeCutSceneModel, isPreloaded));
    }
}

void CutscenesPlayer::ForceCancelCurrentCutscene() {
    // The whole ending runs, with exit actions and the notification, just as after the last stage.
    // Without an active model there is nothing to end.
    if (_activeCutSceneModel) {
        _tasks.Start(FinishActiveCutScene());
    }
}

void CutscenesPlayer::MoveToNextStageOrFinish() {
    // Below zero the cut-scene is still being prepared or has ended, and after the end the model
    // is null. A late callback from the bubble stops here.
    if (_activeCutSceneStage < 0) {
        return;
    }
    // With three stages, index 1 leads on to 2, while at index 2 the test 3 < 3 fails and the
    // ending starts.
    if (_activeCutSceneStage + 1 < std::ssize(_activeCutSceneModel->Stages)) {
        SetAndInitCutSceneStage(_activeCutSceneStage + 1);
    } else {
        _tasks.Start(FinishActiveCutScene());
    }
}

void CutscenesPlayer::RestoreLastCutScene() {
    // The level that the residents of the cast lived in is gone.
    _cast->Dismiss();
    const std::vector<std::string>& played = _world->CurrentWorldState().PlayedCutSceneIds;
    // Only the last cut-scene played counts, and an empty id in that place means that there is
    // nothing to restore.
    if (played.empty() || played.back().empty()) {
        return;
    }
    const CutSceneModel* model = _cutscenes->Registry().GetCutSceneModel(played.back());
    if (!model) {
        log::Error("Cut scene with id {} wasn't find in cut scenes registry!", played.back());
    } else if (!model->Disabled && model->Requirements.WorldId == _world->CurrentWorldId() &&
               model->Requirements.ChapterIndex == _world->CurrentChapterId()) {
        for (const CutSceneActorAction& action : model->ExitActorActions) {
            _cast->Restore(action);
        }
    }
}

bool CutscenesPlayer::InitCutsceneModel(const std::string& cutsceneId) {
    const CutSceneModel* model = _cutscenes->Registry().GetCutSceneModel(cutsceneId);
    // The active model is replaced only when the new one has at least one stage, so stage 0 can be
    // entered without a further check. On failure the model in hand, its index and the scene's
    // actors stay as they were.
    if (model && !model->Stages.empty()) {
        _activeCutSceneModel = model;
        _activeCutSceneStage = -1;
        SetSceneActorsHidden(*model, true);
        return true;
    }
    if (model) {
        log::Error("Cutscene {} model is empty! It should have at least 1 defined stage!", cutsceneId);
    } else {
        log::Error("Cutscene {} model wasn't find! Cutscene cannot be started!", cutsceneId);
    }
    _tasks.Start(GiveUp(cutsceneId));
    return false;
}

/// A frame later, when the service has finished starting it.
Task<> CutscenesPlayer::GiveUp(std::string cutsceneId) {
    // The id is held by value, because the caller's string may be gone when the coroutine goes on.
    co_await NextFrame();
    // During that frame another cut-scene may have been chosen, or the service may have stopped
    // counting one as under way. Either way there is no end to report.
    if (_activeCutSceneModel || !_cutscenes->IsCutSceneRunningOrLoading()) {
        co_return;
    }
    if (_world->CanInteract()) {
        ShowHud();
    }
    _cutscenes->NotifyCutsceneFinished(cutsceneId);
}

void CutscenesPlayer::SetSceneActorsHidden(const CutSceneModel& model, bool isHidden) {
    // The same list is hidden when the model is chosen and shown again in Exit.
    for (const std::string& actorId : model.DisableSceneActorIds) {
        _activeLevelLoader->SetActorHidden(actorId, isHidden);
    }
}

void CutscenesPlayer::PreloadCutScene() {
    const CutSceneModel& model = *_activeCutSceneModel;
    ProcessEffectActions(model.EnterEffectActions);
    ProcessSoundActions(model.EnterSoundActions);
    // These two are bound for each cut-scene, whether or not the model lists them.
    _cast->LoadCutsceneActor(std::string(CutSceneCast::InnerActorId));
    _cast->LoadCutsceneActor(std::string(CutSceneCast::SceneActorId));
    for (const std::string& actorId : model.ActorIds) {
        _cast->LoadCutsceneActor(actorId);
        // The entrance is looked up by actor, right after the binding it depends on. An entrance
        // for an actor outside ActorIds is not played, and none is waited for.
        if (const auto* entrance = FindBy(model.EnterActorActions, &CutSceneActorAction::ActorId, actorId)) {
            _cast->PlayActorAction(*entrance, false);
        }
    }
    // Exit releases this same list, so the two have to stay matched.
    for (const std::string& soundId : model.SoundIds()) {
        _audio->Preload(soundId);
    }
}

Task<> CutscenesPlayer::HideHUD(const CutSceneModel* model) {
    const CutSceneMode mode = model->Requirements.Mode;
    IHud* hud = FindHud(*_uiService);
    // In these two modes the HUD is hidden outright; in the others it is animated away.
    if (hud && (mode == CutSceneMode::ChapterStarted || mode == CutSceneMode::PreviousFinished)) {
        hud->SetHidden(true);
    } else if (hud) {
        hud->AnimateAppearance(false);
    }
    // The pause is only for the HUD's sake; without one the wait is zero. Begin runs alongside and
    // does not wait for this routine.
    const float wait = hud ? CloseAllPopupsTimeout : 0;
    co_await Delay(wait);
    _bubble->CloseOtherPopups();
}

Task<> CutscenesPlayer::Begin(const CutSceneModel* model, bool isPreloaded) {
    const CutSceneMode mode = model->Requirements.Mode;
    if (mode == CutSceneMode::UpgradesUnlocked) {
        co_await Delay(_startUpgardesCutsceneTimeout);
    }
    // The moment is fixed before the clouds close, so closing counts towards it. With the
    // defaults, 1 s of closing leaves at most about 0.33 s to wait after loading.
    const double cloudsOpenAt = engine::Time() + _cloudsStartOpenTimeout;
    if (!isPreloaded) {
        _clouds->setVisible(true);
        // Loading is put off until the clouds have had time to close. After a previous cut-scene
        // it starts without that wait.
        if (mode != CutSceneMode::PreviousFinished) {
            co_await Delay(_cloudsCloseTimeout);
        }
        PreloadCutScene();
    }
    _camera->ZoomIn(CameraZoomFactor, CameraZoomDuration);
    // A preloaded cut-scene showed no clouds here, and one that starts a chapter goes to its first
    // stage without waiting for them to open.
    if (!isPreloaded && mode != CutSceneMode::ChapterStarted) {
        co_await Delay(cloudsOpenAt - engine::Time());
    }
    SetAndInitCutSceneStage(0);
}

void CutscenesPlayer::SetAndInitCutSceneStage(int stageIndex) {
    const CutSceneStage& stage = _activeCutSceneModel->Stages[stageIndex];
    _activeCutSceneStage = stageIndex;
    // Clips of the stage before must be forgotten, or this one would wait for them as well.
    _cast->StopAwaiting();
    for (const CutSceneActorAction& action : stage.ActorActions) {
        // Clips are waited for only in a stage without a bubble; with one, the player's reading
        // sets the pace. An actor that isn't bound is logged and the stage goes on.
        if (!_cast->PlayActorAction(action, !stage.HasBubble())) {
            log::Error("Cannot find actor {} for cutscene {} at stage {}!", action.ActorId,
                       _activeCutSceneModel->CutSceneId, stageIndex);
        }
    }
    ProcessEffectActions(stage.EffectActions);
    ProcessSoundActions(stage.SoundActions);
    if (stage.HasBubble()) {
        Speak(stage);
    } else {
        _bubble->Close();
        _routines.Start(WaitForActors());
    }
}

void CutscenesPlayer::Speak(const CutSceneStage& stage) {
    const std::string& heroName = _activeCutSceneModel->HeroNameKeyOverride;
    // The override renames the hero alone. With an override of "knight", a line by "hero" is
    // spoken as "knight", while one by "guard" keeps its own key.
    const bool isRenamed = stage.BubbleCharacterId == CutSceneCast::HeroActorId && !heroName.empty();
    _bubble->Say({stage.IsLeftBubble, isRenamed ? heroName : stage.BubbleCharacterId, stage.BubbleTextKey,
                  stage.HorizontalBubbleStartShift},
                 [this] { MoveToNextStageOrFinish(); });
}

Task<> CutscenesPlayer::WaitForActors() {
    if (_cast->HasAwaited()) {
        // The first look comes a frame later, which gives the clips just asked for time to begin.
        co_await NextFrame();
        co_await WaitWhile([this] { return _cast->IsAnyAwaitedPlaying(); });
    } else {
        log::Info("No cutscene stage #{} exit conditions found! Check animations loop stages!", _activeCutSceneStage);
        // With no ending clip to wait for, the longest clip on show sets the length: clips of 2 s
        // and 3.5 s make a stage of 3.5 s.
        co_await Delay(_cast->LongestClipLength());
    }
    MoveToNextStageOrFinish();
}

void CutscenesPlayer::ProcessEffectActions(const std::vector<CutSceneEffectAction>& actions) {
    for (const CutSceneEffectAction& action : actions) {
        QQuickItem* effect = _sceneEffectsManager->SetMainEffectActive(action.EffectId, action.Visible);
        // An unknown effect gives null and is passed over. One without a named animation or an
        // animator is just shown or hidden.
        Animator* animator = effect && !action.EffectAnimation.empty() ? Find<Animator>(effect) : nullptr;
        if (animator) {
            animator->Play(action.EffectAnimation);
        }
    }
}

void CutscenesPlayer::ProcessSoundActions(const std::vector<CutSceneSoundAction>& actions) {
    for (const CutSceneSoundAction& action : actions) {
        ProcessSoundAction(*_audio, action);
    }
}

Task<> CutscenesPlayer::FinishActiveCutScene() {
    // The model is taken out before the first wait, so a request that arrives meanwhile finds none
    // active. The local reference serves the rest of the ending.
    const CutSceneModel& model = *std::exchange(_activeCutSceneModel, nullptr);
    _activeCutSceneStage = -1;
    // This stops a pending Begin or WaitForActors, which would otherwise move on to a stage with
    // no model.
    _routines.CancelAll();
    _bubble->Close();
    _camera->ResetZoom(CameraZoomDuration);
    const bool hasSuccessor = _cutscenes->HasNextCutSceneToRunAfter(model.CutSceneId);
    // At the end of a chapter the flight to the next one follows, and brings the HUD back itself.
    const bool returnsToLevel = model.Requirements.Mode != CutSceneMode::ChapterFinished;
    if (returnsToLevel) {
        _clouds->setVisible(true);
        co_await Delay(_cloudsCloseTimeout);
    }
    // The scene is put back once the clouds have had time to close over it.
    Exit(model);
    // The HUD stays away if another cut-scene follows. Otherwise it returns after a second wait, 2
    // s into the ending with the defaults.
    if (returnsToLevel && !hasSuccessor) {
        co_await Delay(_cloudsCloseTimeout);
        ShowHud();
    }
    // The service hears of the end last, when the cast and sounds are already released, so a
    // listener may ask for the next cut-scene.
    _cutscenes->NotifyCutsceneFinished(model.CutSceneId);
}

void CutscenesPlayer::Exit(const CutSceneModel& model) {
    SetSceneActorsHidden(model, false);
    // Exit actions need bound actors, so they come before Dismiss, which unbinds those who are not
    // kept.
    for (const CutSceneActorAction& action : model.ExitActorActions) {
        _cast->PlayActorAction(action, false);
    }
    ProcessSoundActions(model.ExitSoundActions);
    for (const std::string& soundId : model.SoundIds()) {
        _audio->Release(soundId);
    }
    _cast->Dismiss();
}

void CutscenesPlayer::ShowHud() {
    if (IHud* hud = FindHud(*_uiService)) {
        hud->AnimateAppearance(true);
    }
}

}  // namespace tarvelon

#include "moc_cutscenes_player.cpp"
