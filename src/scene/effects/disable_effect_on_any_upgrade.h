#pragma once

#include "view/animation/animator.h"

namespace tarvelon {

class IAudioService;
class ICurrentWorldDataProvider;
class UIService;

/// An effect that invites a purchase: it hums until any upgrade is bought, and bows out once the list is closed.
class DisableEffectOnAnyUpgrade : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_OPTIONAL_FIELD(Animator, animator)
    TARVELON_TEXT(playAnimation, {})
    TARVELON_VALUE(float, disableTimeout, 0)
    TARVELON_TEXT(soundId, {})
    TARVELON_TEXT(endSoundId, {})

public:
    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world, UIService& uiService, IAudioService& audio);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> PlayHideAnimationAndDisable();

    ICurrentWorldDataProvider* _world = nullptr;
    UIService* _uiService = nullptr;
    IAudioService* _audio = nullptr;
    Subscription _purchases;
};

}  // namespace tarvelon
