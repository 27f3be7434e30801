#pragma once

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/cutscenes/tarvelon_cut_scenes_registry.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class IGameStateDataProvider;

/// Decides which cut-scene plays and when: as a chapter starts or ends, when upgrades reach their levels, or straight
/// after the one before it. Each plays once a run of its world.
class TarvelonCutscenesService final : public ICutscenesService, public IInitializable, public IDisposable {
public:
    static constexpr float RunNextUpgradeCutsceneTimeout = 0.75f;

    TarvelonCutscenesService(const TarvelonCutScenesRegistry& registry, ICurrentWorldDataProvider& world,
                             IGameStateDataProvider& game);

    void Initialize() override { Reset(); }
    void Dispose() override;

    const TarvelonCutScenesRegistry& Registry() const { return _registry; }

    CutSceneState CurrentState() const override { return _state; }
    void SetCurrentState(CutSceneState state) { _state = state; }

    /// A developer's switch: chapters and purchases start nothing.
    bool IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(bool isDisabled) { _isDisabled = isDisabled; }

    void Reset() override;
    bool IsCutsceneFinished(std::string_view cutsceneId) const override;
    void SetCutscenePlayed(const std::string& cutsceneId) override;
    void NotifyCurrentCutsceneLoaded() override { _state = CutSceneState::Ready; }
    void NotifyCutsceneFinished(std::string cutsceneId) override;

    void PreloadCutscene(const std::string& cutsceneId);
    void StartCutscene(const std::string& cutsceneId);

    bool PreloadChapterStartedCutsceneIfExists();
    bool RunChapterStartedCutsceneIfExists() { return Start(FirstOfChapter(CutSceneMode::ChapterStarted)); }
    bool RunChapterFinishedCutsceneIfExists() { return Start(FirstOfChapter(CutSceneMode::ChapterFinished)); }
    bool HasNextCutSceneToRunAfter(std::string_view afterCutsceneId) const { return Successor(afterCutsceneId); }
    bool RunSequencedCutsceneIfExists(std::string_view afterCutsceneId) { return Start(Successor(afterCutsceneId)); }

    /// Plays what the chapter's story still owes: a sequel or an upgrade's cut-scene that a closed game cut off.
    /// Without it, a finale that no purchase is left to start would keep its world from ever finishing.
    bool RunOverdueCutsceneIfExists();

private:
    bool Start(const CutSceneModel* cutScene);
    void OnUpgradeBought(const std::string& upgradeId);
    Task<> RunUpgradeCutsceneLater();

    const CutSceneModel* FirstUnplayed(CutSceneMode mode, const auto& isWanted) const;
    const CutSceneModel* FirstOfChapter(CutSceneMode mode) const;
    const CutSceneModel* FirstEarned() const;
    const CutSceneModel* Successor(std::string_view afterCutsceneId) const;
    bool AreUpgradesReached(const CutSceneModel& cutScene) const;

    const TarvelonCutScenesRegistry& _registry;
    ICurrentWorldDataProvider& _world;
    /// The chapter's cut-scenes that were unplayed when the list was made; some may have started since.
    std::vector<const CutSceneModel*> _suitableCutscenes;
    CutSceneState _state = CutSceneState::None;
    bool _isDisabled = false;
    /// A delayed level can arrive while the game is still loading, when there is no scene to play anything in.
    bool _isWorldShown = false;
    Subscriptions _subscriptions;
    TaskScope _tasks;
};

}  // namespace tarvelon
