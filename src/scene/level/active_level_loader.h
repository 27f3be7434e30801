#pragma once

#include <QPointer>

#include "scene/level/level_view.h"

namespace tarvelon {

class IAudioService;
class ICurrentWorldDataProvider;
class TarvelonUpgradeInfo;
class TarvelonWorldModel;
struct UpgradeViewInfo;

/// Shows the current chapter: its level, the hero in a campaign, the looks that the bought upgrades give them, its
/// ambience and its music. A level that cannot be made is logged, and the one before it stays. Whoever prays in a
/// level stands in the hero's place, drawn in front of the prayer's light as the campaign's hero is.
class ActiveLevelLoader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(QQuickItem, levelsRoot)
    TARVELON_FIELD(QQuickItem, mainCharacterHolder)

public:
    static constexpr float StartAmbienceTimeout = 1.5f;
    static constexpr float StartMusicTimeout = 2.75f;

    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world, IAudioService& audio);

    /// Starts work after `timeout` seconds, with a download if the world needs one. Replaces a load in progress.
    void LoadCurrentActiveLevel(float timeout);
    /// From the call above until that load has ended, however it ends.
    bool IsLoading() const { return _loading.IsRunning(); }
    void UnloadCurrentWorld();

    /// Shows the looks that the upgrade's level has reached.
    void UpdateUpgradeViewState(const TarvelonUpgradeInfo& upgradeInfo);
    /// What the upgrade changes in the scene, or null.
    QQuickItem* GetCurrentUpgradeView(const std::string& upgradeId) const;

    void SetActorHidden(std::string_view actorId, bool isHidden);
    void SetSceneActorView(std::string_view actorId, std::string_view viewId);

    /// Each is null when there is none.
    CutSceneActor* FindSubActor(std::string_view actorName) const;
    LevelView* CurrentSceneCutSceneActor() const { return _level; }
    HeroView* HeroCutSceneActor() const { return _hero; }

    /// A new level stands in the scene with its upgrades' looks.
    Event<> LevelShown;

protected:
    void Start() override { LoadCurrentActiveLevel(0); }
    void OnDestroy() override { UnloadCurrentWorld(); }

private:
    Task<> Load(float timeout);
    LevelView* CreateLevel(const TarvelonWorldModel& model) const;
    void Show(LevelView& level, const TarvelonWorldModel& model);
    void SpawnHero(const std::string& reference);
    void BringForwardWhoeverPrays();
    void InitUpgradesState();
    void ApplyView(const TarvelonUpgradeInfo& upgrade, const UpgradeViewInfo& view);
    void StartSounds(const TarvelonWorldModel& model);
    void StopAmbience();

    ICurrentWorldDataProvider* _world = nullptr;
    IAudioService* _audio = nullptr;
    LevelView* _level = nullptr;
    HeroView* _hero = nullptr;
    /// The level still owns them.
    std::vector<QPointer<QQuickItem>> _broughtForward;
    std::string _currentWorldAmbienceSoundId;
    TaskHandle _loading;
};

}  // namespace tarvelon
