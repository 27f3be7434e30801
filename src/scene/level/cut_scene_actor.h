#pragma once

#include "view/animation/animator.h"

namespace tarvelon {

/// Anything that a cut-scene can animate: the hero, a level, someone who lives in it, or a guest that is loaded.
class CutSceneActor : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// When it is not set, an Animator among the children is taken.
    TARVELON_OPTIONAL_FIELD(tarvelon::Animator, animator)
    /// The end of a cut-scene does not release it.
    TARVELON_VALUE(bool, isStatic, false)

public:
    static constexpr double MinTimeout = 0.1;
    static constexpr double LoopedAnimationTimeout = 1.0;
    static constexpr double EndAnimationThreshold = 0.99;

    using Behaviour::Behaviour;

    bool IsStatic() const { return _isStatic; }
    /// It stays bound for the next cut-scenes.
    bool KeepLoaded() const { return _keepLoaded; }
    void KeepActor(bool keepLoaded) { _isStatic = _keepLoaded = keepLoaded; }

    /// Null for an actor that does not move.
    tarvelon::Animator* Animator() const { return _animator; }
    bool HasAnimationState(std::string_view stateName) const { return _animator && _animator->HasState(stateName); }
    void RunAnimationClip(std::string_view clipName);
    void ResetToDefaultState();
    /// A loop counts as playing for its first second.
    bool IsPlayingAnimation() const;

protected:
    void componentComplete() override;

private:
    bool _keepLoaded = false;
    double _startAnimationTime = 0;
};

}  // namespace tarvelon
