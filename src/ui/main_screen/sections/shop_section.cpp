/*
 * Runs the shop button with its hint that an upgrade is affordable, and the buttons and timers of
 * the special offer. Gold changes and upgrade purchases both lead to UpdateShopBubble, because
 * either side of its comparison may have moved. Refresh and the offer event share
 * OnSpecialOfferStateChanged, so one method decides which offer button is seen.
 */
#include "ui/main_screen/sections/shop_section.h"

#include "core/shop/active_special_offer.h"
#include "core/shop/i_wallet.h"
#include "core/shop/wallet.h"
#include "ui/popups/offers/holly_water_offer_popup.h"
#include "ui/popups/offers/memes_pack_offer_popup.h"
#include "ui/popups/shop/buy_gold_popup.h"
#include "ui/popups/shop/shop_popup.h"

namespace tarvelon {
namespace {

constexpr std::string_view HolyWaterOfferId = "holy_water_pack";
constexpr std::string_view MemePackOfferId = "meme_pack";

}  // namespace

void ShopSection::Construct(IShopService& shopService, ISpecialOffersService& specialOffersService) {
    _shopService = &shopService;
    _specialOffersService = &specialOffersService;
}

void ShopSection::Refresh() {
    const auto* offer = _specialOffersService->ActiveSpecialOffer();
    // The handler does not look at expiry itself, so an expired offer is turned into "not
    // available" here.
    OnSpecialOfferStateChanged(offer && !offer->IsExpired());
    UpdateShopBubble();
}

void ShopSection::Awake() {
    BindPopup<ShopPopup>(_shopButton);
    BindPopup<HollyWaterOfferPopup>(_hollyWaterButton);
    BindPopup<MemesPackOfferPopup>(_memesPackButton);
    _subscriptions += _shopService->Wallet().GoldValueChanged.Subscribe(this, &ShopSection::UpdateShopBubble);
    _subscriptions += _gameState->PermanentUpgradeBought.Subscribe(this, &ShopSection::UpdateShopBubble);
    _subscriptions +=
        _specialOffersService->SpecialOfferStateChanged.Subscribe(this, &ShopSection::OnSpecialOfferStateChanged);
    Preload<BuyGoldPopup>();
}

void ShopSection::UpdateShopBubble() {
    // Exactly enough counts: with 100 gold and a cheapest upgrade at 100 the bubble shows, and at
    // 99 it does not.
    _shopCanBuyUpgradeBubble->setVisible(_shopService->Wallet().CurrentGold() >=
                                         _gameState->GetCheapestPermanentUpgradeCost());
}

void ShopSection::OnSpecialOfferStateChanged(bool available) {
    // The offer is looked up only when available is true, and the result may still be null;
    // everything below has to cope with that.
    const auto* offer = available ? _specialOffersService->ActiveSpecialOffer() : nullptr;
    const std::string offerId = offer ? offer->Info().Id : "";
    _hollyWaterButton->setVisible(offerId == HolyWaterOfferId);
    if (offerId == MemePackOfferId) {
        // The popup's view is brought up to date for the present offer before its button appears.
        Preload(&MemesPackOfferPopup::UpdateView);
        _memesPackButton->InitAndSetActive();
    } else {
        _memesPackButton->setVisible(false);
    }
    if (offer) {
        // Any offer other than the meme pack uses the holy water timer. Without an offer neither
        // timer is touched.
        ButtonTimer* timer = offerId == MemePackOfferId ? _memesPackOfferTimer : _holyWaterOfferTimer;
        timer->UpdateTimer(static_cast<float>(offer->TimeLeftSeconds()));
    }
}

}  // namespace tarvelon

#include "moc_shop_section.cpp"
