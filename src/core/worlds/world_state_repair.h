#pragma once

#include "core/state/tarvelon_world_state.h"
#include "core/worlds/tarvelon_world_model.h"

namespace tarvelon {

/// Makes a loaded record playable with this content, whatever numbers it held. It touches only what the game itself
/// never writes, and keeps ids that the content lacks.
void RepairWorldState(TarvelonWorldState& state, const TarvelonWorldModel& model);

}  // namespace tarvelon
