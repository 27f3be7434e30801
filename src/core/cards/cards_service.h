/*
 * Answers questions about the player's cards by setting the saved records in `_state` against the
 * authored sets and packs in `_model`: the model tells which cards, sets and prices exist, the
 * state how many copies are held and which rewards were taken. Changes go through the same state,
 * and the events inherited from the interface tell listeners about opened packs and new cards.
 */
#pragma once

#include "core/cards/available_cards.h"
#include "core/cards/cards_state.h"
#include "engine/container.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class IGameStateDataProvider;
class IPreferences;
class IShieldsService;
class IWorldBonusesService;
class TarvelonWorldDataProvider;

/// Owns the saved collection, and draws the packs.
class CardsService final : public ICardsService, public IDisposable {
public:
    static constexpr std::string_view SaveKey = "CardsStateSave";

    // Five of these references become fields, so what they refer to must outlive the service.
    // `gameState` and `world` have no field of their own.
    CardsService(const CollectibleCardsModel& model, TarvelonWorldDataProvider& worlds,
                 IGameStateDataProvider& gameState, ICurrentWorldDataProvider& world, IWorldBonusesService& bonuses,
                 IShieldsService& shields, IPreferences& preferences);

    void Dispose() override { _subscriptions.Clear(); }

    const CollectibleCardsModel& Model() const override { return _model; }
    // Counts saved records, so one kept for a card that the current variant lacks makes this true
    // as well.
    bool HasAnyCards() const override { return !_state.Cards.empty(); }
    void SaveState() override;

    bool IsSetUnlocked(std::string_view setId) const override;
    bool IsSetUnlocked(const CollectibleCardsModel::CollectibleCardsSet& set) const override;
    bool IsSetFinished(std::string_view setId) const override;
    bool FinishSetAndClaimReward(std::string_view setId) override;
    bool CanFinishSet(std::string_view setId) const override;
    int UniqueSetCardsCount(std::string_view setId) const override;

    int CurrentCardsCount(std::string_view cardId) const override;
    int CardsDuplicatesByRarity(CardRarity rarity) const override;
    bool RemoveCardsDuplicatesByRarity(CardRarity rarity, int count) override;

    bool OpenCardsPack(int chestIndex) override;
    bool AddCard(std::string_view cardId) override;

    int TotalNewCardsCount() const override;
    int GetSetNewCardsCount(std::string_view setId) const override;
    void ResetSetNewCardsCount(std::string_view setId) override;

private:
    bool IsMet(const CollectibleCardsModel::UnlockRequirements& requirements) const;
    AvailableCards::Cards Draw(const CollectibleCardsModel::CardChestInfo& pack) const;
    const CardsSetState* FindSetState(std::string_view setId) const;
    // The records sit in a vector, so a reference into it lasts only until a record is added or
    // erased.
    CardsSetState& SetStateOf(std::string_view setId);

    const CollectibleCardsModel& _model;
    TarvelonWorldDataProvider& _worlds;
    IWorldBonusesService& _bonuses;
    IShieldsService& _shields;
    IPreferences& _preferences;
    CardsState _state;
    // Receives `*this` while the service is still under construction, so its constructor must not
    // call members that need finished fields.
    AvailableCards _available{*this};
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
