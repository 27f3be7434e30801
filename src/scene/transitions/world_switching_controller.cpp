/*
 * Takes the player from one chapter to the next behind a moving camera or, when an event world is
 * entered or left, behind closing doors. A chapter change waits for a running cut-scene, starts
 * the level loader and hands over to ChooseAndRunLevelPreloader, which the first start also uses.
 * Both animations block play, wait for the loader and resume play; only then is the world reported
 * as loaded. The journey runs in _tasks and the wait for an overdue cut-scene in _routines,
 * because BlockPlay cancels all _routines.
 */
#include "scene/transitions/world_switching_controller.h"

#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/lookup.h"
#include "scene/i_hud.h"
#include "services/audio/i_audio_service.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr float CameraMoveToPreloaderAnimationTime = 1.5f;
constexpr float CameraStayAtPreloaderAnimationTime = 1.5f;
constexpr float CameraMoveToGameAnimationTime = 1.5f;
constexpr float StartLevelGraphicsSwitchingTimeout = 0.05f;
/// The share of the stay after which the windows are switched off.
constexpr float CanvasOffShare = 0.2f;
constexpr float EventGatesCloseDurationSec = 0.75f;
constexpr float EventGatesOpenDurationSec = 1.2f;
constexpr auto CloseEventDoorsSoundId = "door_in";
constexpr auto OpenEventDoorsSoundId = "door_out";
constexpr auto ReturnTrigger = "Return";
constexpr auto LoadedTrigger = "Loaded";

constexpr int MainWorldIn = 0;
constexpr int WorldInHellId = 2;
constexpr int World0_HellChapterIndex = 7;
constexpr int WaterWorldId = 20;
constexpr int WaterChapterIndex = 8;
constexpr int SpaceWorldId = 21;
constexpr int SpaceChapterIndex = 7;

const char* CameraClip(bool isDownwards, bool isStartPreloader) {
    if (isStartPreloader) {
        return isDownwards ? "CameraStayAtHell" : "CameraStayAtHeaven";
    }
    return isDownwards ? "CameraDownToHell" : "CameraUpToHeaven";
}

void Trace(const auto& point) {
    log::Info("<color=#00FF00>Loading {}</color>", point);
}

}  // namespace

void WorldSwitchingController::Construct(const TarvelonWorldModelsRegistry& worlds, IGameStateDataProvider& gameState,
                                         ICurrentWorldDataProvider& world, UIService& uiService,
                                         TarvelonCutscenesService& cutscenes, IAudioService& audio) {
    _worlds = &worlds;
    _gameState = &gameState;
    _world = &world;
    _uiService = &uiService;
    _cutscenes = &cutscenes;
    _audio = &audio;
    // Keeps the id that is current at the request, so that ChangeChapter can later tell whether an
    // event world was left.
    _subscriptions +=
        gameState.ActiveWorldChangeRequested.Subscribe([this](int) { _prevWorldId = _gameState->CurrentWorldId(); });
    _subscriptions +=
        world.WorldChapterChanged.Subscribe([this](int chapter) { _tasks.Start(ChangeChapter(chapter)); });
}

void WorldSwitchingController::OnChapterStarted() {
    _cutscenes->RunChapterStartedCutsceneIfExists();
}

void WorldSwitchingController::Start() {
    _tasks.Start(ShowStartPreloader());
}

/// By the end of the first frame, and before it is drawn, the HUD is open and the first load has begun.
Task<> WorldSwitchingController::ShowStartPreloader() {
    co_await EndOfFrame();
    co_await ChooseAndRunLevelPreloader(_world->CurrentWorldId(), _world->CurrentChapterId(), true, -1);
}

