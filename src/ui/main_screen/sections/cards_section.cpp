/*
 * Keeps the cards button and its bubble in step with the cards service, opens the chest popup for
 * a new pack and points a tutorial hint at the button. An opened pack, newly available cards and
 * the closing of CardsPopup all lead to Refresh, which reads the state again instead of counting
 * along.
 */
#include "ui/main_screen/sections/cards_section.h"

#include "core/remote_settings/remote_settings.h"
#include "ui/popups/cards/cards_popup.h"
#include "ui/popups/cards/open_cards_chest_popup.h"
#include "ui/tutorials/tutorial_hint_view.h"

namespace tarvelon {

void CardsSection::Construct(ICardsService& cardsService, TarvelonTutorialsService& tutorials) {
    _cardsService = &cardsService;
    _tutorials = &tutorials;
}

void CardsSection::Refresh() {
    // With this setting off, the button keeps the visibility it has and the popup is not preloaded
    // from here.
    if (remote_settings::Current().UseCollectiblesFeatureImprovement) {
        _cardsCollectionsButton->setVisible(_cardsService->HasAnyCards());
        if (_cardsService->HasAnyCards()) {
            Preload<CardsPopup>();
        }
    }
    // Stands outside the condition, so the count is updated whatever the setting.
    ShowCount(_cardsCollectionsBubbleRoot, _cardsCollectionsBubbleText, _cardsService->TotalNewCardsCount());
}

void CardsSection::Awake() {
    BindPopup<CardsPopup>(_cardsCollectionsButton);
    // The number of new cards may have changed while the popup was open, so it is read again.
    OnClosed<CardsPopup>([this] { Refresh(); });
    _subscriptions += _cardsService->CardsPackOpened.Subscribe(this, &CardsSection::OnCardsPackOpened);
    _subscriptions += _cardsService->NewCardsAvailable.Subscribe(this, &CardsSection::Refresh);
    _subscriptions += _tutorials->TutorialRequested.Subscribe(this, &CardsSection::OnTutorialRequested);
}

void CardsSection::OnCardsPackOpened(const std::vector<std::string>& cardIds) {
    // Comes before the input test, so the bubble is right even when the screen is blocked and the
    // chest popup is left out.
    Refresh();
    if (!IsInputBlocked()) {
        Popups().Show<OpenCardsChestPopup>()->Init(cardIds);
    }
}

void CardsSection::OnTutorialRequested(Tutorial tutorial) {
    // The event can carry other tutorials too; this section answers only the one about its button.
    if (tutorial == Tutorial::OpenCardsCollections) {
        _tutorials->ShowButtonHint(_cardsCollectionsButton, TutorialHintView::Right);
    }
}

}  // namespace tarvelon

#include "moc_cards_section.cpp"
