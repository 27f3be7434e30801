#pragma once

#include "ui/popups/cards/card_item_ui_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/animation/animator.h"

namespace tarvelon {

class IAudioService;

/// Deals the cards that a pack has just given, then claims every set that is complete. It cannot be closed before
/// that is over.
class OpenCardsChestPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(QQuickItem, spawnCardsRoot)
    /// Smallest first. Each holds card views whose own origin is their place.
    TARVELON_LIST(QQuickItem, layouts)
    /// The template lets the backdrop close the popup only while this shows.
    TARVELON_FIELD(QQuickItem, readyToCloseHolder)
    TARVELON_FIELD(Animator, animator)
    TARVELON_VALUE(float, animationDuration, 0)
    TARVELON_VALUE(float, animationTimeout, 0)
    TARVELON_VALUE(float, startSpawnCardsTimeout, 0)
    TARVELON_VALUE(float, rewardCloseTimeout, 0)
    TARVELON_TEXT(openChestSound, {})
    TARVELON_TEXT(cardFlySound, {})

public:
    void Construct(ICardsService& cardsService, IAudioService& audioService);

    /// The ids are in the order drawn.
    void Init(const std::vector<std::string>& cardIds);

protected:
    void OnDisable() override;

private:
    using Holders = std::vector<CardItemUIView*>;

    /// Shows the smallest layout that has room, and in it a holder for each card and no other.
    Holders ChooseHolders(std::size_t cardsCount);
    Task<> LoadAndSpawnCards(std::vector<std::string> cardIds, Holders holders);
    void RunCardAnimation(CardItemUIView* cardView);
    Task<> AnimateAndProcessAutoCompleteSets(std::size_t cardsCount);

    ICardsService* _cardsService = nullptr;
    IAudioService* _audioService = nullptr;
};

}  // namespace tarvelon
