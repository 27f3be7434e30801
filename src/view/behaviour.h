#pragma once

#include <QQuickItem>

#include "engine/container.h"
#include "engine/engine.h"
#include "engine/event.h"
#include "engine/log.h"
#include "engine/task.h"
#include "engine/waits.h"
#include "view/fields.h"

/// Has the container call this class's `Construct`, after that of `Base`.
#define TARVELON_INJECT(Base)                        \
protected:                                           \
    void InjectFrom(Container& container) override { \
        Base::InjectFrom(container);                 \
        container.Inject(*this);                     \
    }                                                \
                                                     \
private:

namespace tarvelon {

/// Runs `action` and logs what it throws: one faulty handler must not take the frame, or Qt, down with it.
template <class Action>
void RunGuarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        log::Exception(failure);
    }
}

/// An item with a life: the base of every controller. It is active while it is visible on the stage, and only then
/// does it cost anything per frame. It is injected before any hook runs, and its children wake before it does, so a
/// hook may use them at once.
class Behaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Behaviour(QQuickItem* parent = nullptr);

    bool IsActiveInHierarchy() const { return _active; }

    /// Injects once. Throws `std::logic_error` when a service is not bound, and the behaviour then never wakes.
    void EnsureInjected();
    /// Ends the behaviour's life ahead of its deletion. For `Destroy`.
    void Retire();

protected:
    /// At the first activation. If it throws, that is logged and no hook runs again.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// On every frame while enabled. This one does nothing, so a behaviour that keeps it is not called again until
    /// it is enabled anew: most behaviours have no work of their own in a frame.
    virtual void Update();
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    /// These three arrive from `Awake` on, also while hidden.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnLanguageChanged() {}

    virtual void InjectFrom(Container& /*container*/) {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    Subscriptions _subscriptions;  ///< End with the behaviour.
    TaskScope _tasks;              ///< End with the behaviour.
    TaskScope _routines;           ///< End also when it is hidden.

private:
    enum class Life { Created, Injected, Awake, Over };

    bool IsOnShow() const;
    void FollowVisibility();
    void Wake();
    void Enable();
    void Disable();
    void RunFrame();

    Life _life = Life::Created;
    bool _active = false;
    bool _enabled = false;
    bool _started = false;
    Subscription _frames;
    Subscriptions _application;
};

}  // namespace tarvelon
