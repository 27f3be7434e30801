#pragma once

#include <array>
#include <optional>

#include "core/cards/i_cards_service.h"

namespace tarvelon {

/// The cards of the unlocked sets, by rarity. A set that unlocks takes part from the next reset on.
class AvailableCards {
public:
    using Card = CollectibleCardsModel::CollectibleCard;
    using Cards = std::vector<const Card*>;

    explicit AvailableCards(const ICardsService& service) : _service(service) {}

    const Cards& GetAvailableCardsByRarity(CardRarity rarity) const;
    /// Never `ignoreCardId` while there is another. A rarity without a card gives way to the nearest that has one,
    /// the more common first; null when there is no card at all.
    const Card* GetRandomAvailableCardByRarity(CardRarity rarity, std::string_view ignoreCardId) const;
    void ResetAvailableCardsByRarityCash() { _byRarity.reset(); }

private:
    using CardsByRarity = std::array<Cards, CollectibleCardsModel::RaritiesCount>;

    const CardsByRarity& ByRarity() const;
    Cards NearestCards(CardRarity rarity) const;

    const ICardsService& _service;
    mutable std::optional<CardsByRarity> _byRarity;
};

}  // namespace tarvelon
