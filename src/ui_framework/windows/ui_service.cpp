/*
 * Empties the screen stack, then the popup stack, destroying the cached windows that are not to
 * outlive a scene.
 */
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void UIService::ClearOnSceneChanged() {
    for (BaseWindowsController* stack : {&_screens, &_popups}) {
        stack->CloseAll();
        stack->UnloadWindowsOnSceneChange();
    }
}

}  // namespace tarvelon
