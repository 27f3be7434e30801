#pragma once

#include "engine/ports/i_mediation_service.h"
#include "engine/task.h"

namespace tarvelon {

/// The game's own full-screen advertisement: a card with a countdown and a close button.
class IAdCard : public Interface {
public:
    /// Ends when the player closes the card. True when its countdown had run out by then.
    virtual Task<bool> Show(AdFormat format, double seconds) = 0;

    /// Shows lines of text to a developer.
    virtual void ShowReport(std::string_view report) = 0;

    /// The player tapped the card itself.
    Event<> Clicked;
};

}  // namespace tarvelon
