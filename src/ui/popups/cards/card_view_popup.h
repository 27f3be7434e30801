/*
 * Wraps the ordinary card view in a popup of its own and finds the card to show by its id.
 */
#pragma once

#include "ui/popups/cards/card_item_ui_view.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// One owned card, as large as the screen allows.
class CardViewPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(CardItemUIView, cardItemUIView)
    TARVELON_VALUE(float, startScale, 0.5f)
    TARVELON_VALUE(float, scaleAnimationDuration, 0.5f)

public:
    void Construct(const CollectibleCardsModel& model) { _model = &model; }

    void SetCard(std::string_view cardId);

private:
    // Not owned; set by Construct, which has to run before SetCard reads it.
    const CollectibleCardsModel* _model = nullptr;
};

}  // namespace tarvelon
