#pragma once

#include "engine/ports/i_mediation_service.h"
#include "ui/kit/gauge.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// An advertisement of the game's own: a poster for one of its imaginary businesses, a countdown, and a close button
/// that works from the first moment.
class AdvertisementCard : public Button {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXTS(posterNames)
    TARVELON_FIELD(Sprite, poster)
    TARVELON_FIELD(Label, headline)
    TARVELON_FIELD(Label, slogan)
    TARVELON_FIELD(Label, hint)
    TARVELON_FIELD(Gauge, adCountdown)
    TARVELON_FIELD(Label, secondsLeft)
    TARVELON_FIELD(Button, closeButton)
    TARVELON_FIELD(Button, continueButton)

public:
    using Button::Button;

    /// Shows the poster whose turn it is until the card is closed. True when the countdown had run out by then.
    Task<bool> Play(int turn, AdFormat format, double seconds);

    Event<> Clicked;

protected:
    void Awake() override;

private:
    void ShowPoster(const std::string& name);
    void ShowTimeLeft(double left, double whole, bool isRewarded);

    bool _isClosed = false;
};

}  // namespace tarvelon
