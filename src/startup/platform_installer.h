#pragma once

#include <filesystem>

#include "engine/container.h"
#include "platform/device.h"
#include "startup/settings.h"

namespace tarvelon {

/// Puts the real things behind the engine's ports, which own them from then on. Throws `std::runtime_error` when the
/// content or the save cannot be reached.
void InstallPlatform(Container& ports, Device& device, const Settings& settings,
                     const std::filesystem::path& dataFolder, bool hasSound);

}  // namespace tarvelon
