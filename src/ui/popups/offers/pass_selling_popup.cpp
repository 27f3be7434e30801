/*
 * Sells the no-ads pass at one of two prices. SellPassWith stores and wires the widgets, so it has
 * to run before OnEnable, which uses them to switch between the normal and the sale layout. A tap
 * goes through TakePass to TakeOffer, and a granted purchase starts Celebrate.
 */
#include "ui/popups/offers/pass_selling_popup.h"

#include "engine/waits.h"
#include "ui/popups/offers/take_offer.h"
#include "ui/popups/offers/unlock_no_ads_pass_popup.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto Placement = "inapp";

}  // namespace

void PassSellingPopup::SellPassWith(const PassViews& views) {
    const ShopModel& shop = _shopService->ShopModel();
    _pass = views;
    // The handlers and price texts hold the shop model by reference, so it has to stay alive for
    // as long as they can run.
    _pass.buyButton->OnClick(this, [this, &shop] { TakePass(shop.NoAdsOffer); });
    _pass.buyButtonOnSale->OnClick(this, [this, &shop] { TakePass(shop.NoAdsOfferOnSale); });
    _pass.price->SetText([&shop] { return shop.NoAdsOffer.FormattedPrice(); });
    _pass.priceOnSale->SetText([&shop] { return shop.NoAdsOfferOnSale.FormattedPrice(); });
    _pass.priceOnSaleOld->SetText([&shop] { return shop.NoAdsOffer.FormattedPrice(); });
    _pass.rewards->Init(shop.AdditionalNoAdsReward);
}

void PassSellingPopup::OnEnable() {
    const bool onSale = _specialOffersService->IsNoAdsOfferOnSale();
    _pass.onSaleRoot->setVisible(onSale);
    _pass.buyButton->setVisible(!onSale);
    _pass.saleTimer->UpdateTimer(_specialOffersService->NoAdsOfferSaleTimeLeftSec());
}

void PassSellingPopup::TakePass(const InnapInfo& offer) {
    const auto celebrate = [this] { _tasks.Start(Celebrate()); };
    TakeOffer(*_uiService, *_shopService, offer.Id, celebrate, "Cannot buy no ads offer!");
}

Task<> PassSellingPopup::Celebrate() {
    const ShopModel& shop = _shopService->ShopModel();
    BaseWindowsController& popups = _uiService->Popups();
    OnPassTaken();
    // Paid before the first wait, so that the rewards do not depend on the player sitting through
    // the popups.
    _bonusesService->ApplyRewards(shop.AdditionalNoAdsReward, false, Placement, shop.NoAdsOffer.Id, "");
    popups.Show<UnlockNoAdsPassPopup>();
    co_await WaitWhile([&popups] { return popups.IsOpened<UnlockNoAdsPassPopup>(); });
    if (!shop.AdditionalNoAdsReward.IsEmpty()) {
        popups.Show<RewardPopup>()->Init(shop.AdditionalNoAdsReward, Placement, shop.NoAdsOffer.Id);
    }
    // Reached even without extra rewards, so a subclass that closes itself here still does so.
    OnPassRewardsShown();
}

}  // namespace tarvelon

#include "moc_pass_selling_popup.cpp"
