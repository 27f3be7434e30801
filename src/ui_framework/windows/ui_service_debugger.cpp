/*
 * Writes both stack counts afresh at each update, so the labels need no subscription to the
 * stacks' events.
 */
#include "ui_framework/windows/ui_service_debugger.h"

namespace tarvelon {

void UIServiceDebugger::Update() {
    _popupsCount->SetText(fmt::format("Popups count : {}", _uiService->Popups().OpenedCount()));
    _screensCount->SetText(fmt::format("Screens count : {}", _uiService->Screens().OpenedCount()));
}

}  // namespace tarvelon

#include "moc_ui_service_debugger.cpp"
