/*
 * Looks up the template of a window type, instantiates it on the canvas and makes it cover its
 * parent.
 */
#include "ui_framework/windows/windows_factory.h"

#include "ui_framework/windows/base_window.h"
#include "ui_framework/windows/windows_table.h"
#include "view/templates.h"

namespace tarvelon {

WindowsFactory::WindowsFactory(const WindowsTable& table, WindowsCanvas& canvas)
    : _windowsTable(table), _windowsCanvas(&canvas) {}

BaseWindow* WindowsFactory::Create(const QMetaObject& type) const {
    // The QPointer turns null when the canvas is destroyed, which is how that is noticed here.
    if (!_windowsCanvas) {
        throw std::logic_error("Try to access canvas when it destroyed!");
    }
    const auto reference = _windowsTable.FindTemplate(type);
    if (!reference) {
        return nullptr;
    }
    // The cast requires that the type derives from BaseWindow.
    return static_cast<BaseWindow*>(detail::Instantiate(*reference, _windowsCanvas, type))->Resize();
}

}  // namespace tarvelon
