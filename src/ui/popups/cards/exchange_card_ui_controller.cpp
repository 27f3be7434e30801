/*
 * Shows how many duplicates of one rarity the player holds and trades the required number for a
 * chest's rewards. The rarity picks the terms in the cards model, and those give both the price
 * and the chest. OnEnable draws the row; after that it is redrawn when a card pack is opened and
 * after each exchange.
 */
#include "ui/popups/cards/exchange_card_ui_controller.h"

#include <fmt/format.h>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "ui/popups/cards/card_art.h"
#include "ui/popups/rewards/chest_kind.h"

namespace tarvelon {
namespace {

/// By `ShopModel::RewardChest`.
constexpr std::array ChestIds = {ShopModel::DefaultChestId, ShopModel::RedChestId, ShopModel::BlueChestId};

}  // namespace

void ExchangeCardUIController::Construct(ICardsService& cardsService, IWorldBonusesService& bonusesService,
                                         ICurrentWorldDataProvider& currentWorldDataProvider,
                                         const ShopModel& shopModel) {
    _cardsService = &cardsService;
    _bonusesService = &bonusesService;
    _currentWorldDataProvider = &currentWorldDataProvider;
    _shopModel = &shopModel;
}

void ExchangeCardUIController::Awake() {
    _collectButton->OnClick(this, &ExchangeCardUIController::OnCardsExchange);
    // A chest may hold a pack, and that new duplicates.
    _subscriptions += _cardsService->CardsPackOpened.Subscribe(this, &ExchangeCardUIController::UpdateState);
}

void ExchangeCardUIController::OnEnable() {
    _routines.Start(LoadCardBack(_cardBack, _cardsService->Model().CardBacksByRarity, _rarity));
    // Without terms there is no price or chest to draw. UpdateState returns early in that case
    // too, so a pack opened later does not switch the button back on.
    if (!Terms()) {
        log::Error("Duplicates of rarity {} cannot be exchanged: the cards have no terms for it", _rarity);
        _collectButton->SetInteractable(false);
        return;
    }
    // The enum value is the index, so ChestIds must keep the order of the enum; at() throws for a
    // value beyond the table.
    _chest->SetSource(ChestKind::Of(ChestIds.at(static_cast<std::size_t>(Terms()->RewardChest))).icon);
    UpdateState();
}

const CollectibleCardsModel::CardsExchangeInfo* ExchangeCardUIController::Terms() const {
    return ItemAt(_cardsService->Model().ActualCollectiblesModel().CardsExchangeByRarity, _rarity);
}

void ExchangeCardUIController::UpdateState() {
    if (!Terms()) {
        return;
    }
    const int duplicates = _cardsService->CardsDuplicatesByRarity(Rarity());
    const int required = Terms()->DuplicatesRequired;
    _totalAmountValue->SetText(std::to_string(duplicates));
    // The count is capped here but not in the total. With 5 required, 3 duplicates read "3/5",
    // while 7 read "5/5" beside a total of 7.
    _progressAmountValue->SetText(fmt::format("{}/{}", std::min(duplicates, required), required));
    _progressFillImage->SetFillAmount(static_cast<double>(duplicates) / required);
    _collectButton->SetInteractable(duplicates >= required);
}

void ExchangeCardUIController::OnCardsExchange() {
    // The removal is both the check and the payment: when it returns false, nothing is granted.
    if (!Terms() || !_cardsService->RemoveCardsDuplicatesByRarity(Rarity(), Terms()->DuplicatesRequired)) {
        return;
    }
    const double income = _currentWorldDataProvider->CurrentWorldState().BasePassiveIncomePerSecond;
    // The chest is evaluated against the passive income of the world being played, so the same
    // duplicates can be worth different amounts at different times.
    const RewardSet rewards = _shopModel->GetChestRewardTemplate(Terms()->RewardChest).EvaluateSet(income, 1);
    _bonusesService->ApplyRewards(rewards, true, "cards", std::string(EnumName(Rarity())), "spent duplicates");
    // Saved after both the payment and the reward, so that this save is not made between the two.
    _cardsService->SaveState();
    UpdateState();
}

}  // namespace tarvelon

#include "moc_exchange_card_ui_controller.cpp"