Task<> WorldSwitchingController::ChangeChapter(int newChapterIndex) {
    co_await NextFrame();
    co_await WaitWhile([this] { return _cutscenes->IsCutSceneRunning(); });
    // The loader is given 1.5 + 0.05 = 1.55 seconds, a little more than the camera's flight to the
    // preloader.
    _activeLevelLoader->LoadCurrentActiveLevel(CameraMoveToPreloaderAnimationTime + StartLevelGraphicsSwitchingTimeout);
    if (IHud* hud = FindHud(*_uiService)) {
        hud->MarkUpgradesStale();
    }
    // Used once: leaving event world 5 for world 0 closes the doors, while the next chapter change
    // inside world 0 passes -1 and takes the camera.
    const int oldWorldId = std::exchange(_prevWorldId, -1);
    co_await ChooseAndRunLevelPreloader(_world->CurrentWorldId(), newChapterIndex, false, oldWorldId);
}

Task<> WorldSwitchingController::ChooseAndRunLevelPreloader(int worldId, int chapterIndex, bool isStartPreloader,
                                                            int oldWorldId) {
    if (IsEventWorld(worldId) || IsEventWorld(oldWorldId)) {
        co_await StartEventLoadingAnimation(isStartPreloader);
    } else {
        co_await StartLevelLoadingAnimation(worldId, chapterIndex, isStartPreloader);
    }
    _gameState->OnWorldLoaded();
    // The chapter's own cut-scene goes first; an overdue one is tried only when none is running or
    // loading.
    if (!_cutscenes->IsCutSceneRunningOrLoading()) {
        _routines.Restart(RunOverdueCutscene());
    }
}

bool WorldSwitchingController::IsEventWorld(int worldId) const {
    const TarvelonWorldModel* model = _worlds->GetWorldModel(worldId);
    return model && model->IsEvent();
}

// World 2 and chapter index 7 of world 0 lead down to the hell preloader, index 8 of world 20 down
// to the water one, index 7 of world 21 up to the space one, and the rest up to heaven.
WorldSwitchingController::Flight WorldSwitchingController::FlightTo(int worldId, int chapterIndex) const {
    if (worldId == WorldInHellId || (worldId == MainWorldIn && chapterIndex == World0_HellChapterIndex)) {
        return {_hellWorldPreloader, true};
    }
    if (worldId == WaterWorldId && chapterIndex == WaterChapterIndex) {
        return {_waterWorldPreloader, true};
    }
    const bool isSpace = worldId == SpaceWorldId && chapterIndex == SpaceChapterIndex;
    return {isSpace ? _spaceWorldPreloader : _heavenWorldPreloader, false};
}

// A change takes at least 1.5 seconds out, 1.5 there and 1.5 back, 4.5 in all. At the start the
// flight takes 0, which leaves 3.
Task<> WorldSwitchingController::StartLevelLoadingAnimation(int worldId, int chapterIndex, bool isStartPreloader) {
    const Flight flight = FlightTo(worldId, chapterIndex);
    const float flightTime = isStartPreloader ? 0 : CameraMoveToPreloaderAnimationTime;
    Trace(1);
    BlockPlay(isStartPreloader);
    flight.preloader->setVisible(true);
    flight.preloader->Init(worldId, chapterIndex, flightTime, CameraStayAtPreloaderAnimationTime);
    // Cleared before the new clip, so that a trigger left pending does not send the camera
    // straight back.
    _cameraAnimator->ResetTrigger(ReturnTrigger);
    _cameraAnimator->Play(CameraClip(flight.isDownwards, isStartPreloader));
    co_await Arrive(chapterIndex, flightTime);
    co_await StayUntilLoaded();
    Trace(9);
    _cameraAnimator->SetTrigger(ReturnTrigger);
    co_await Delay(CameraMoveToGameAnimationTime);
    Trace(10);
    flight.preloader->setVisible(false);
    ResumePlay();
    // Comes after ResumePlay, which sets CanInteract and may show the HUD, so that neither happens
    // once this cut-scene has begun.
    OnChapterStarted();
    Trace("Finish!");
}

Task<> WorldSwitchingController::Arrive(int chapterIndex, float flightTime) {
    Trace(2);
    // Null for a chapter without an intro sound. Otherwise the sound is preloaded before the
    // flight, to be ready on arrival.
    const std::string* introSound = ItemAt(_world->CurrentWorldModel().IntroSoundsByChapter, chapterIndex);
    if (introSound) {
        _audio->Preload(*introSound);
    }
    Trace(3);
    co_await Delay(flightTime);
    Trace(4);
    if (introSound) {
        _audio->PlayOneShot(*introSound, true);
    }
}

