/*
 * Sorts pointers to the cards of unlocked sets into one list per rarity on first use, and keeps
 * the lists until a reset. Both lookups read these lists, so neither sees a newly unlocked set
 * before then.
 */
#include "core/cards/available_cards.h"

#include <algorithm>

#include "engine/random.h"

namespace tarvelon {

// The reference holds only until the next reset, so fetch it anew instead of storing it.
const AvailableCards::Cards& AvailableCards::GetAvailableCardsByRarity(CardRarity rarity) const {
    return ByRarity().at(static_cast<std::size_t>(rarity));
}

const AvailableCards::Card* AvailableCards::GetRandomAvailableCardByRarity(CardRarity rarity,
                                                                           std::string_view ignoreCardId) const {
    // This is a copy, so erasing the ignored card leaves the kept lists whole.
    Cards cards = NearestCards(rarity);
    const auto ignored = std::ranges::find(cards, ignoreCardId, &Card::CardId);
    // A card that is alone in its list is returned even when it is the ignored one.
    if (cards.size() > 1 && ignored != cards.end()) {
        cards.erase(ignored);
    }
    return cards.empty() ? nullptr : random::Pick(cards);
}

const AvailableCards::CardsByRarity& AvailableCards::ByRarity() const {
    if (!_byRarity) {
        _byRarity.emplace();
        for (const auto& set : _service.Model().ActualCollectiblesModel().CardSets) {
            if (_service.IsSetUnlocked(set)) {
                for (const Card& card : set.Cards) {
                    _byRarity->at(static_cast<std::size_t>(card.Rarity)).push_back(&card);
                }
            }
        }
    }
    return *_byRarity;
}

AvailableCards::Cards AvailableCards::NearestCards(CardRarity rarity) const {
    const CardsByRarity& lists = ByRarity();
    for (int distance = 0; distance < std::ssize(lists); ++distance) {
        // The lower index goes first at each distance: with five rarities, starting from 2, the
        // order is 2, 1, 3, 0, 4.
        for (const int index : {static_cast<int>(rarity) - distance, static_cast<int>(rarity) + distance}) {
            if (index >= 0 && index < std::ssize(lists) && !lists[index].empty()) {
                return lists[index];
            }
        }
    }
    return {};
}

}  // namespace tarvelon
