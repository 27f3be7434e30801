/*
 * Plays one advertisement: picks the poster, then redraws the countdown every frame until a button
 * sets the closed flag. The flag is never cleared, so a card is good for a single Play. A tap
 * elsewhere on the card raises Clicked and leaves it open.
 */
#include "startup/overlays/advertisement_card.h"

#include "engine/numbers.h"

namespace tarvelon {

Task<bool> AdvertisementCard::Play(int turn, AdFormat format, double seconds) {
    if (!_posterNames.empty()) {
        // Turns wrap around: with three posters, turn 4 shows the one at index 1.
        ShowPoster(_posterNames[turn % _posterNames.size()]);
    }
    setVisible(true);
    double left = seconds;
    while (!_isClosed) {
        ShowTimeLeft(left, seconds, format == AdFormat::Rewarded);
        co_await NextFrame();
        // Time that the game spent paused was not spent watching.
        left -= std::min(engine::Loop().UnscaledDeltaTime(), FrameLoop::MaximumDeltaTime);
    }
    // The countdown is hidden once no time is left, so its visibility tells whether the card was
    // closed early.
    co_return !_adCountdown->isVisible();
}

void AdvertisementCard::Awake() {
    OnClick(this, [this] { Clicked.Raise(); });
    for (Button* button : {_closeButton, _continueButton}) {
        button->OnClick(this, [this] { _isClosed = true; });
    }
}

void AdvertisementCard::ShowPoster(const std::string& name) {
    _poster->SetSource("art/advertisements/" + name + ".svg");
    _headline->SetKey("ad_card_" + name + "_title");
    _slogan->SetKey("ad_card_" + name + "_text");
}

void AdvertisementCard::ShowTimeLeft(double left, double whole, bool isRewarded) {
    // A duration of zero is over at once, and so is never divided by below.
    const bool isOver = left <= 0;
    _adCountdown->setVisible(!isOver);
    _continueButton->setVisible(isOver);
    if (isOver) {
        _hint->SetKey(isRewarded ? "ad_card_rewarded" : "ad_card_done");
        return;
    }
    _hint->SetKey(isRewarded ? "ad_card_wait_reward" : "ad_card_wait");
    // With 2.4 of 5 seconds left the gauge stands at 0.48 and the label reads 3. Rounding up keeps
    // it from showing 0 before the end.
    _adCountdown->SetFillAmount(left / whole);
    _secondsLeft->SetText(std::to_string(CeilToInt(left)));
}

}  // namespace tarvelon

#include "moc_advertisement_card.cpp"
