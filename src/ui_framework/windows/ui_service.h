#pragma once

#include "ui_framework/windows/base_windows_controller.h"
#include "ui_framework/windows/windows_canvas.h"

namespace tarvelon {

/// The way to every window of a scene. `Popups().OpenedCount() > 0` is how anything knows that the screen is covered.
class UIService {
public:
    UIService(WindowsCanvas& canvas, ScreenStackController& screens, PopupStackController& popups)
        : _canvas(canvas), _screens(screens), _popups(popups) {}

    QQuickItem* Canvas() const { return &_canvas; }
    BaseWindowsController& Screens() const { return _screens; }
    BaseWindowsController& Popups() const { return _popups; }

    void ClearOnSceneChanged();

private:
    WindowsCanvas& _canvas;
    BaseWindowsController& _screens;
    BaseWindowsController& _popups;
};

}  // namespace tarvelon
