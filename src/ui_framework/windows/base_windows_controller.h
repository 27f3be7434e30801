#pragma once

#include <QPointer>
#include <map>
#include <vector>

#include "ui_framework/windows/base_window.h"

namespace tarvelon {

class WindowsFactory;

/// A stack of windows that are opened, found and closed by type, and the cache of those that are kept between
/// openings. Wherever a type is asked for, a derived type counts; whatever finds no window returns null.
/// One window of a stack is on show at a time: the one opened last, or while it plays its close, the one that closed
/// last. Those behind it are covered whole, so that no frame, ribbon or title of theirs shows around or through it.
class BaseWindowsController {
public:
    BaseWindowsController(const BaseWindowsController&) = delete;
    BaseWindowsController& operator=(const BaseWindowsController&) = delete;

    /// Opens a `T`, or only brings it to the front when one is stacked. The caller then initialises it.
    template <class T>
    T* Show(QQuickItem* parent = nullptr) {
        return Show<T>(_replacesPrevious, parent);
    }

    template <class T>
    T* Show(bool closePrevious, QQuickItem* parent) {
        return static_cast<T*>(PushWindow(T::staticMetaObject, closePrevious, parent));
    }

    /// Makes a `T` and lets it run unseen until its content is ready, so that the next `Show` is instant.
    /// One that is already cached is returned at once. Throws when there is no template.
    template <class T>
    Task<T*> Preload() {
        BaseWindow* window = co_await PreloadWindow(&T::staticMetaObject);
        co_return static_cast<T*>(window);
    }

    template <class T>
    T* Get() const {
        return static_cast<T*>(Topmost(T::staticMetaObject));
    }

    template <class T>
    T* GetOrOpen(QQuickItem* parent = nullptr) {
        return IsOpened<T>() ? Get<T>() : Show<T>(parent);
    }

    template <class T>
    bool IsOpened() const {
        return Get<T>() != nullptr;
    }

    template <class T>
    Task<> WaitForOpenAsync() {
        co_await WaitUntil([this] { return IsOpened<T>(); });
    }

    template <class T>
    BaseWindow* Close() {
        return Close(Get<T>());
    }

    /// Tells neither the remaining windows nor `WindowClosed`.
    template <class T>
    void CloseAllExcept() {
        CloseAllBut(T::staticMetaObject);
    }

    /// Whether the full type name of a stacked window contains `windowName`.
    bool IsOpened(std::string_view windowName) const;
    int OpenedCount() const { return static_cast<int>(_windows.size()); }
    BaseWindow* GetTopOpened() const { return _windows.empty() ? nullptr : _windows.back(); }
    /// Bottom first.
    const std::vector<BaseWindow*>& Windows() const { return _windows; }

    BaseWindow* Close(BaseWindow* instance);
    /// Takes the top window off the stack. Unless forced, a persistent one that is not closable stays on show.
    BaseWindow* HideTop(bool forceClose = false);
    void CloseAll();

    void UnloadWindowsOnSceneChange();
    /// Forgets the cached windows without touching them.
    void ClearCash() { _storedWindows.clear(); }

    Event<BaseWindow*> WindowOpened;
    Event<BaseWindow*> WindowClosed;

protected:
    BaseWindowsController(WindowsFactory& factory, bool replacesPrevious)
        : _windowsFinder(factory), _replacesPrevious(replacesPrevious) {}
    ~BaseWindowsController() = default;

private:
    BaseWindow* PushWindow(const QMetaObject& type, bool closePrevious, QQuickItem* parent);
    Task<BaseWindow*> PreloadWindow(const QMetaObject* type);
    BaseWindow* Topmost(const QMetaObject& type) const;
    BaseWindow* Cached(const QMetaObject& type) const;
    BaseWindow* CachedOrNew(const QMetaObject& type);
    BaseWindow* Remove(BaseWindow* window, bool closes);
    void CloseAllBut(const QMetaObject& kept);
    void Dismiss(BaseWindow* window);
    void Leave(BaseWindow* window);
    void Restack();

    WindowsFactory& _windowsFinder;
    bool _replacesPrevious;
    std::vector<BaseWindow*> _windows;
    std::map<const QMetaObject*, QPointer<BaseWindow>> _storedWindows;
    /// Closed, but on show until its close delay is over; in front of the stack.
    QPointer<BaseWindow> _leaving;
    std::int64_t _pushes = 0;
    Subscription _leavingEnds;
};

/// Popups pile up on each other.
class PopupStackController final : public BaseWindowsController {
public:
    explicit PopupStackController(WindowsFactory& factory) : BaseWindowsController(factory, false) {}
};

/// A screen replaces the one before it.
class ScreenStackController final : public BaseWindowsController {
public:
    explicit ScreenStackController(WindowsFactory& factory) : BaseWindowsController(factory, true) {}
};

}  // namespace tarvelon
