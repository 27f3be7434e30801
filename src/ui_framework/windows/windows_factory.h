#pragma once

#include <QPointer>

#include "ui_framework/windows/windows_canvas.h"

namespace tarvelon {

class BaseWindow;
class WindowsTable;

/// Makes windows from their templates: on the canvas, injected, hidden and not yet awake.
class WindowsFactory {
public:
    WindowsFactory(const WindowsTable& table, WindowsCanvas& canvas);

    /// Null when the type has no template. Throws when the template is faulty or the canvas is gone.
    BaseWindow* Create(const QMetaObject& type) const;

private:
    const WindowsTable& _windowsTable;
    QPointer<WindowsCanvas> _windowsCanvas;
};

}  // namespace tarvelon
