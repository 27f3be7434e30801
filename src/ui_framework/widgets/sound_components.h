#pragma once

#include <memory>

#include "engine/ports/i_mixer.h"
#include "ui_framework/feedback.h"
#include "view/behaviour.h"

namespace tarvelon {

/// A sound that a template plays by calling `PlaySound`, from a button or a clip.
class PlaySoundAction : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXT(soundId, {})
    TARVELON_VALUE(bool, autoUnload, false)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void PlaySound() { feedback::Play(_soundId, _autoUnload); }
};

/// A sound that plays each time that it is shown.
class PlaySoundOnEnable : public PlaySoundAction {
    Q_OBJECT
    QML_ELEMENT

public:
    using PlaySoundAction::PlaySoundAction;

protected:
    void OnEnable() override { PlaySound(); }
};

/// A sound with a voice of its own, which plays to its end even when its scene goes, and then removes itself.
class DestroySoundOnFinish : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXT(soundId, {})

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<IAudioSource> _source;
};

}  // namespace tarvelon
