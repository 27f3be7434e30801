#pragma once

#include "view/animation/particles.h"
#include "view/camera.h"

namespace tarvelon {

class ActiveLevelLoader;
class IAudioService;
class ICurrentWorldDataProvider;
class IGameStateDataProvider;

/// The chapter's sparks under a praying finger, and the sound that loops with them. A hold that begins during a
/// heavenly prayer has richer ones for as long as that lasts.
class ScreenParticlesController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    /// Seconds for the last sparks to fade before their emitter is hidden.
    TARVELON_VALUE(float, disableTimeout, 3)

public:
    using Behaviour::Behaviour;

    void Construct(Camera& camera, ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState,
                   IAudioService& audio, ActiveLevelLoader& loader);

    void Activate();
    void Deactivate();
    void ReloadParticles();

    /// Empty for a chapter without one.
    std::string GetActivationSound() const;
    /// Null for a chapter without particles.
    Particles* GetActualParticles(bool boosted) const {
        return boosted && _boostedEffect ? _boostedEffect : _normalEffect;
    }

protected:
    void Update() override;

private:
    void OnChapterEnding();
    bool IsPrayerRunning() const;
    void Emit(bool boosted);
    void FadeOut();
    void FollowPointer();
    Task<> HideIdleEmitters();

    Camera* _mainCamera = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
    IAudioService* _audio = nullptr;
    Particles* _normalEffect = nullptr;
    Particles* _boostedEffect = nullptr;
    Particles* _activeParticles = nullptr;
    bool _boosted = false;
};

}  // namespace tarvelon
