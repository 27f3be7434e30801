#include "ui_framework/windows/ui_service.h"

#include "view/templates.h"

namespace tarvelon {

void UIService::ClearOnSceneChanged() {
    for (BaseWindowsController* stack : {&_screens, &_popups}) {
        stack->CloseAll();
        stack->UnloadWindowsOnSceneChange();
    }
}

void UIService::InjectReferences(QQuickItem& object) {
    InjectTree(object);
}

}  // namespace tarvelon
