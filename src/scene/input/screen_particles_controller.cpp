/*
 * Runs the particle emitters and the looping sound of a hold. Each level shown brings in its own
 * normal and boosted emitters, and the active pointer refers to whichever of them is emitting, or
 * is null. Starting, stopping and changing emitters go through one fade, which lets the old sparks
 * die out before a delayed task hides them.
 */
#include "scene/input/screen_particles_controller.h"

#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/lookup.h"
#include "scene/level/active_level_loader.h"
#include "services/audio/i_audio_service.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

Particles* Load(const PrefabAssetMapping* mapping, QQuickItem* parent) {
    // Stays null when the mapping is absent or names nothing, and also when the instantiation does
    // not complete.
    Particles* particles = nullptr;
    if (mapping && !mapping->IsNone()) {
        RunGuarded([&] { particles = Instantiate<Particles>(mapping->Reference, parent); });
    }
    return particles;
}

}  // namespace

void ScreenParticlesController::Construct(Camera& camera, ICurrentWorldDataProvider& world,
                                          IGameStateDataProvider& gameState, IAudioService& audio,
                                          ActiveLevelLoader& loader) {
    _mainCamera = &camera;
    _world = &world;
    _audio = &audio;
    // Not at the change of chapter itself: the particles may lie in a bundle that the level has yet to download.
    _subscriptions += loader.LevelShown.Subscribe(this, &ScreenParticlesController::ReloadParticles);
    _subscriptions += world.WorldChapterComplete.Subscribe(this, &ScreenParticlesController::OnChapterEnding);
    _subscriptions += gameState.ActiveWorldChangeRequested.Subscribe(this, &ScreenParticlesController::OnChapterEnding);
}

void ScreenParticlesController::Activate() {
    // Does nothing on a fresh hold. If a hold is already running, its emitter is retired before
    // one is chosen again.
    FadeOut();
    Emit(IsPrayerRunning());
    if (const std::string sound = GetActivationSound(); !sound.empty()) {
        _audio->Play(sound, true);
    }
}

void ScreenParticlesController::Deactivate() {
    FadeOut();
    _audio->Stop(GetActivationSound());
}

void ScreenParticlesController::ReloadParticles() {
    const TarvelonWorldModel& model = _world->CurrentWorldModel();
    const int chapter = _world->CurrentChapterId();
    // Cleared first, because it points at one of the emitters destroyed below. A hold in progress
    // has no sparks after this until the next activation.
    _activeParticles = nullptr;
    // A chapter without particles loads null, which still replaces and removes the previous
    // chapter's emitter.
    Destroy(std::exchange(_normalEffect, Load(ItemAt(model.TapParticlesByChapter, chapter), this)));
    Destroy(std::exchange(_boostedEffect, Load(ItemAt(model.TapParticlesBoostedByChapter, chapter), this)));
}

std::string ScreenParticlesController::GetActivationSound() const {
    const std::string* sound = ItemAt(_world->CurrentWorldModel().TapSoundByChapter, _world->CurrentChapterId());
    return sound ? *sound : std::string();
}

void ScreenParticlesController::Update() {
    // The prayer ended during the hold, so the plain sparks take over. Emit clears the flag, so
    // this happens once. There is no opposite switch: a prayer that begins in mid-hold changes
    // nothing until the next activation.
    if (_activeParticles && _boosted && !IsPrayerRunning()) {
        FadeOut();
        Emit(false);
    }
    FollowPointer();
}

void ScreenParticlesController::OnChapterEnding() {
    // Both calls look the sound up by the current world and chapter, so this must run before
    // either of them changes.
    Deactivate();
    _audio->Release(GetActivationSound());
}

bool ScreenParticlesController::IsPrayerRunning() const {
    return _world->CurrentWorldState().HasBonusActive(Bonus::PrayersBonus);
}

void ScreenParticlesController::Emit(bool boosted) {
    // Records what was asked for, not which emitter was found: without a boosted emitter the
    // normal one plays and the flag is still true.
    _boosted = boosted;
    _activeParticles = GetActualParticles(boosted);
    if (_activeParticles) {
        // Positioned before it is shown, so the first sparks appear under the pointer.
        FollowPointer();
        _activeParticles->setVisible(true);
        _activeParticles->Play();
    }
}

void ScreenParticlesController::FadeOut() {
    // Taking the pointer away makes a second call do nothing, so it does not put off the hiding.
    if (Particles* fading = std::exchange(_activeParticles, nullptr)) {
        fading->Stop();
        // One timer serves both emitters. With the default of 3 seconds, fades at 0 and at 2
        // seconds lead to a single hiding at 5.
        _routines.Restart(HideIdleEmitters());
    }
}

void ScreenParticlesController::FollowPointer() {
    if (_activeParticles) {
        _activeParticles->setPosition(_mainCamera->ScreenToWorldPoint(Stage::Current().PointerPosition()));
    }
}

Task<> ScreenParticlesController::HideIdleEmitters() {
    co_await Delay(_disableTimeout);
    for (Particles* emitter : {_normalEffect, _boostedEffect}) {
        // Emit does not cancel this task, so an emitter put back to work during the delay has to
        // be skipped.
        if (emitter && emitter != _activeParticles) {
            emitter->setVisible(false);
        }
    }
}

}  // namespace tarvelon

#include "moc_screen_particles_controller.cpp"
