/*
 * Fills one card view from a card's data and the owned count, with its two drawings loading side
 * by side.
 */
#include "ui/popups/cards/card_item_ui_view.h"

#include "ui/popups/cards/card_art.h"
#include "ui/popups/cards/card_view_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

void CardItemUIView::Construct(ICardsService& cardsService, UIService& uiService) {
    _cardsService = &cardsService;
    _uiService = &uiService;
}

void CardItemUIView::SetCard(const CollectibleCardsModel::CollectibleCard& card) {
    _cardId = card.CardId;
    _cardName->SetKey(card.CardId);
    SetRarity(static_cast<int>(card.Rarity));
    // Restart drops the loads of an earlier card; the back is then added beside the picture, so
    // IsCardReady waits for both.
    _loading.Restart(LoadCardArt(_image, card.IconReference));
    _loading.Start(LoadCardBack(_back, _cardsService->Model().CardBacksByRarity, _rarity));
    UpdateView();
}

void CardItemUIView::UpdateView() {
    SetCount(_cardsService->CurrentCardsCount(_cardId));
    if (_button) {
        _button->SetInteractable(_count > 0);
    }
}

void CardItemUIView::Awake() {
    if (_button) {
        // The id is read at the tap, so a reused view opens its current card.
        _button->OnClick(this, [this] { _uiService->Popups().Show<CardViewPopup>()->SetCard(_cardId); });
    }
}

}  // namespace tarvelon

#include "moc_card_item_ui_view.cpp"
