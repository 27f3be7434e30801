#pragma once

#include "ui/kit/gauge.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A wait that an advertisement shortens, as its owner's widgets show it.
struct SpeedUpView {
    Gauge* progress;
    Label* timeLeft;
    Label* offer;

    /// The offer reads "-20 min", or "Skip" once one more advertisement ends the wait.
    void Draw(double secondsLeft, int totalSeconds, int skipSeconds) const;
};

/// Shows a rewarded advertisement, with `button` switched off meanwhile, and says whether it was watched.
Task<bool> WatchAdWith(Button* button);

}  // namespace tarvelon
