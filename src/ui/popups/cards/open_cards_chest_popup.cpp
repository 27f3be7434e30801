/*
 * Runs two routines side by side after Init: one deals the cards into their holders, the other
 * waits out a computed time for the dealing and then claims finished sets. They share no signal,
 * only the same durations, so a change to the pace of one has to be made in the other. The close
 * holder is hidden first and shown again at the end of the second routine.
 */
#include "ui/popups/cards/open_cards_chest_popup.h"

#include "engine/engine.h"
#include "engine/waits.h"
#include "services/audio/i_audio_service.h"
#include "ui/popups/cards/cards_set_reward_popup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/animation/tween.h"
#include "view/templates.h"

namespace tarvelon {

void OpenCardsChestPopup::Construct(ICardsService& cardsService, IAudioService& audioService) {
    _cardsService = &cardsService;
    _audioService = &audioService;
}

void OpenCardsChestPopup::Init(const std::vector<std::string>& cardIds) {
    _readyToCloseHolder->setVisible(false);
    _audioService->Preload(_cardFlySound);
    _audioService->PlayOneShot(_openChestSound, true);
    _animator->Play("open");
    _routines.Restart(LoadAndSpawnCards(cardIds, ChooseHolders(cardIds.size())));
    _routines.Start(AnimateAndProcessAutoCompleteSets(cardIds.size()));
}

void OpenCardsChestPopup::OnDisable() {
    // Pairs with the Preload in Init.
    _audioService->Release(_cardFlySound);
}

OpenCardsChestPopup::Holders OpenCardsChestPopup::ChooseHolders(std::size_t cardsCount) {
    const auto hasRoom = [&](QQuickItem* layout) { return FindAll<CardItemUIView>(layout).size() >= cardsCount; };
    // The search stops before the last layout, which makes that one the fallback; the list must
    // not be empty. With room for 3, 5 and 10, four cards get the layout of 5, and twelve get the
    // layout of 10.
    QQuickItem* const chosen = *std::find_if(_layouts.begin(), _layouts.end() - 1, hasRoom);
    for (QQuickItem* layout : _layouts) {
        layout->setVisible(layout == chosen);
    }
    Holders holders = FindAll<CardItemUIView>(chosen);
    for (std::size_t i = 0; i < holders.size(); ++i) {
        holders[i]->setVisible(i < cardsCount);
    }
    // Never more holders than cards, so LoadAndSpawnCards can use a holder's index for the ids.
    // Cards beyond the room of the largest layout get no holder.
    holders.resize(std::min(holders.size(), cardsCount));
    return holders;
}

// Takes the ids by value because the coroutine goes on after Init has returned and its reference
// may be gone.
Task<> OpenCardsChestPopup::LoadAndSpawnCards(std::vector<std::string> cardIds, Holders holders) {
    const double firstFlight = engine::Time() + _startSpawnCardsTimeout;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        tween::Kill(holders[i]);
        holders[i]->setScale(0);
        if (const auto* const card = _cardsService->Model().GetCardById(cardIds[i])) {
            holders[i]->SetCard(*card);
        }
    }
    // The first flight waits for both the start delay and the first card's readiness. Later cards
    // are not waited for; they follow at the fixed interval.
    co_await WaitUntil([&] { return engine::Time() >= firstFlight && (holders.empty() || holders[0]->IsCardReady()); });
    for (CardItemUIView* holder : holders) {
        RunCardAnimation(holder);
        co_await Delay(_animationTimeout);
    }
}

void OpenCardsChestPopup::RunCardAnimation(CardItemUIView* cardView) {
    _audioService->Play(_cardFlySound, false);
    // The spawn root's origin in the coordinates of the card's parent, less half the card, so that
    // the card's centre starts there. The flight ends at position zero, the card's own place: at
    // progress 0.25 it still has 75% of the way to go and is at a quarter of its size.
    const QPointF start = _spawnCardsRoot->mapToItem(cardView->parentItem(), {}) - cardView->boundingRect().center();
    tween::Run(cardView, _animationDuration, [cardView, start](float progress) {
        cardView->setPosition(start * (1 - progress));
        cardView->setScale(progress);
        cardView->SetFlight(progress);
    });
}

Task<> OpenCardsChestPopup::AnimateAndProcessAutoCompleteSets(std::size_t cardsCount) {
    // With a flight of 0.5 s, an interval of 0.2 s and 5 cards this waits 1.5 s.
    co_await Delay(_animationDuration + static_cast<float>(cardsCount) * _animationTimeout);
    for (const auto& set : _cardsService->Model().ActualCollectiblesModel().CardSets) {
        if (_cardsService->FinishSetAndClaimReward(set.SetId)) {
            _uiService->Popups().Show<CardsSetRewardPopup>()->Init(set.SetId);
            // The next set is not claimed until this popup is closed, so rewards appear one at a
            // time.
            co_await WaitWhile([this] { return _uiService->Popups().IsOpened<CardsSetRewardPopup>(); });
            co_await Delay(_rewardCloseTimeout);
        }
    }
    _readyToCloseHolder->setVisible(true);
}

}  // namespace tarvelon

#include "moc_open_cards_chest_popup.cpp"
