#pragma once

#include "core/cards/collectible_cards_model.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// The player's card collection. Every change but `AddCard` is saved at once. A refusal is false and changes nothing.
class ICardsService : public Interface {
public:
    /// The ids of the cards drawn, in order.
    Event<const std::vector<std::string>&> CardsPackOpened;
    /// How many first copies a pack brought, when it brought any.
    Event<int> NewCardsAvailable;

    virtual const CollectibleCardsModel& Model() const = 0;
    virtual bool HasAnyCards() const = 0;
    virtual void SaveState() = 0;

    virtual bool IsSetUnlocked(std::string_view setId) const = 0;
    virtual bool IsSetUnlocked(const CollectibleCardsModel::CollectibleCardsSet& set) const = 0;
    /// Its reward was claimed.
    virtual bool IsSetFinished(std::string_view setId) const = 0;
    virtual bool FinishSetAndClaimReward(std::string_view setId) = 0;
    virtual bool CanFinishSet(std::string_view setId) const = 0;
    virtual int UniqueSetCardsCount(std::string_view setId) const = 0;

    virtual int CurrentCardsCount(std::string_view cardId) const = 0;
    /// Copies beyond the first, in the unlocked sets.
    virtual int CardsDuplicatesByRarity(CardRarity rarity) const = 0;
    /// One copy of every card always stays.
    virtual bool RemoveCardsDuplicatesByRarity(CardRarity rarity, int count) = 0;

    virtual bool OpenCardsPack(int chestIndex) = 0;
    /// True for the card's first copy.
    virtual bool AddCard(std::string_view cardId) = 0;

    /// First copies that the player has not looked at yet.
    virtual int TotalNewCardsCount() const = 0;
    virtual int GetSetNewCardsCount(std::string_view setId) const = 0;
    virtual void ResetSetNewCardsCount(std::string_view setId) = 0;
};

}  // namespace tarvelon
