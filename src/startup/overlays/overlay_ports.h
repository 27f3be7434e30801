#pragma once

#include <string>

#include "platform/local/i_ad_card.h"
#include "platform/local/i_consent_form.h"

// The faces of the outside services. Each is made on the stage's overlay when it is asked for, and destroyed after.
namespace tarvelon {

/// Puts the consent question to the player.
class OverlayConsentForm final : public IConsentForm {
public:
    Task<bool> Ask() override;
};

/// Shows the game's posters in turn.
class OverlayAdCard final : public IAdCard {
public:
    Task<bool> Show(AdFormat format, double seconds) override;
    void ShowReport(std::string_view report) override;

private:
    int _cardsShown = 0;
};

/// Opens one of the game's documents.
void ShowDocument(const std::string& name);

}  // namespace tarvelon
