/*
 * Pays the angel's reward into the world's money and reports when it becomes available or stops
 * being so, working from the gauge kept in the world state.
 */
#include "core/bonuses/angel_guardian.h"

namespace tarvelon {

float AngelGuardian::Progress() const {
    // The result stays within 0 and 1: 150 gathered of 100 gives 1, and a negative or NaN share
    // gives 0.
    const TarvelonWorldState& state = _context.State();
    const double share = state.AngelGuardianGatheredValue / state.AngelGuardianTargetValue;
    return share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0;
}

bool AngelGuardian::IsAvailable() const {
    const TarvelonWorldState& state = _context.State();
    return state.AngelGuardianGatheredValue > 0 && state.AngelGuardianGatheredValue >= state.AngelGuardianTargetValue;
}

bool AngelGuardian::Gather(bool doubled) {
    if (!IsAvailable()) {
        return false;
    }
    TarvelonWorldState& state = _context.State();
    state.CurrentValue += std::exchange(state.AngelGuardianReward, 0) * (doubled ? 2 : 1);
    state.AngelGuardianGatheredValue = 0;
    _context.service.AngelGuardianAvailableToGatherChanged.Raise(false);
    return true;
}

void AngelGuardian::ReportChange() {
    if (IsAvailable() != _lastReported) {
        // Stored before the event, so a listener that calls back in finds no change left to
        // report.
        TakeAsReported();
        _context.service.AngelGuardianAvailableToGatherChanged.Raise(_lastReported);
    }
}

}  // namespace tarvelon