Task<> WorldSwitchingController::StayUntilLoaded() {
    Trace(5);
    // Taken before the waits, so loading counts as part of the stay: if all is loaded after 0.9
    // seconds, 0.6 remain, and beyond 1.5 there is nothing left to wait for.
    const double leaveAt = engine::Time() + CameraStayAtPreloaderAnimationTime;
    co_await Delay(CameraStayAtPreloaderAnimationTime * CanvasOffShare);
    Trace(6);
    SetCanvasEnabled(false);
    co_await WaitWhile([this] { return _activeLevelLoader->IsLoading(); });
    Trace(7);
    // Fetched while the camera is still at the preloader; OnChapterStarted runs it once the camera
    // is back.
    if (_cutscenes->PreloadChapterStartedCutsceneIfExists()) {
        co_await WaitWhile([this] { return _cutscenes->CurrentState() == CutSceneState::Loading; });
    }
    Trace(8);
    co_await Delay(leaveAt - engine::Time());
}

Task<> WorldSwitchingController::StartEventLoadingAnimation(bool isStartPreloader) {
    QQuickItem* doors = _eventLoadingAnimator->parentItem();
    Trace("event 1");
    BlockPlay(isStartPreloader);
    doors->setVisible(true);
    _eventLoadingAnimator->ResetTrigger(LoadedTrigger);
    _eventLoadingAnimator->Play(isStartPreloader ? "closed" : "close");
    Trace("event 2");
    Trace("event 4");
    // At the start the doors are already shut, so their sound and the 0.75 seconds of closing are
    // left out.
    if (!isStartPreloader) {
        _audio->PlayOneShot(CloseEventDoorsSoundId, true);
        co_await Delay(EventGatesCloseDurationSec);
    }
    Trace("event 5");
    SetCanvasEnabled(false);
    // There is no least stay as on the camera's path: the doors open as soon as the loader is
    // done.
    co_await WaitWhile([this] { return _activeLevelLoader->IsLoading(); });
    Trace("event 7");
    _eventLoadingAnimator->SetTrigger(LoadedTrigger);
    _audio->PlayOneShot(OpenEventDoorsSoundId, true);
    co_await Delay(EventGatesOpenDurationSec);
    Trace("event 8");
    doors->setVisible(false);
    ResumePlay();
    Trace("event Finish!");
}

/// A cut-scene closes every popup, so the welcome-back income, without which the world stands still, goes first.
Task<> WorldSwitchingController::RunOverdueCutscene() {
    co_await WaitWhile([this] { return _world->HasAbsenceIncome() || _uiService->Popups().OpenedCount() > 0; });
    if (_world->CanInteract()) {
        _cutscenes->RunOverdueCutsceneIfExists();
    }
}

void WorldSwitchingController::BlockPlay(bool atOnce) {
    // Ends the wait for an overdue cut-scene, which could otherwise start in the middle of the
    // journey.
    _routines.CancelAll();
    _world->CurrentWorldState().CanInteract = false;
    IHud* hud = FindHud(*_uiService);
    if (hud && atOnce) {
        hud->SetHidden(true);
    } else if (hud) {
        hud->AnimateAppearance(false);
    }
}

void WorldSwitchingController::ResumePlay() {
    SetCanvasEnabled(true);
    if (IHud* hud = FindHud(*_uiService); hud && !_cutscenes->IsCutSceneRunningOrLoading()) {
        hud->AnimateAppearance(true);
    }
    _world->CurrentWorldState().CanInteract = true;
    _gameState->SetIsProcessingPaused(false);
}

/// Hiding the canvas would also disable every window on it, and end what they are doing.
void WorldSwitchingController::SetCanvasEnabled(bool isEnabled) {
    _uiService->Canvas()->setOpacity(isEnabled ? 1 : 0);
    // Opacity alone does not stop input in Qt Quick, so an unseen window could still be pressed.
    _uiService->Canvas()->setEnabled(isEnabled);
}

}  // namespace tarvelon

#include "moc_world_switching_controller.cpp"
