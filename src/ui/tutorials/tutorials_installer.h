#pragma once

#include "engine/container.h"

namespace tarvelon {

/// Binds the tutorials and their model in the game scene's context. Throws when the model cannot be read.
void InstallTutorials(Container& container);

}  // namespace tarvelon
