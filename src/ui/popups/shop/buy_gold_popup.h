/*
 * Declares a shop whose parts refresh at different times: the gold tiles and carousel pages are
 * built once, and the pass block, card packs and free chest are updated on each enable. The shop,
 * UI and bonuses services that its code uses come from the base class, and Construct adds the
 * other three.
 */
#pragma once

#include <QQmlComponent>

#include "core/cards/i_cards_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "ui/popups/offers/pass_selling_popup.h"
#include "ui/popups/shop/shop_chest_item.h"
#include "view/row_list.h"
#include "view/widgets/carousel.h"
#include "view/widgets/toggle.h"

namespace tarvelon {

/// The gold shop, where every path that is short of gold ends: the free chest, plain gold, the limited packs, card
/// packs and the no-ads pass.
class BuyGoldPopup : public PassSellingPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(PassSellingPopup)

    TARVELON_FIELD(Carousel, contentScrollSnap)
    TARVELON_FIELD(QQmlComponent, pageTemplate)
    TARVELON_FIELD(QQuickItem, togglesRoot)
    TARVELON_FIELD(QQmlComponent, toggleTemplate)
    TARVELON_FIELD(Button, nextChapterButton)
    TARVELON_FIELD(Button, prevChapterButton)

    TARVELON_FIELD(Button, offer1BuyBtn)
    TARVELON_FIELD(Button, offer2BuyBtn)
    TARVELON_FIELD(Button, offer3BuyBtn)
    TARVELON_FIELD(Button, offer4BuyBtn)
    TARVELON_LIST(Label, offerCosts)
    TARVELON_LIST(Label, offerValues)

    TARVELON_FIELD(QQuickItem, noAdsBlockRoot)
    TARVELON_FIELD(Button, noAdsBuyButton)
    TARVELON_FIELD(Label, noAdsPrice)
    TARVELON_FIELD(QQuickItem, noAdsOnSaleRoot)
    TARVELON_FIELD(Button, noAdsBuyOnSaleButton)
    TARVELON_FIELD(Label, noAdsPriceOnSale)
    TARVELON_FIELD(Label, noAdsPriceOnSaleOld)
    TARVELON_FIELD(ButtonTimer, noAdsDiscountTimer)
    TARVELON_FIELD(RewardStrip, noAdsRewards)

    TARVELON_FIELD(QQuickItem, chestsRoot)
    TARVELON_FIELD(QQmlComponent, chestTemplate)
    TARVELON_FIELD(Button, chestClaimButton)
    TARVELON_FIELD(QQuickItem, chestAvailableRoot)
    TARVELON_FIELD(QQuickItem, chestUnavailableRoot)
    TARVELON_FIELD(ButtonTimer, chestUnavailableTimer)

public:
    void Construct(ICurrentWorldDataProvider& world, IGameStateDataProvider& gameState, ICardsService& cardsService) {
        _world = &world;
        _gameState = &gameState;
        _cardsService = &cardsService;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    // Hides the block at once, without waiting for the next OnEnable to ask the shop.
    void OnPassTaken() override { _noAdsBlockRoot->setVisible(false); }

private:
    void BuildGoldOffers();
    void BuildCarousel();
    // Takes the current page's index and sets the matching toggle and the two arrow buttons.
    void UpdateSpecialOfferData(int index);
    void UpdateCardPacks();
    // Shows either the claim part or the countdown, never both.
    void UpdateFreeChest();
    void OpenFreeChestClick();

    ICurrentWorldDataProvider* _world = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    ICardsService* _cardsService = nullptr;
    // One for each carousel page, in page order; the size also serves as the page count when the
    // arrows are enabled.
    std::vector<Toggle*> _toggles;
    // Row i shows card pack i of the current collectibles model.
    RowList<ShopChestItem> _chests;
};

}  // namespace tarvelon
