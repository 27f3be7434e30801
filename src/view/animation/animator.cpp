/*
 * Plays one clip at a time out of a list. Requests by state name, trigger or flag lead to Enter,
 * which halts the current clip, runs the new one and then looks at the waiting triggers. While the
 * animator is inactive, a requested state, triggers and flags are only noted, and OnEnable picks
 * them up.
 */
#include "view/animation/animator.h"

#include <QQmlContext>

namespace tarvelon {
namespace {

Clip* FirstOf(const QList<Clip*>& clips, const auto& matches) {
    const auto found = std::ranges::find_if(clips, matches);
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

void Animator::Play(std::string_view state) {
    Clip* clip = Named(state);
    if (!clip) {
        log::Error("The animator in {} has no state {}", qmlContext(this)->baseUrl().path().toStdString(), state);
    } else if (IsActiveInHierarchy()) {
        Enter(clip);
    } else {
        _requested = clip;
    }
}

void Animator::Rebind() {
    _triggers.clear();
    _flags.clear();
    _requested = nullptr;
    if (IsActiveInHierarchy()) {
        Enter(Opening());
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger that no clip can take yet stays in the set, and each Enter tries it again.
    _triggers.emplace(trigger);
    if (IsActiveInHierarchy()) {
        TakeTrigger();
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    _triggers.erase(std::string(trigger));
}

void Animator::SetBool(std::string_view flag, bool value) {
    // Both calls tell whether the set really changed, so giving a flag the value it already has
    // enters nothing.
    const bool changed = value ? _flags.emplace(flag).second : _flags.erase(std::string(flag)) > 0;
    if (!changed || !IsActiveInHierarchy()) {
        return;
    }
    // Setting a flag named open looks for a clip whose condition is "open", and clearing it for
    // one with "!open".
    const std::string condition = (value ? "" : "!") + std::string(flag);
    if (Clip* led = FirstOf(_clips, [&](const Clip* clip) { return clip->When() == condition; })) {
        Enter(led);
    }
}

double Animator::NormalizedTime() const {
    // The result is not capped: 3 seconds into a clip of 2 it is 1.5. No clip, or one without
    // length, counts as 1.
    return _currentLength > 0 ? (engine::Time() - _enteredAt) / _currentLength : 1;
}

void Animator::Awake() {
    for (const Clip* clip : _clips) {
        connect(clip, &Clip::finished, this, &Animator::OnClipFinished);
    }
}

void Animator::OnEnable() {
    // A state requested while inactive goes before the opening one, and is used only once.
    Enter(_requested ? std::exchange(_requested, nullptr) : Opening());
}

void Animator::OnDisable() {
    // Enter ends by taking a trigger, so one left in the set could start a clip while the animator
    // is being disabled.
    _triggers.clear();
    Enter(nullptr);
}

Clip* Animator::Named(std::string_view state) const {
    return FirstOf(_clips, [state](const Clip* clip) { return clip->Name() == state; });
}

Clip* Animator::Opening() const {
    Clip* flagged = FirstOf(_clips, [this](const Clip* clip) { return _flags.contains(clip->When()); });
    // A clip whose condition is a set flag goes first. Otherwise autoplay gives the first clip, or
    // null when the list is empty.
    return flagged || !_autoPlay ? flagged : _clips.value(0);
}

void Animator::Enter(Clip* clip) {
    if (Clip* left = std::exchange(_current, clip)) {
        left->Halt();
    }
    _enteredAt = engine::Time();
    _currentLength = clip ? clip->Length() : 0;
    if (clip) {
        clip->Run();
    }
    TakeTrigger();
}

void Animator::TakeTrigger() {
    Clip* led = FirstOf(_clips, [this](const Clip* clip) {
        return _triggers.contains(clip->Trigger()) && clip->CanBeTriggeredFrom(CurrentState());
    });
    if (led) {
        // Erased before Enter, which calls back here: each round uses up a trigger, so one clip
        // can lead to the next without looping on the same trigger.
        _triggers.erase(led->Trigger());
        Enter(led);
    }
}

void Animator::OnClipFinished() {
    // Kept from before Play, which may change _current, so that the signal names the clip that
    // ended.
    const Clip* ended = _current;
    if (!ended) {
        return;
    }
    if (!ended->Next().empty()) {
        Play(ended->Next());
    }
    Q_EMIT finished(ToQString(ended->Name()));
}

}  // namespace tarvelon

#include "moc_animator.cpp"
