/*
 * Shows an offer's rewards, two prices and remaining time, and starts the purchase at a click;
 * derived classes choose the pack through Offer().
 */
#include "ui/popups/offers/base_offer_popup.h"

#include "engine/waits.h"
#include "ui/popups/offers/take_offer.h"
#include "ui_framework/widgets/button_timer.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void BaseOfferPopup::Awake() {
    _buyButton->OnClick(this, &BaseOfferPopup::OnBuyButtonClick);
    // Both price labels get a function and not a finished text, so the offer is read whenever the
    // label calls it.
    _price->SetText([this] { return Offer().FormattedPrice(); });
    _priceOld->SetText([this] { return Offer().FormattedPrice(_oldPriceFactor); });
    _rewards->Init(Offer().Value);
}

void BaseOfferPopup::OnBuyButtonClick() {
    // The popup is not closed here directly; the closing is handed to TakeOffer.
    const auto close = [this] { _uiService->Popups().Close(this); };
    TakeOffer(*_uiService, *_shopService, Offer().Id, close, "Cannot buy offer!");
}

void BaseOfferPopup::UpdateTimer() {
    // The time comes from the active special offer, not from Offer().
    const ISpecialOffer* running = _specialOffersService->ActiveSpecialOffer();
    const bool isRunning = running && !running->IsExpired();
    _timeLeft->setVisible(isRunning);
    if (isRunning) {
        _timeLeft->SetKey("timer_left", {CountdownText(running->TimeLeftSeconds())});
    }
}

Task<> BaseOfferPopup::KeepTimerFresh() {
    while (true) {
        // Refreshing before the wait spares the label a first delay with old text.
        UpdateTimer();
        co_await Delay(1);
    }
}

}  // namespace tarvelon

#include "moc_base_offer_popup.cpp"
