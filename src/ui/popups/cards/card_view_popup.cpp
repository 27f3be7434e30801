/*
 * Shows a card growing to full size, by default from half of it; an unknown id leaves the view as
 * it was.
 */
#include "ui/popups/cards/card_view_popup.h"

#include "view/animation/tween.h"

namespace tarvelon {

void CardViewPopup::SetCard(std::string_view cardId) {
    if (const auto* const card = _model->GetCardById(cardId)) {
        _cardItemUIView->SetCard(*card);
        _cardItemUIView->setScale(_startScale);
        tween::To(_cardItemUIView, "scale", 1.0, _scaleAnimationDuration);
    }
}

}  // namespace tarvelon

#include "moc_card_view_popup.cpp"
