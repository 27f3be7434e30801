#pragma once

#include <string>

#include "engine/record.h"

namespace tarvelon {

/// When the hints come and when they have done their job. Times are in seconds.
struct TarvelonTutorialsModel {
    struct Position {
        float X = 0;
        float Y = 0;

        TARVELON_RECORD(X, Y)
    };

    std::string HintView;

    /// One hold of this length, while its hint is on, counts as learned.
    float ActiveStateDuration = 5;
    /// How often the hold is taught at most: in one run, and ever.
    int ActiveStateSessionLimit = 2;
    int ActiveStateMaxAppearCount = 3;
    float ActiveStateMinStartTimeoutSec = 3;
    /// The hold hint returns when the player has not prayed for this long.
    float ActiveStateMinShowTimeoutSec = 360;
    /// On a canvas of the design size.
    Position ActiveStateHintPos;
    std::string HoldHintKey;

    /// The hand points at the first upgrade until this many levels are bought.
    int HighlightUpgradesCount = 5;
    int MaxSwitcherAfterUpgrades = 10;
    std::string MaxSwitcherHintKey;

    TARVELON_RECORD(HintView, ActiveStateDuration, ActiveStateSessionLimit, ActiveStateMaxAppearCount,
                    ActiveStateMinStartTimeoutSec, ActiveStateMinShowTimeoutSec, ActiveStateHintPos, HoldHintKey,
                    HighlightUpgradesCount, MaxSwitcherAfterUpgrades, MaxSwitcherHintKey)
};

}  // namespace tarvelon
