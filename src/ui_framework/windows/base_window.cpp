/*
 * Takes one window through opening, closing, preloading and destruction. Close and BeginPreload
 * may start a task that hides or destroys the window later, and Open cancels a hide that is still
 * pending. Opacity is worked out in one place from two flags, preloading and covered, so that
 * clearing one cannot undo the other.
 */
#include "ui_framework/windows/base_window.h"

#include "ui_framework/windows/ui_service.h"
#include "ui_framework/windows/windows_canvas.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// The parameter lives in the coroutine's own frame, so the wait does not depend on the member,
// which ReleaseWaiters replaces.
Task<> WaitFor(Completion<> completion) {
    co_await completion.Wait();
}

}  // namespace

Task<> BaseWindow::WaitForCloseAsync() {
    return WaitFor(_closeCompletionSource);
}

void BaseWindow::Destroy(float delay) {
    // Set at once even when there is a delay, so that the controller's Cached stops handing this
    // window out while it plays its close.
    _gone = true;
    if (delay > 0) {
        _dying = _tasks.Start(DestroyLater(delay));
    } else {
        tarvelon::Destroy(this);
    }
}

QQuickItem* BaseWindow::Lid() const {
    const auto* canvas = qobject_cast<const WindowsCanvas*>(parentItem());
    return canvas ? canvas->Lid() : nullptr;
}

BaseWindow* BaseWindow::Resize() {
    // The window must have a parent here. The unique connection keeps a repeated call for the same
    // parent from connecting twice.
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(parentItem(), changed, this, &BaseWindow::CoverParent, Qt::UniqueConnection);
    }
    CoverParent();
    return this;
}

// A window that is still closing or being preloaded is hidden first, so that every opening enables it afresh.
void BaseWindow::Open() {
    if (_pendingHide.IsRunning()) {
        _pendingHide.Cancel();
        PutAway();
    }
    setEnabled(true);
    setVisible(true);
    Opened.Raise(this);
}

// Waiters are released at once, except for a persistent window with a delay: with 0.5 they go on
// waiting until HideLater ends half a second later. Left is raised only on the delayed paths.
void BaseWindow::Close() {
    if (_closeDelay > 0) {
        setEnabled(false);
    }
    if (!_isPersistent) {
        Destroy(_closeDelay);
        ReleaseWaiters();
    } else if (_closeDelay > 0) {
        _pendingHide = _tasks.Start(HideLater());
    } else {
        PutAway();
        ReleaseWaiters();
    }
    Closed.Raise(this);
}

void BaseWindow::InjectFrom(Container& container) {
    container.Inject(*this);
}

void BaseWindow::itemChange(ItemChange change, const ItemChangeData& data) {
    Behaviour::itemChange(change, data);
    if (change == ItemParentHasChanged) {
        Q_EMIT lidChanged();
    }
}

void BaseWindow::BeginPreload() {
    _preloading = true;
    // The opacity goes to 0 before the window is made visible, so that it runs without being seen.
    ApplyOpacity();
    setEnabled(false);
    _pendingHide = _tasks.Start(Prepare());
    setVisible(true);
}

Task<> BaseWindow::Prepare() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsContentReady(); });
    // This clears _preloading, which is what PreloadWindow waits for.
    PutAway();
}

void BaseWindow::PutAway() {
    setVisible(false);
    if (std::exchange(_preloading, false)) {
        ApplyOpacity();
    }
}

Task<> BaseWindow::HideLater() {
    co_await Delay(_closeDelay);
    PutAway();
    ReleaseWaiters();
    Left.Raise(this);
}

Task<> BaseWindow::DestroyLater(float delay) {
    co_await Delay(delay);
    Left.Raise(this);
    tarvelon::Destroy(this);
}

void BaseWindow::ReleaseWaiters() {
    // The fresh completion is in place before the old one completes, so a waiter that resumes and
    // waits again gets the next close.
    std::exchange(_closeCompletionSource, {}).Complete();
}

void BaseWindow::ApplyOpacity() {
    setOpacity(_preloading || _covered ? 0 : 1);
}

void BaseWindow::CoverParent() {
    setPosition({});
    setSize(parentItem()->size());
}

}  // namespace tarvelon

#include "moc_base_window.cpp"
