/*
 * Shows one set chosen by id, with the list of card views sized to it, and refreshes the counts
 * after a visit to the shop.
 */
#include "ui/popups/cards/cards_set_popup.h"

#include "engine/waits.h"
#include "ui/popups/cards/card_art.h"
#include "ui/popups/shop/buy_gold_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void CardsSetPopup::InitSet(std::string_view cardsSetId) {
    const auto* const set = _model->GetSetById(cardsSetId);
    // An unknown id leaves the popup as it was.
    if (!set) {
        return;
    }
    _setName->SetKey(set->SetId);
    _rewardValue->SetText(std::to_string(set->FinishGoldReward));
    _routines.Restart(LoadCardArt(_topIcon, set->UnlockedIcon));
    _cardViews.Resize(set->Cards.size(), _cardTemplate, _cardsRoot);
    for (std::size_t i = 0; i < _cardViews.size(); ++i) {
        _cardViews[i]->SetCard(set->Cards[i]);
    }
}

void CardsSetPopup::Awake() {
    _getCardsButton->OnClick(this, [this] { _routines.Start(OnGetCardsButtonClick()); });
}

Task<> CardsSetPopup::OnGetCardsButtonClick() {
    _uiService->Popups().Show<BuyGoldPopup>();
    // The counts are read again only once the shop has closed, so that cards gained there show;
    // the drawings are not loaded again.
    co_await WaitWhile([this] { return _uiService->Popups().IsOpened<BuyGoldPopup>(); });
    std::ranges::for_each(_cardViews, &CardItemUIView::UpdateView);
}

}  // namespace tarvelon

#include "moc_cards_set_popup.cpp"
