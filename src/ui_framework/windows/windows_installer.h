#pragma once

#include "engine/container.h"
#include "ui_framework/windows/windows_canvas.h"
#include "ui_framework/windows/windows_table.h"

namespace tarvelon {

/// Binds `UIService` and what it stands on in a scene's context.
void InstallWindows(Container& container, WindowsCanvas& canvas, WindowsTable table = WindowsTable());

}  // namespace tarvelon
