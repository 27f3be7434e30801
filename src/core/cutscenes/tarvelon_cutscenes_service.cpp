/*
 * Picks cut-scenes for the current chapter and starts them when chapters end, upgrades are bought
 * or another cut-scene finishes. `Reset` builds a shortlist of unplayed ones, and the `First...`
 * and `Successor` searches choose from it. Requests go out as events, and the player's
 * notifications move `_state` on. What has played is kept in the current world's state, so the
 * shortlist must be rebuilt whenever the world, the chapter or that record changes.
 */
#include "core/cutscenes/tarvelon_cutscenes_service.h"

#include <algorithm>

#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/log.h"
#include "engine/waits.h"
#include "services/mmp.h"

namespace tarvelon {

TarvelonCutscenesService::TarvelonCutscenesService(const TarvelonCutScenesRegistry& registry,
                                                   ICurrentWorldDataProvider& world, IGameStateDataProvider& game)
    : _registry(registry), _world(world) {
    _subscriptions += world.WorldChapterComplete.Subscribe([this](int) { RunChapterFinishedCutsceneIfExists(); });
    _subscriptions += world.WorldChapterChanged.Subscribe(this, &TarvelonCutscenesService::Reset);
    _subscriptions += world.UpgradeBought.Subscribe([this](const std::string& id, int, int) { OnUpgradeBought(id); });
    // From the request to change worlds until the new one is loaded, purchases and delayed starts
    // play nothing.
    _subscriptions += game.ActiveWorldChangeRequested.Subscribe([this](int) { _isWorldShown = false; });
    _subscriptions += game.ActiveWorldLoaded.Subscribe([this](int) { _isWorldShown = true; });
}

void TarvelonCutscenesService::Dispose() {
    _subscriptions.Clear();
    // The delayed start uses this object after its wait, so it must not outlive the service.
    _tasks.CancelAll();
}

void TarvelonCutscenesService::Reset() {
    _suitableCutscenes.clear();
    for (const auto& cutScene : _registry.CutScenes) {
        const bool isHere = cutScene.Requirements.WorldId == _world.CurrentWorldId() &&
                            cutScene.Requirements.ChapterIndex == _world.CurrentChapterId();
        if (isHere && !cutScene.Disabled && !IsCutsceneFinished(cutScene.CutSceneId)) {
            // The pointers lead into the registry's vector, which must not change while they are
            // held. They keep its order, on which `Successor` relies.
            _suitableCutscenes.push_back(&cutScene);
        }
    }
}

bool TarvelonCutscenesService::IsCutsceneFinished(std::string_view cutsceneId) const {
    return _world.CurrentWorldState().WasCutScenePlayed(cutsceneId);
}

void TarvelonCutscenesService::SetCutscenePlayed(const std::string& cutsceneId) {
    _world.CurrentWorldState().PlayedCutSceneIds.push_back(cutsceneId);
}

void TarvelonCutscenesService::PreloadCutscene(const std::string& cutsceneId) {
    _state = CutSceneState::Loading;
    PreloadCutsceneRequest.Raise(cutsceneId);
}

void TarvelonCutscenesService::StartCutscene(const std::string& cutsceneId) {
    if (_state == CutSceneState::Loading) {
        log::Error("Cannot start cutscene {}; It is still loading!", cutsceneId);
    }
    // The state changes before the request goes out, so listeners already see a running cut-scene.
    _state = CutSceneState::Playing;
    StartCutsceneRequest.Raise(cutsceneId);
    mmp::cutscenes(cutsceneId, mmp::TutorialAction::start);
    SetCutscenePlayed(cutsceneId);
}

// The id is taken by value, so it stays valid even if a listener clears the caller's own string.
void TarvelonCutscenesService::NotifyCutsceneFinished(std::string cutsceneId) {
    const auto* finished = _registry.GetCutSceneModel(cutsceneId);
    if (finished && finished->Requirements.Mode == CutSceneMode::ChapterFinished) {
        Reset();
    }
    // The gate opens before the event is raised, so a listener that checks for a running cut-scene
    // finds none.
    _state = CutSceneState::None;
    CutsceneFinished.Raise(cutsceneId);
    mmp::cutscenes(cutsceneId, mmp::TutorialAction::complete);
    // A sequel follows at once. Only without one does the delayed search for an earned cut-scene
    // begin.
    if (!RunSequencedCutsceneIfExists(cutsceneId)) {
        _tasks.Start(RunUpgradeCutsceneLater());
    }
}

bool TarvelonCutscenesService::PreloadChapterStartedCutsceneIfExists() {
    const auto* opening = FirstOfChapter(CutSceneMode::ChapterStarted);
    if (opening) {
        PreloadCutscene(opening->CutSceneId);
    }
    return opening != nullptr;
}

// Takes the first match in story order, or null. The played check is repeated here because
// starting a cut-scene does not remove it from the shortlist.
const CutSceneModel* TarvelonCutscenesService::FirstUnplayed(CutSceneMode mode, const auto& isWanted) const {
    const auto found = std::ranges::find_if(_suitableCutscenes, [&](const CutSceneModel* cutScene) {
        return cutScene->Requirements.Mode == mode && !IsCutsceneFinished(cutScene->CutSceneId) && isWanted(*cutScene);
    });
    return found == _suitableCutscenes.end() ? nullptr : *found;
}

bool TarvelonCutscenesService::RunOverdueCutsceneIfExists() {
    if (_isDisabled || IsCutSceneRunningOrLoading()) {
        return false;
    }
    // The predecessor is looked up in the registry, since `Reset` leaves played cut-scenes out of
    // the shortlist. If A has played and its sequel B has not, a restart lists only B, but the
    // entry before B is still A. The registry's first entry has no predecessor and is ruled out
    // before `std::prev`.
    const auto* sequel = FirstUnplayed(CutSceneMode::PreviousFinished, [this](const CutSceneModel& cutScene) {
        return &cutScene != _registry.CutScenes.data() && IsCutsceneFinished(std::prev(&cutScene)->CutSceneId);
    });
    return Start(sequel ? sequel : FirstEarned());
}

bool TarvelonCutscenesService::Start(const CutSceneModel* cutScene) {
    if (cutScene) {
        StartCutscene(cutScene->CutSceneId);
    }
    return cutScene != nullptr;
}

void TarvelonCutscenesService::OnUpgradeBought(const std::string& upgradeId) {
    if (_isWorldShown && !_isDisabled && !IsCutSceneRunningOrLoading()) {
        // Only cut-scenes that name this upgrade are considered, and all their levels must be
        // reached. One that needs A at 5 and B at 10 starts when B gets to 10 if A is already at
        // 5.
        Start(FirstUnplayed(CutSceneMode::UpgradesUnlocked, [&](const CutSceneModel& cutScene) {
            return cutScene.Requirements.HasUpgradeDependency(upgradeId) && AreUpgradesReached(cutScene);
        }));
    }
}

Task<> TarvelonCutscenesService::RunUpgradeCutsceneLater() {
    // The conditions are read after the wait, because the world may have been left or another
    // cut-scene begun during it.
    co_await Delay(RunNextUpgradeCutsceneTimeout);
    // One that began meanwhile is not cut short: its own end comes back here.
    if (_isWorldShown && !IsCutSceneRunningOrLoading()) {
        Start(FirstEarned());
    }
}

const CutSceneModel* TarvelonCutscenesService::FirstOfChapter(CutSceneMode mode) const {
    return _isDisabled ? nullptr : FirstUnplayed(mode, [](const CutSceneModel&) { return true; });
}

const CutSceneModel* TarvelonCutscenesService::FirstEarned() const {
    return FirstUnplayed(CutSceneMode::UpgradesUnlocked,
                         [this](const CutSceneModel& cutScene) { return AreUpgradesReached(cutScene); });
}

const CutSceneModel* TarvelonCutscenesService::Successor(std::string_view afterCutsceneId) const {
    // The finished cut-scene can still be found here because it stays in the shortlist until the
    // next `Reset`. The second of the pair is the sequel.
    const auto pair = std::ranges::adjacent_find(_suitableCutscenes, [&](const auto* before, const auto* after) {
        return before->CutSceneId == afterCutsceneId && after->Requirements.Mode == CutSceneMode::PreviousFinished &&
               !IsCutsceneFinished(after->CutSceneId);
    });
    return pair == _suitableCutscenes.end() ? nullptr : *std::next(pair);
}

bool TarvelonCutscenesService::AreUpgradesReached(const CutSceneModel& cutScene) const {
    const auto& requirements = cutScene.Requirements.UpgradeRequirements;
    // `all_of` is true for an empty list, so the explicit check keeps a cut-scene without
    // requirements from counting as earned.
    return !requirements.empty() && std::ranges::all_of(requirements, [this](const auto& requirement) {
        return _world.GetUpgradeLevel(requirement.UpgradeId) >= requirement.RequiredLevel;
    });
}

}  // namespace tarvelon
