/*
 * Treats the top screen as the HUD, or gives null.
 */
#include "scene/i_hud.h"

#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

IHud* OpenHud(const UIService& uiService) {
    return dynamic_cast<IHud*>(uiService.Screens().GetTopOpened());
}

}  // namespace tarvelon
