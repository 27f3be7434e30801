/*
 * Binds the table, the canvas, the factory, the service and both window stacks in one container.
 */
#include "ui_framework/windows/windows_installer.h"

#include "ui_framework/windows/ui_service.h"
#include "ui_framework/windows/windows_factory.h"

namespace tarvelon {

void InstallWindows(Container& container, WindowsCanvas& canvas, WindowsTable table) {
    // WindowsFactory keeps only a reference to the table, so the table must live as long as the
    // factory does.
    container.BindInstance(std::make_shared<WindowsTable>(std::move(table)));
    container.BindInstance(canvas);
    container.BindInterfacesAndSelf<WindowsFactory>();
    container.BindInterfacesAndSelf<UIService>();
    container.BindInterfacesAndSelf<ScreenStackController>();
    container.BindInterfacesAndSelf<PopupStackController>();
}

}  // namespace tarvelon
