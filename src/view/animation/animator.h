#pragma once

#include <set>

#include "view/animation/clip.h"
#include "view/behaviour.h"

namespace tarvelon {

/// Plays one of its clips at a time, and none while it is hidden. Each time it is shown it starts in the state that
/// was asked for meanwhile, else the one that a set flag leads to, else its first.
class Animator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")
    TARVELON_LIST(Clip, clips)
    /// Whether the first clip plays by itself.
    TARVELON_VALUE(bool, autoPlay, true)

public:
    using Behaviour::Behaviour;

    /// Starts the state from its beginning. An unknown name is logged.
    void Play(std::string_view state);
    /// Returns to the first state, and forgets triggers and flags.
    void Rebind();

    /// A trigger stays set until a clip takes it, it is reset, or the animator is hidden.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    const Clip* FindClip(std::string_view state) const { return Named(state); }
    bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
    /// Null, and an empty name, while nothing has been played.
    const Clip* CurrentClip() const { return _current; }
    std::string CurrentState() const { return _current ? _current->Name() : std::string(); }
    /// How many passes of the current clip have gone by; it goes on growing after the last.
    double NormalizedTime() const;

    Q_INVOKABLE void play(const QString& state) { Play(state.toStdString()); }
    /// For a ScriptAction that marks a moment of a clip.
    Q_INVOKABLE void Raise(const QString& name) { Q_EMIT raised(name); }

Q_SIGNALS:
    void finished(const QString& state);
    void raised(const QString& name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Clip* Named(std::string_view state) const;
    Clip* Opening() const;
    void Enter(Clip* clip);
    void TakeTrigger();
    void OnClipFinished();

    Clip* _current = nullptr;
    Clip* _requested = nullptr;
    double _enteredAt = 0;
    /// Seconds, taken on entering: waits ask for it on every frame, and it walks the clip's animations.
    double _currentLength = 0;
    std::set<std::string> _triggers;
    std::set<std::string> _flags;
};

/// What a clip's ScriptAction may do to the object that holds this one.
class AnimatorCallbacks : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void DisableObject() { parentItem()->setVisible(false); }
};

}  // namespace tarvelon
