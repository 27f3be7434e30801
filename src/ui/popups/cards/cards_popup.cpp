/*
 * Builds the album in a task that waits for the download, makes a tile for each set and only then
 * reports the content as ready. Afterwards the tiles are refreshed when new cards come, and when
 * the popup is enabled or returned to.
 */
#include "ui/popups/cards/cards_popup.h"

#include "engine/waits.h"
#include "services/downloads/i_dlc_manager.h"
#include "ui/popups/cards/exchange_cards_popup.h"
#include "ui/popups/shop/buy_gold_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void CardsPopup::Construct(ICardsService& cardsService, IDLCManager& dlcManager) {
    _cardsService = &cardsService;
    _dlcManager = &dlcManager;
}

void CardsPopup::Awake() {
    _addCardsButton->OnClick(this, [this] { _uiService->Popups().Show<BuyGoldPopup>(); });
    _exchangeButton->OnClick(this, [this] { _uiService->Popups().Show<ExchangeCardsPopup>(); });
    _subscriptions += _cardsService->NewCardsAvailable.Subscribe(this, &CardsPopup::UpdateTiles);
    _tasks.Start(BuildTiles());
}

Task<> CardsPopup::BuildTiles() {
    co_await WaitUntil([this] { return _dlcManager->IsBackgroundDownloadReady(CardsDLCIndex); });
    const auto& sets = _cardsService->Model().ActualCollectiblesModel().CardSets;
    _tiles.Resize(sets.size(), _cardsSetViewPrototype, _cartSetsRoot);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        _tiles[i]->Init(sets[i]);
    }
    _downloadNotice->setVisible(false);
    // Set last, since IsContentReady answers with it.
    _isInit = true;
}

void CardsPopup::UpdateTiles() {
    // Before the tiles are built the list is empty, so an early refresh does nothing.
    std::ranges::for_each(_tiles, &CardsSetUIView::UpdateState);
}

}  // namespace tarvelon

#include "moc_cards_popup.cpp"
