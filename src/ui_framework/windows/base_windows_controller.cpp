/*
 * Keeps a stack of open windows, whose last element is the top, and a cache of windows by type. A
 * push takes a stacked window, else a cached one, else a new one from the factory; a close takes
 * the window off the stack before dismissing it. Both call Restack, which covers the stacked
 * windows behind the front one, or all of them while a closed window is still leaving.
 */
#include "ui_framework/windows/base_windows_controller.h"

#include "ui_framework/windows/windows_factory.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

std::string NoTemplateMessage(const QMetaObject& type) {
    return fmt::format("There is no such prefab {} in the windows table!", type.className());
}

/// The main screen asks for its popups all at once. They are made one a frame, and none in the frame that opens it.
struct PreloadTurns {
    bool TryTake(std::int64_t askedIn) {
        const std::int64_t now = engine::FrameCount();
        // Three callers that ask in frame 10 can be served in frames 11, 12 and 13. The first test
        // must stay first: a caller refused by it does not reach the exchange, and so does not use
        // up the frame's turn.
        return now > askedIn && std::exchange(lastTaken, now) != now;
    }

    std::int64_t lastTaken = -1;
};

bool DrawnOver(const QQuickItem* item, const QQuickItem* other) {
    // The two must share a parent and a z, as only then does the later sibling lie in front.
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    return siblings.indexOf(item) > siblings.indexOf(other);
}

}  // namespace

bool BaseWindowsController::IsOpened(std::string_view windowName) const {
    return std::ranges::any_of(_windows, [&](const BaseWindow* window) {
        return std::string_view(window->metaObject()->className()).find(windowName) != std::string_view::npos;
    });
}

BaseWindow* BaseWindowsController::Close(BaseWindow* instance) {
    // An instance that is not stacked, null included, changes nothing and gives null.
    return std::ranges::count(_windows, instance) > 0 ? Remove(instance, true) : nullptr;
}

BaseWindow* BaseWindowsController::HideTop(bool forceClose) {
    BaseWindow* top = GetTopOpened();
    // A window that may not be closed still comes off the stack and is still reported by
    // WindowClosed; only Dismiss is skipped.
    return top ? Remove(top, forceClose || top->Closable() || !top->IsPersistent()) : nullptr;
}

void BaseWindowsController::CloseAll() {
    // The count is taken once, so a handler that opens a window during a close cannot make this
    // loop run on.
    for (int left = OpenedCount(); left > 0; --left) {
        HideTop(true);
    }
}

void BaseWindowsController::UnloadWindowsOnSceneChange() {
    for (auto& [type, window] : _storedWindows) {
        // The entry itself stays in the map. Cached passes over it, first because the window is
        // gone and then because the QPointer is null.
        if (window && window->DestroyOnSceneChange()) {
            std::erase(_windows, window.data());
            window->Destroy();
        }
    }
    Restack();
}

BaseWindow* BaseWindowsController::PushWindow(const QMetaObject& type, bool closePrevious, QQuickItem* parent) {
    // For a stacked window only the drawing order changes: it keeps its place in the stack, and
    // PreOpen, Open and WindowOpened are left out.
    if (BaseWindow* stacked = Topmost(type)) {
        BringToFront(stacked);
        Restack();
        return stacked;
    }
    BaseWindow* window = CachedOrNew(type);
    if (!window) {
        log::Warning(NoTemplateMessage(type));
        return nullptr;
    }
    if (parent) {
        window->setParentItem(parent);
        window->Resize();
    }
    // This has to come before the push, or the new window would be the top that is hidden.
    if (closePrevious) {
        HideTop();
    }
    BringToFront(window);
    window->PreOpen();
    // This reads _leaving before the next line clears it, so a window that replaces one still
    // playing its close counts as joined.
    window->SetJoined(_leaving || !_windows.empty());
    // If the window being opened is itself the one leaving, this covers it, and the Restack after
    // the push uncovers it again.
    Leave(nullptr);
    ++_pushes;
    _windows.push_back(window);
    Restack();
    window->Open();
    WindowOpened.Raise(window);
    return window;
}

