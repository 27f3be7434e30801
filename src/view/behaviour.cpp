/*
 * Turns changes of visibility, window and completion into the hooks of a controller.
 * FollowVisibility compares IsOnShow with _active and calls Enable or Disable, which ignore
 * repeated calls. The first Enable goes through Wake, and _life moves from Created through
 * Injected and Awake to Over, from which nothing revives it. Frames arrive through a subscription
 * that lasts as long as the enabled state.
 */
#include "view/behaviour.h"

#include "engine/ports/i_strings.h"
#include "view/stage.h"

namespace tarvelon {

Behaviour::Behaviour(QQuickItem* parent) : QQuickItem(parent) {}

void Behaviour::EnsureInjected() {
    if (_life == Life::Created) {
        // Set before the injection, so that a throw leaves the behaviour in Over and Enable turns
        // it away from then on.
        _life = Life::Over;
        InjectFrom(Stage::Current().Services());
        _life = Life::Injected;
    }
}

void Behaviour::Retire() {
    // OnDisable has to come before OnDestroy, while the subscriptions and tasks are still there. A
    // second call finds Over and skips OnDestroy.
    Disable();
    if (std::exchange(_life, Life::Over) == Life::Awake) {
        RunGuarded([this] { OnDestroy(); });
    }
    _application.Clear();
    _subscriptions.Clear();
    _routines.CancelAll();
    _tasks.CancelAll();
}

void Behaviour::componentComplete() {
    QQuickItem::componentComplete();
    // An object that was assigned to a field, as in `animator: Animator {}`, lives and hides with the field's owner.
    if (auto* owner = qobject_cast<QQuickItem*>(parent()); owner && !parentItem()) {
        setParentItem(owner);
    }
    // Until completion IsOnShow is false, so earlier changes of visibility had no effect and are
    // caught up with here.
    FollowVisibility();
}

void Behaviour::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        FollowVisibility();
    }
}

/// While an item is being re-parented, its own flag does not yet reflect its new ancestors.
bool Behaviour::IsOnShow() const {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (!item->isVisible()) {
            return false;
        }
    }
    return window() && isComponentComplete();
}

void Behaviour::FollowVisibility() {
    if (!IsOnShow()) {
        Disable();
    } else if (!_active) {
        RunGuarded([this] { EnsureInjected(); });
        Enable();
    }
}

void Behaviour::Wake() {
    // Set before the hook runs: if Awake hides and shows the item, the nested Enable must not wake
    // it again.
    _life = Life::Awake;
    FrameLoop& loop = engine::Loop();
    _application += loop.FocusChanged.Subscribe(this, &Behaviour::OnApplicationFocus);
    _application += loop.PauseChanged.Subscribe(this, &Behaviour::OnApplicationPause);
    _application += engine::Port<IStrings>().SelectedLocaleChanged.Subscribe(this, &Behaviour::OnLanguageChanged);
    try {
        Awake();
    } catch (const std::exception& failure) {
        // The other hooks count on what Awake sets up.
        log::Exception(failure);
        // Over makes Retire skip OnDestroy, which is for behaviours whose Awake succeeded.
        _life = Life::Over;
        Retire();
    }
}

void Behaviour::Enable() {
    if (_life == Life::Over) {
        return;
    }
    _active = true;
    if (_life == Life::Injected) {
        Wake();
    }
    // Awake may have hidden it again.
    if (_active && !std::exchange(_enabled, true)) {
        _frames = engine::Loop().Updated.Subscribe(this, &Behaviour::RunFrame);
        RunGuarded([this] { OnEnable(); });
    }
}

void Behaviour::Disable() {
    if (!std::exchange(_active, false)) {
        return;
    }
    _frames.Reset();
    _routines.CancelAll();
    // _enabled is still false if Awake itself hid the item, so OnDisable does not run without an
    // OnEnable before it.
    if (std::exchange(_enabled, false)) {
        RunGuarded([this] { OnDisable(); });
    }
}

void Behaviour::Update() {
    // An override that calls this one loses its frames too, until the next Enable subscribes
    // again.
    _frames.Reset();
}

void Behaviour::RunFrame() {
    RunGuarded([this] {
        if (!std::exchange(_started, true)) {
            Start();
        }
        // Start may have hidden the item. If Start throws, it is not repeated, and Update begins
        // with the next frame.
        if (_active) {
            Update();
        }
    });
}

}  // namespace tarvelon

#include "moc_behaviour.cpp"
