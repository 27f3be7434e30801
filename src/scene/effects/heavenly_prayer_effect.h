#pragma once

#include "view/animation/animator.h"

namespace tarvelon {

class IAudioService;
class ICurrentWorldDataProvider;
class IGameStateDataProvider;

/// What the sky does while a heavenly prayer lasts. Leaving the chapter or the world ends it early, but as gently.
class HeavenlyPrayerEffect : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Animator, animator)
    /// Loops meanwhile.
    TARVELON_TEXT(soundEvent, {})
    /// Points by world id; a world beyond them has it at the origin.
    TARVELON_VALUE(QVariantList, positionByWorldIndex, {})

public:
    static constexpr auto StartAnimatorState = "Intro";
    static constexpr auto FinishAnimatorTrigger = "Finish";
    static constexpr float FinishAnimationDuration = 1.2f;

    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState, IAudioService& audio);

    void ActivateEffectForDuration(float duration);
    void ForceEnd();
    void UpdatePosition();

protected:
    void OnDisable() override;

private:
    Task<> Finish(float duration);

    ICurrentWorldDataProvider* _world = nullptr;
    IAudioService* _audio = nullptr;
    bool _isHiding = false;
};

}  // namespace tarvelon
