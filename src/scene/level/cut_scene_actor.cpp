/*
 * Plays clips on an optional animator and judges from the clock and the clip's progress whether
 * one is still running.
 */
#include "scene/level/cut_scene_actor.h"

namespace tarvelon {

void CutSceneActor::RunAnimationClip(std::string_view clipName) {
    if (_animator) {
        _animator->Play(clipName);
    }
    _startAnimationTime = engine::Time();
}

void CutSceneActor::ResetToDefaultState() {
    if (_animator) {
        _animator->Rebind();
    }
}

bool CutSceneActor::IsPlayingAnimation() const {
    const Clip* clip = _animator ? _animator->CurrentClip() : nullptr;
    if (!clip) {
        return false;
    }
    const double elapsed = engine::Time() - _startAnimationTime;
    // For the first 0.1 seconds the animator's progress is not consulted, as it may still be that
    // of the clip before.
    if (elapsed < MinTimeout) {
        return true;
    }
    // A loop has no end to wait for: one started at 10.0 counts as playing until 11.0.
    return clip->Loop() ? elapsed < LoopedAnimationTimeout : _animator->NormalizedTime() < EndAnimationThreshold;
}

void CutSceneActor::componentComplete() {
    if (!_animator) {
        _animator = findChild<tarvelon::Animator*>(QString(), Qt::FindDirectChildrenOnly);
    }
    Behaviour::componentComplete();
}

}  // namespace tarvelon

#include "moc_cut_scene_actor.cpp"
