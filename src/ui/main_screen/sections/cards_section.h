/*
 * Offers the way into the card collection and shows the player what a pack held. Construct
 * supplies the two services, Awake subscribes to them, and Refresh can be called at any time after
 * Construct to bring the button and bubble up to date.
 */
#pragma once

#include "core/cards/i_cards_service.h"
#include "ui/main_screen/hud_section.h"
#include "ui/tutorials/tarvelon_tutorials_service.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The cards button with its count of new cards, and the opening of a pack.
class CardsSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(Button, cardsCollectionsButton)
    TARVELON_FIELD(QQuickItem, cardsCollectionsBubbleRoot)
    TARVELON_FIELD(Label, cardsCollectionsBubbleText)

public:
    // Keeps only the addresses, so both services must outlive the section. Awake dereferences them
    // and has to come later.
    void Construct(ICardsService& cardsService, TarvelonTutorialsService& tutorials);

    void Refresh() override;

protected:
    void Awake() override;

private:
    // The ids are handed on to the chest popup, unless input is blocked.
    void OnCardsPackOpened(const std::vector<std::string>& cardIds);
    void OnTutorialRequested(Tutorial tutorial);

    ICardsService* _cardsService = nullptr;
    TarvelonTutorialsService* _tutorials = nullptr;
};

}  // namespace tarvelon
