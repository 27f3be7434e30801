/*
 * Offers the no-ads pass through a button and opens its popup unasked when a sale is on. The
 * announcement is started once from Start and again whenever a sale begins, and it waits until
 * input is free and no popup is open. Awake reads the current state itself, since the events tell
 * only of later changes.
 */
#include "ui/main_screen/sections/no_ads_section.h"

#include "ui/popups/offers/no_ads_pass_popup.h"

namespace tarvelon {
namespace {

// Seconds. Together with the pause below, the popup opens at the earliest 3.5 s after Start, while
// a sale that begins later needs only the 1 s pause.
constexpr double StartWait = 2.5;
constexpr double PauseBeforeSale = 1;

}  // namespace

void NoAdsSection::Construct(IShopService& shopService, ISpecialOffersService& specialOffersService) {
    _shopService = &shopService;
    _specialOffersService = &specialOffersService;
}

void NoAdsSection::Awake() {
    Bind(_noAdsPassButton, [this] {
        Popups().Show<NoAdsPassPopup>();
        _noAdsPassButton->setVisible(false);
    });
    _noAdsPassButton->setVisible(!_shopService->HasNoADSPass());
    _noAdsPassButtonSale->setVisible(_specialOffersService->IsNoAdsOfferOnSale());
    _subscriptions += _specialOffersService->NoAdsSaleStateChanged.Subscribe(this, &NoAdsSection::OnSaleStateChanged);
    _subscriptions += _shopService->InnapPurchased.Subscribe(this, &NoAdsSection::OnInnapPurchased);
}

void NoAdsSection::Start() {
    _routines.Restart(AnnounceSale(StartWait));
}

void NoAdsSection::OnSaleStateChanged(bool available) {
    _noAdsPassButtonSale->setVisible(available);
    // A player who already has the pass popup open needs no announcement of it.
    if (available && !Popups().IsOpened<NoAdsPassPopup>()) {
        _routines.Restart(AnnounceSale(0));
    }
}

void NoAdsSection::OnInnapPurchased() {
    // The handler is not told what was bought, so it asks for the pass and leaves the button alone
    // after other purchases.
    if (_shopService->HasNoADSPass()) {
        _noAdsPassButton->setVisible(false);
    }
}

Task<> NoAdsSection::AnnounceSale(double startWait) {
    co_await Delay(startWait);
    co_await WaitWhile([this] { return IsInputBlocked() || Popups().OpenedCount() > 0; });
    // Both are checked after the wait, during which the pass may have been bought or the sale may
    // have ended.
    if (!_shopService->HasNoADSPass() && _specialOffersService->IsNoAdsOfferOnSale()) {
        co_await Delay(PauseBeforeSale);
        Popups().Show<NoAdsPassPopup>();
    }
}

}  // namespace tarvelon

#include "moc_no_ads_section.cpp"
