/*
 * Replaces the level on show with the current chapter's. A load waits, downloads if needed,
 * creates the new level, and only then unloads the old one and dresses the new. Upgrades are
 * turned into looks on either the hero or the level's actors, both when a level is shown and after
 * a purchase. LevelShown is raised once those looks are in place, and the sounds follow.
 */
#include "scene/level/active_level_loader.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/lookup.h"
#include "engine/ports/i_device.h"
#include "services/audio/i_audio_service.h"
#include "services/downloads/dlc_helper.h"
#include "services/mmp.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

Task<> DownloadIfRequired(const TarvelonWorldModel* model) {
    if (!model->IsDLC || model->LevelViewsByChapter.empty()) {
        co_return;
    }
    // The first chapter's view decides for the whole world, whichever chapter is about to be
    // shown.
    const std::string& reference = model->LevelViewsByChapter.front();
    if (DLCHelper::CheckISDownloadRequired(reference) != DLCHelper::DLCDownloadState::Required) {
        co_return;
    }
    // Has no time limit: while offline the load stays in progress and the previous level stays on
    // show.
    co_await WaitUntil([] { return engine::Port<IDevice>().IsInternetReachable(); });
    const DownloadHandle download = DLCHelper::DownloadDependenciesAsync(reference);
    co_await WaitUntil([&download] { return download->IsDone(); });
    // A failed download is logged and no more. The load goes on, and CreateLevel deals with a view
    // that cannot be made.
    if (!download->Succeeded()) {
        log::Error("Something went wrong on downloading world's bandle #{}", model->WorldId);
    }
}

}  // namespace

void ActiveLevelLoader::Construct(ICurrentWorldDataProvider& world, IAudioService& audio) {
    _world = &world;
    _audio = &audio;
}

void ActiveLevelLoader::LoadCurrentActiveLevel(float timeout) {
    // The ambience stops at the request itself, while the old level and its music remain until the
    // new level has been created.
    StopAmbience();
    // Restarting abandons a load that is still waiting or downloading. The handle is what
    // IsLoading reads.
    _loading = _tasks.Restart(Load(timeout));
}

Task<> ActiveLevelLoader::Load(float timeout) {
    if (timeout > 0) {
        co_await Delay(timeout);
    }
    // Read after the delay, so a change of world or chapter during it is taken into account.
    const TarvelonWorldModel& model = _world->CurrentWorldModel();
    co_await DownloadIfRequired(&model);
    // Created before the old level is unloaded, so a failure costs nothing that is on show. For a
    // moment both levels exist.
    if (LevelView* level = CreateLevel(model)) {
        UnloadCurrentWorld();
        Show(*level, model);
    }
}

LevelView* ActiveLevelLoader::CreateLevel(const TarvelonWorldModel& model) const {
    const int chapter = _world->CurrentChapterId();
    try {
        // The checked access is deliberate in its effect: a chapter past the end of the list
        // throws, and is reported below like any other failure. With three views, chapter 3 ends
        // up there.
        return Instantiate<LevelView>(model.LevelViewsByChapter.at(chapter), _levelsRoot);
    } catch (const std::exception& failure) {
        log::Error("Cannot load level {} / world {} view due to {}!", chapter, model.WorldId, failure.what());
        return nullptr;
    }
}

void ActiveLevelLoader::Show(LevelView& level, const TarvelonWorldModel& model) {
    _level = &level;
    _level->setObjectName(ToQString(model.LevelViewsByChapter[_world->CurrentChapterId()]));
    _level->setVisible(true);
    BringForwardWhoeverPrays();
    if (model.IsMainWorld && !model.MainCharacter.empty()) {
        SpawnHero(model.MainCharacter);
    } else if (model.IsEvent()) {
        mmp::on_event_enter(model.WorldId);
    }
    // Comes after the hero is spawned, because ApplyView sends a look to the level's actors when
    // there is no hero.
    InitUpgradesState();
    // Subscribers, such as the screen particles, can rely on the level, the hero and the looks
    // being set by now.
    LevelShown.Raise();
    StartSounds(model);
}

void ActiveLevelLoader::SpawnHero(const std::string& reference) {
    // If the spawn fails the hero stays null, as UnloadCurrentWorld left it, and the level is
    // shown without one.
    RunGuarded([&] { _hero = Spawn<HeroView>(reference, _mainCharacterHolder); });
}

void ActiveLevelLoader::BringForwardWhoeverPrays() {
    for (const BaseScenePrayer* prayer : FindAll<BaseScenePrayer>(_level)) {
        QQuickItem* character = prayer->parentItem();
        MoveUnder(*character, _mainCharacterHolder);
        // The character now sits in the hero's holder, outside the level's items, so it is
        // remembered for UnloadCurrentWorld to destroy.
        _broughtForward.emplace_back(character);
    }
}

