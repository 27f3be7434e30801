/*
 * Fills one page for a pack with a purchase limit and sets its buy button, sold-out mark and
 * remaining count by the purchases the shop service reports. Construct must come before Init, and
 * the offer must outlive the view, which keeps its address.
 */
#include "ui/popups/shop/gold_special_offer_view.h"

#include "engine/text.h"
#include "ui/popups/offers/take_offer.h"

namespace tarvelon {

void GoldSpecialOfferView::Init(const InnapInfo& offer) {
    _offer = &offer;
    _artView->SetSource("art/shop/packs/" + offer.Id + ".svg");
    _specialPackName->SetKey("offer_" + offer.Id);
    _specialPackCost->SetText([offer] { return offer.FormattedPrice(); });
    _rewards->Init(offer.Value);
    _specialPackBuyBtn->OnClick(this, &GoldSpecialOfferView::PurchaseInternal);
    UpdateAvailableState();
}

void GoldSpecialOfferView::PurchaseInternal() {
    TakeOffer(*_uiService, *_shopService, _offer->Id, [this] { UpdateAvailableState(); });
}

void GoldSpecialOfferView::UpdateAvailableState() {
    // With a limit of 3 and 2 purchases the label ends in 1/3; one purchase more leaves 0, which
    // hides the button.
    const int available = _offer->BuyLimit - _shopService->PurchasesCount(_offer->Id);
    const bool soldOut = available <= 0;
    _availabilityLbl->SetText(fmt::format("{} {}/{}", Localize("available"), available, _offer->BuyLimit));
    _specialPackBuyBtn->setVisible(!soldOut);
    _soldOutRoot->setVisible(soldOut);
    _artView->SetGrey(soldOut);
}

}  // namespace tarvelon

#include "moc_gold_special_offer_view.cpp"
