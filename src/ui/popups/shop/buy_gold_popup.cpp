/*
 * Builds the gold shop and handles its free chest. Awake creates the offers and the carousel once,
 * while OnEnable refreshes what may differ at the next opening: the pass block, the card packs and
 * the chest.
 */
#include "ui/popups/shop/buy_gold_popup.h"

#include "toolkit/double_formater.h"
#include "ui/popups/offers/take_offer.h"
#include "ui/popups/shop/gold_special_offer_view.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto FreeChestPlacement = "free chest";

}  // namespace

void BuyGoldPopup::Awake() {
    BuildGoldOffers();
    BuildCarousel();
    // The parts are matched by position, so their order must be kept.
    SellPassWith({_noAdsBuyButton, _noAdsPrice, _noAdsOnSaleRoot, _noAdsBuyOnSaleButton, _noAdsPriceOnSale,
                  _noAdsPriceOnSaleOld, _noAdsDiscountTimer, _noAdsRewards});
    _chestClaimButton->OnClick(this, &BuyGoldPopup::OpenFreeChestClick);
}

void BuyGoldPopup::OnEnable() {
    PassSellingPopup::OnEnable();
    _noAdsBlockRoot->setVisible(!_shopService->HasNoADSPass());
    UpdateCardPacks();
    UpdateFreeChest();
}

void BuyGoldPopup::BuildGoldOffers() {
    const std::vector<InnapInfo>& offers = _shopService->ShopModel().GoldOffers;
    const std::array buttons{_offer1BuyBtn, _offer2BuyBtn, _offer3BuyBtn, _offer4BuyBtn};
    // There are four fixed tiles. With three offers the fourth tile is hidden, and a fifth offer
    // would not be shown.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // The tile is the button's direct parent, so the template must not put another item
        // between them.
        QQuickItem* const tile = buttons[i]->parentItem();
        tile->setVisible(i < std::ssize(offers));
        if (i < std::ssize(offers)) {
            const InnapInfo& offer = offers[i];
            // A copy, since the text is made again at a change of language, when the shop may hold other offers.
            _offerCosts[i]->SetText([offer] { return offer.FormattedPrice(); });
            _offerValues[i]->SetText(DoubleFormater::GetGroupedValue(offer.Value.First().RewardValue));
            buttons[i]->OnClick(this, [this, &offer] { TakeOffer(*_uiService, *_shopService, offer.Id, nullptr); });
        }
    }
}

void BuyGoldPopup::BuildCarousel() {
    for (const InnapInfo& pack : _shopService->ShopModel().SpecialGoldOffers) {
        Spawn<GoldSpecialOfferView>(_pageTemplate, _contentScrollSnap->Content())->Init(pack);
        // Taken before the toggle is added, so the first pack gets page 0 and toggle numbers equal
        // page numbers.
        const int page = static_cast<int>(_toggles.size());
        _toggles.push_back(Spawn<Toggle>(_toggleTemplate, _togglesRoot));
        _toggles.back()->OnClick(this, [this, page] { _contentScrollSnap->MoveTo(page); });
    }
    _nextChapterButton->OnClick(_contentScrollSnap, &Carousel::Next);
    _prevChapterButton->OnClick(_contentScrollSnap, &Carousel::Previous);
    connect(_contentScrollSnap, &Carousel::currentItemChanged, this, &BuyGoldPopup::UpdateSpecialOfferData);
    // No change signal comes for the page shown at the start, so its state is set by hand.
    UpdateSpecialOfferData(0);
}

void BuyGoldPopup::UpdateSpecialOfferData(int index) {
    if (index < std::ssize(_toggles)) {
        _toggles[index]->SetIsOn(true);
    }
    // With three pages, index 2 disables next (3 is not below 3) and keeps previous enabled. With
    // no pages both are disabled.
    _nextChapterButton->SetInteractable(index + 1 < std::ssize(_toggles));
    _prevChapterButton->SetInteractable(index > 0);
}

void BuyGoldPopup::UpdateCardPacks() {
    const auto& packs = _cardsService->Model().ActualCollectiblesModel().CardChestModels;
    // Sized on each opening, because the current collectibles model decides how many packs there
    // are.
    _chests.Resize(packs.size(), _chestTemplate, _chestsRoot);
    for (int i = 0; i < std::ssize(packs); ++i) {
        _chests[i]->Init(i, packs[i]);
    }
}

void BuyGoldPopup::UpdateFreeChest() {
    const bool available = _gameState->IsFreeChestAvailable();
    _chestAvailableRoot->setVisible(available);
    _chestUnavailableRoot->setVisible(!available);
    _chestUnavailableTimer->UpdateTimer(_gameState->FreeChestTimeout());
}

void BuyGoldPopup::OpenFreeChestClick() {
    // The chest is marked as opened before anything is paid, and a refusal ends the call without a
    // reward.
    if (!_gameState->SetFreeChestOpened()) {
        return;
    }
    // The reward is evaluated from the current world's passive income, so it is worked out at the
    // tap.
    const double income = _world->CurrentWorldState().BasePassiveIncomePerSecond;
    const RewardInfo reward = _shopService->ShopModel().FreeChestReward.Evaluate(income, 1);
    _bonusesService->ApplyReward(reward, true, FreeChestPlacement, FreeChestPlacement, "");
    UpdateFreeChest();
}

}  // namespace tarvelon

#include "moc_buy_gold_popup.cpp"