void ActiveLevelLoader::UnloadCurrentWorld() {
    _audio->StopAndReleaseCurrentMusic();
    StopAmbience();
    // Each member is emptied as its content is destroyed, so lookups made afterwards find nothing
    // and a repeated call has no old pointer to use.
    for (const QPointer<QQuickItem>& character : std::exchange(_broughtForward, {})) {
        Destroy(character);
    }
    Destroy(std::exchange(_level, nullptr));
    Destroy(std::exchange(_hero, nullptr));
}

void ActiveLevelLoader::InitUpgradesState() {
    // The reset must come first, as it would otherwise undo the looks set by the loop.
    _level->Actors().DisableAllActors();
    for (const auto& set : _world->CurrentWorldModel().UpgradesInChapter(_world->CurrentChapterId())) {
        for (const TarvelonUpgradeInfo& upgrade : set) {
            UpdateUpgradeViewState(upgrade);
        }
    }
}

void ActiveLevelLoader::UpdateUpgradeViewState(const TarvelonUpgradeInfo& upgradeInfo) {
    const int level = _world->GetUpgradeLevel(upgradeInfo.Id);
    const int chapter = _world->CurrentChapterId();
    for (const UpgradeViewInfo& view : upgradeInfo.Views) {
        // The first view not yet reached ends the search, so the views must be in ascending order.
        // With views at levels 0, 10 and 25 and an upgrade at level 12, the first two are applied
        // in turn and the third stops the loop.
        if (view.AtLevel > level || view.ChapterId > chapter) {
            return;
        }
        // A negative chapter fits every chapter. A view of an earlier chapter is skipped without
        // ending the loop.
        if (view.ChapterId < 0 || view.ChapterId == chapter) {
            ApplyView(upgradeInfo, view);
        }
    }
}

void ActiveLevelLoader::ApplyView(const TarvelonUpgradeInfo& upgrade, const UpgradeViewInfo& view) {
    if (upgrade.Type == UpgradeType::Secondary) {
        return;
    }
    // Chapter upgrades change the scenery. The rest dress the hero, or the level's actors where no
    // hero stands.
    if (upgrade.Type == UpgradeType::Chapter || !_hero) {
        SetSceneActorView(view.ActorId, view.ViewId);
        return;
    }
    _hero->Character().SetActorGroupActive(view.ActorId, view.ViewId);
    if (const std::string clip = _world->CurrentWorldModel().GetHeroAnimationForUpgrade(view.ViewId); !clip.empty()) {
        _hero->RunAnimationClip(clip);
    }
}

QQuickItem* ActiveLevelLoader::GetCurrentUpgradeView(const std::string& upgradeId) const {
    const TarvelonUpgradeInfo* upgrade = _world->CurrentWorldModel().GetUpgradeModel(upgradeId);
    if (!_level || !upgrade || upgrade->Views.empty() || upgrade->Type == UpgradeType::Secondary) {
        return nullptr;
    }
    // Every primary upgrade of the main world answers with the same hero, so callers that handle
    // several upgrades may get one item repeatedly.
    if (upgrade->Type == UpgradeType::Primary && _world->IsMainWorld()) {
        return _hero;
    }
    // The first view's actor stands for the whole upgrade, even if later views name others.
    return _level->Actors().GetActorRoot(upgrade->Views.front().ActorId);
}

void ActiveLevelLoader::SetActorHidden(std::string_view actorId, bool isHidden) {
    if (_level) {
        _level->Actors().SetActorVisible(actorId, !isHidden);
    }
}

void ActiveLevelLoader::SetSceneActorView(std::string_view actorId, std::string_view viewId) {
    if (_level) {
        _level->Actors().SetActorView(actorId, viewId);
    }
}

CutSceneActor* ActiveLevelLoader::FindSubActor(std::string_view actorName) const {
    return _level ? _level->FindSubActor(actorName) : nullptr;
}

void ActiveLevelLoader::StartSounds(const TarvelonWorldModel& model) {
    const int chapter = _world->CurrentChapterId();
    if (const std::string* ambience = ItemAt(model.AmbientSoundsByChapter, chapter)) {
        // Kept because the stop may come after the chapter has changed, when the model would name
        // another sound.
        _currentWorldAmbienceSoundId = *ambience;
        _audio->PlayDelayed(*ambience, StartAmbienceTimeout, true);
    }
    if (const std::string* music = ItemAt(model.MusicsByChapter, chapter)) {
        _audio->PlayMusic(*music, StartMusicTimeout);
    }
}

void ActiveLevelLoader::StopAmbience() {
    if (!_currentWorldAmbienceSoundId.empty()) {
        // Clearing the id lets both the load request and the unloading call this, with the sound
        // released once.
        _audio->StopAndRelease(std::exchange(_currentWorldAmbienceSoundId, {}));
    }
}

}  // namespace tarvelon

#include "moc_active_level_loader.cpp"
