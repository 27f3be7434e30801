#pragma once

#include "engine/completion.h"
#include "view/behaviour.h"

namespace tarvelon {

class UIService;

/// A screen or a popup. A stack opens and closes it; a persistent one is hidden by its close and kept for next time,
/// any other is destroyed. While it is closing or being preloaded it takes no input.
class BaseWindow : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_VALUE(bool, isPersistent, true)
    /// A persistent window that is not closable stays on show when another one replaces it.
    TARVELON_VALUE(bool, closable, true)
    TARVELON_VALUE(bool, destroyOnSceneChange, true)
    /// Seconds that it stays on show after its close, for a clip to play.
    TARVELON_PROPERTY(float, closeDelay, CloseDelay, 0, )
    /// Another window of its stack is on show in front of it. It is not drawn, but goes on running.
    TARVELON_PROPERTY(bool, covered, Covered, false, ApplyOpacity())
    /// It comes, or goes, in front of another window of its stack, so whatever dims the game stays as it is.
    TARVELON_PROPERTY(bool, joined, Joined, false, )
    /// The lid of the canvas it lies in, or null.
    Q_PROPERTY(QQuickItem* lid READ Lid NOTIFY lidChanged)

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService) { _uiService = &uiService; }

    bool IsPersistent() const { return _isPersistent; }
    bool Closable() const { return _closable; }
    bool DestroyOnSceneChange() const { return _destroyOnSceneChange; }
    bool IsPreloading() const { return _preloading; }
    QQuickItem* Lid() const;
    /// Whether it has been destroyed, or will be when its close delay is over.
    bool IsGone() const { return _gone; }
    /// Whether it is still on show after its close, for its close delay.
    bool IsLeaving() const { return _pendingHide.IsRunning() || _dying.IsRunning(); }

    /// A preload goes on until this holds.
    virtual bool IsContentReady() const { return true; }
    /// Called when it is the top of its stack again.
    virtual void Return() {}

    /// Ends at the window's next close, for any number of waiters.
    Task<> WaitForCloseAsync();
    void Destroy(float delay = 0);
    /// Covers its parent, now and whenever that changes size.
    BaseWindow* Resize();

    Q_SIGNAL void lidChanged();

    Event<BaseWindow*> Opened;
    Event<BaseWindow*> Closed;
    /// The close delay is over: it is no longer on show.
    Event<BaseWindow*> Left;

protected:
    /// Before it is stacked and shown. The first time, it has not woken yet.
    virtual void PreOpen() {}
    virtual void Open();
    virtual void Close();

    void InjectFrom(Container& container) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    UIService* _uiService = nullptr;

private:
    friend class BaseWindowsController;

    void BeginPreload();
    Task<> Prepare();
    void PutAway();
    Task<> HideLater();
    Task<> DestroyLater(float delay);
    void ReleaseWaiters();
    void CoverParent();
    void ApplyOpacity();

    bool _preloading = false;
    bool _gone = false;
    Completion<> _closeCompletionSource;
    TaskHandle _pendingHide;
    TaskHandle _dying;
};

}  // namespace tarvelon
