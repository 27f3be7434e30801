#pragma once

#include <filesystem>

#include "engine/container.h"
#include "engine/ports/i_content.h"
#include "platform/device.h"
#include "startup/settings.h"

namespace tarvelon {

/// Mounts the game's packed content behind its port. Throws `std::runtime_error` when it cannot be read.
const IContent& InstallContent(Container& ports);
/// Puts the other real things behind the engine's ports, which own them from then on, but for the mixer. Throws
/// `std::runtime_error` when the save cannot be reached. With `hasSound`, it begins to open the sound library on
/// another thread.
void InstallPlatform(Container& ports, Device& device, const Settings& settings,
                     const std::filesystem::path& dataFolder, bool hasSound);
/// Puts the mixer behind its port, silent unless `hasSound` and the machine has a sound output. As late as it can be,
/// so that the sound library has opened meanwhile.
void InstallSound(Container& ports, bool hasSound);

}  // namespace tarvelon
