/*
 * Presents a set's title, reward and cards, each card in its own view, with a button that leads to
 * the shop popup.
 */
#pragma once

#include <QQmlComponent>

#include "ui/popups/cards/card_item_ui_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"

namespace tarvelon {

/// The cards of one set, and the way to more of them.
class CardsSetPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Sprite, topIcon)
    TARVELON_FIELD(Label, setName)
    TARVELON_FIELD(Label, rewardValue)
    TARVELON_FIELD(Button, getCardsButton)
    TARVELON_FIELD(QQmlComponent, cardTemplate)
    TARVELON_FIELD(QQuickItem, cardsRoot)

public:
    void Construct(const CollectibleCardsModel& model) { _model = &model; }

    // Needs the model from Construct; the id is only used during the call.
    void InitSet(std::string_view cardsSetId);

protected:
    void Awake() override;

private:
    Task<> OnGetCardsButtonClick();

    const CollectibleCardsModel* _model = nullptr;
    // One view for each card, in the order of the set.
    RowList<CardItemUIView> _cardViews;
};

}  // namespace tarvelon