// The window prepares itself, so a caller that is cancelled meanwhile cannot leave it half done.
Task<BaseWindow*> BaseWindowsController::PreloadWindow(const QMetaObject* type) {
    const std::int64_t askedIn = engine::FrameCount();
    co_await WaitUntil(
        [this, type, askedIn] { return Cached(*type) || engine::Singleton<PreloadTurns>().TryTake(askedIn); });
    // Another request for the same type may have filled the cache during the wait, so look again
    // before making a second window.
    if (BaseWindow* cached = Cached(*type)) {
        co_return cached;
    }
    const QPointer<BaseWindow> window = _windowsFinder.Create(*type);
    if (!window) {
        throw TemplateError(NoTemplateMessage(*type));
    }
    // Cached even if it is not persistent, so that the next push finds it. Such a window drops out
    // at its close, when IsGone becomes true.
    _storedWindows[type] = window;
    window->BeginPreload();
    co_await WaitWhile([&window] { return window && window->IsPreloading(); });
    if (!window) {
        throw std::runtime_error(fmt::format("{} was destroyed while it was being preloaded", type->className()));
    }
    co_return window.data();
}

BaseWindow* BaseWindowsController::Topmost(const QMetaObject& type) const {
    const auto found = std::find_if(_windows.rbegin(), _windows.rend(), [&](BaseWindow* w) { return type.cast(w); });
    return found == _windows.rend() ? nullptr : *found;
}

BaseWindow* BaseWindowsController::Cached(const QMetaObject& type) const {
    // The match is by exact type, unlike Topmost, which accepts a derived type too.
    const auto found = _storedWindows.find(&type);
    return found != _storedWindows.end() && found->second && !found->second->IsGone() ? found->second.data() : nullptr;
}

BaseWindow* BaseWindowsController::CachedOrNew(const QMetaObject& type) {
    if (BaseWindow* cached = Cached(type)) {
        return cached;
    }
    BaseWindow* window = _windowsFinder.Create(type);
    if (window && window->IsPersistent()) {
        _storedWindows[&type] = window;
    }
    return window;
}

BaseWindow* BaseWindowsController::Remove(BaseWindow* window, bool closes) {
    // Erased first, so that handlers run by the close see a stack without this window.
    std::erase(_windows, window);
    if (closes) {
        Dismiss(window);
    }
    Restack();
    if (BaseWindow* top = GetTopOpened()) {
        top->Return();
    }
    WindowClosed.Raise(window);
    return window;
}

void BaseWindowsController::CloseAllBut(const QMetaObject& kept) {
    // A copy, because handlers run by a close may change the stack. The erase count then skips a
    // window that one of them has already taken off.
    const std::vector<BaseWindow*> topFirst(_windows.rbegin(), _windows.rend());
    for (BaseWindow* window : topFirst) {
        if (!kept.cast(window) && std::erase(_windows, window) > 0) {
            Dismiss(window);
        }
    }
    Restack();
}

// Off the stack already. The window on show plays its close in front, unless whoever waited for the close has opened
// another in the meantime; the others go unseen.
void BaseWindowsController::Dismiss(BaseWindow* window) {
    const bool wasOnShow = !window->Covered();
    // The counter only grows, so it shows a push made during Close even if that window has been
    // closed again, which the stack's size would not.
    const std::int64_t pushes = _pushes;
    window->SetJoined(!_windows.empty());
    window->Close();
    if (pushes != _pushes) {
        window->SetCovered(true);
    } else if (wasOnShow && window->IsLeaving()) {
        Leave(window);
    }
}

// A window that leaves in front of another that is still leaving cuts that one's close short, unseen.
void BaseWindowsController::Leave(BaseWindow* window) {
    if (_leaving && _leaving != window) {
        _leaving->SetCovered(true);
    }
    _leaving = window;
    // Dropping the old subscription keeps the earlier window's Left from clearing the new
    // _leaving.
    _leavingEnds.Reset();
    if (window) {
        _leavingEnds = window->Left.Subscribe([this](BaseWindow*) {
            _leaving = nullptr;
            Restack();
        });
    }
}

// A stacked window that was brought to the front is drawn over those above it in the stack, so it is the one seen.
void BaseWindowsController::Restack() {
    const BaseWindow* front = _windows.empty() ? nullptr : _windows.back();
    // With A, B and C stacked and A brought to the front, the search starts at C, moves to A
    // because it is drawn over C, and stays there because B is not drawn over A. Windows under
    // another parent cannot take over.
    for (BaseWindow* window : _windows) {
        if (window->parentItem() == front->parentItem() && DrawnOver(window, front)) {
            front = window;
        }
    }
    for (BaseWindow* window : _windows) {
        // While a window is leaving, even the front one is covered, until Left clears _leaving and
        // calls this again.
        window->SetCovered(window != front || _leaving);
    }
    if (_leaving) {
        _leaving->SetJoined(!_windows.empty());
    }
}

}  // namespace tarvelon
