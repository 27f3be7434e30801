/*
 * Shows the main screen from Start, by which time Construct must have supplied the UI service.
 */
#include "ui/main_screen/main_screen_loader.h"

#include "ui/main_screen/main_screen_ui_controller.h"

namespace tarvelon {

void MainScreenLoader::Start() {
    _uiService->Screens().Show<MainScreenUIController>();
}

}  // namespace tarvelon

#include "moc_main_screen_loader.cpp"
